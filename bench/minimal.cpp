// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for start-up: the least a Qt 6 Widgets program can do to show a
// window of Zelmora's size, with no text at all.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.setFixedSize(270, 139);
    window.show();
    return QApplication::exec();
}
