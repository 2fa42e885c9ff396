// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for start-up counted in instructions: the least a Qt 6 Widgets
// program does to show Zelmora's seven controls at the places its layout
// table gives, in a window of the same size, in the toolkit's default face;
// no catalogue, icon, style, accessibility interface or font lookup of its
// own. With --fonts, the controls are drawn in the faces Zelmora draws them
// in where Liberation Sans stands in for MS Sans Serif, which tells what
// those faces cost the toolkit apart from what the program adds.
#include "form1layout.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

using namespace zelmora;

namespace {

QFont liberationSans(const ControlFont &spec)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(spec.pointSize);
    font.setWeight(static_cast<QFont::Weight>(spec.weight));
    return font;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // As the program does: the application's font is the fields' own.
    const bool fonts = QApplication::arguments().contains(QStringLiteral("--fonts"));
    if (fonts)
        QApplication::setFont(liberationSans(regular12));
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.setFixedSize(twipsToPixels(form1ClientWidth), twipsToPixels(form1ClientHeight));
    for (const ControlRow &row : form1Layout) {
        const QString caption
            = QString::fromUtf8(row.caption.data(), static_cast<qsizetype>(row.caption.size()));
        QWidget *control = nullptr;
        switch (row.kind) {
        case ControlKind::Label:
            control = new QLabel(caption, &window);
            break;
        case ControlKind::TextField:
            control = new QLineEdit(&window);
            break;
        case ControlKind::PushButton:
            control = new QPushButton(caption, &window);
            break;
        }
        control->setGeometry(twipsToPixels(row.left), twipsToPixels(row.top),
            twipsToPixels(row.width), twipsToPixels(row.height));
        if (fonts)
            control->setFont(liberationSans(row.font));
    }
    window.show();
    return QApplication::exec();
}
