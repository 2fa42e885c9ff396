// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for start-up counted in instructions: the least a Qt 6 Widgets
// program does to show Zelmora's seven controls at the same places in a window
// of the same size, in the toolkit's default face. No catalogue, icon, style,
// accessibility interface or font of its own.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.setFixedSize(270, 139);
    (new QLabel(QStringLiteral("Celsius"), &window))->setGeometry(16, 24, 73, 25);
    (new QLabel(QStringLiteral("Fahrenheit"), &window))->setGeometry(144, 24, 105, 25);
    (new QLineEdit(&window))->setGeometry(32, 56, 57, 25);
    (new QLineEdit(&window))->setGeometry(144, 56, 65, 25);
    (new QPushButton(QStringLiteral(">"), &window))->setGeometry(104, 48, 25, 17);
    (new QPushButton(QStringLiteral("<"), &window))->setGeometry(104, 72, 25, 17);
    (new QPushButton(QStringLiteral("Quit"), &window))->setGeometry(168, 96, 65, 25);
    window.show();
    return QApplication::exec();
}
