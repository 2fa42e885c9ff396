// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for start-up: the least a Qt 6 Widgets program can do to show
// a window of Zelmora's size. With --text it also draws one line of text in a
// Liberation Sans face, so that what text itself costs the toolkit can be told
// apart from what the program adds.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.setFixedSize(270, 139);
    if (QApplication::arguments().contains(QStringLiteral("--text"))) {
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPointSize(12);
        QApplication::setFont(font);
        auto *label = new QLabel(QStringLiteral("Fahrenheit"), &window);
        label->setGeometry(16, 24, 105, 25);
    }
    window.show();
    return QApplication::exec();
}
