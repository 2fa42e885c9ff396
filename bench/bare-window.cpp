// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for start-up counted in instructions: the least a Qt 6 Widgets
// program does to show Zelmora's seven controls at the same places in a window
// of the same size, in the toolkit's default face; no catalogue, icon, style,
// accessibility interface or font lookup of its own. With --fonts, the
// controls are drawn in the faces Zelmora draws them in where Liberation Sans
// stands in for MS Sans Serif (regular 12 pt, the captions bold 12 pt and the
// arrows bold 9.75 pt), which tells what those faces cost the toolkit apart
// from what the program adds.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace {

QFont liberationSans(double pointSize, QFont::Weight weight)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setWeight(weight);
    return font;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const bool fonts = QApplication::arguments().contains(QStringLiteral("--fonts"));
    if (fonts)
        QApplication::setFont(liberationSans(12, QFont::Normal));
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.setFixedSize(270, 139);
    auto *celsius = new QLabel(QStringLiteral("Celsius"), &window);
    celsius->setGeometry(16, 24, 73, 25);
    auto *fahrenheit = new QLabel(QStringLiteral("Fahrenheit"), &window);
    fahrenheit->setGeometry(144, 24, 105, 25);
    (new QLineEdit(&window))->setGeometry(32, 56, 57, 25);
    (new QLineEdit(&window))->setGeometry(144, 56, 65, 25);
    auto *toFahrenheit = new QPushButton(QStringLiteral(">"), &window);
    toFahrenheit->setGeometry(104, 48, 25, 17);
    auto *toCelsius = new QPushButton(QStringLiteral("<"), &window);
    toCelsius->setGeometry(104, 72, 25, 17);
    (new QPushButton(QStringLiteral("Quit"), &window))->setGeometry(168, 96, 65, 25);
    if (fonts) {
        for (QWidget *caption :
            {static_cast<QWidget *>(celsius), static_cast<QWidget *>(fahrenheit)})
            caption->setFont(liberationSans(12, QFont::Bold));
        for (QWidget *arrow :
            {static_cast<QWidget *>(toFahrenheit), static_cast<QWidget *>(toCelsius)})
            arrow->setFont(liberationSans(9.75, QFont::Bold));
    }
    window.show();
    return QApplication::exec();
}
