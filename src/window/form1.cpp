// SPDX-License-Identifier: GPL-3.0-or-later
#include "form1.h"

#include "failureexplanation.h"
#include "fieldaccessibility.h"
#include "form1layout.h"
#include "lefttorightstyle.h"
#include "localesymbols.h"
#include "resultannouncer.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include <array>
#include <new>
#include <string>
#include <type_traits>

namespace zelmora {

namespace {

QString fromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QFont controlFont(const ControlFont &spec)
{
    QFont font(form1FontFamily());
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(spec.pointSize);
    font.setWeight(static_cast<QFont::Weight>(spec.weight));
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

QWidget *createControl(const ControlRow &row, QWidget *parent)
{
    const QString caption = fromView(row.caption);
    QWidget *control = nullptr;
    switch (row.kind) {
    case ControlKind::Label: {
        // Plain text: a caption is never read as markup or an access key.
        auto *label = new QLabel(caption, parent);
        label->setTextFormat(Qt::PlainText);
        label->setFocusPolicy(Qt::NoFocus);
        control = label;
        break;
    }
    case ControlKind::TextField: {
        auto *field = new QLineEdit(caption, parent);
        installFieldAccessibility(field);
        // The caret's first place is told now, not when the field first gets
        // the focus: told then, it reaches a screen reader before the focus
        // does, and Orca 43 takes it for the focus and names nothing.
        field->setCursorPosition(0);
        control = field;
        break;
    }
    case ControlKind::PushButton: {
        auto *button = new QPushButton(caption, parent);
        // Enter in a field must press nothing, whatever kind of window holds us.
        button->setAutoDefault(false);
        button->setDefault(false);
        button->setFocusPolicy(Qt::StrongFocus);
        control = button;
        break;
    }
    }
    control->setObjectName(fromView(row.name));
    control->setGeometry(twipsToPixels(row.left), twipsToPixels(row.top), twipsToPixels(row.width),
        twipsToPixels(row.height));
    control->setFont(controlFont(row.font));
    if (!row.accessibleName.empty()) {
        const QString name = QCoreApplication::translate(
            "zelmora::Form1", std::string(row.accessibleName).c_str());
        control->setAccessibleName(name);
        control->setToolTip(name);
    }
    return control;
}

// The control of a row, as the kind the table gives it.
template<typename Control, std::size_t row>
Control *controlOf(const std::array<QWidget *, form1Layout.size()> &controls)
{
    static_assert(row < form1Layout.size(), "no such control in the layout table");
    constexpr ControlKind kind = form1Layout[row].kind;
    if constexpr (std::is_same_v<Control, QLineEdit>)
        static_assert(kind == ControlKind::TextField);
    else if constexpr (std::is_same_v<Control, QPushButton>)
        static_assert(kind == ControlKind::PushButton);
    return static_cast<Control *>(controls[row]);
}

QString installedFontFamily()
{
    // "MS Sans Serif" is a Windows face; elsewhere the nearest sans serif
    // faces with the same proportions stand in for it, in this order.
    QString face = fromView(form1FontFace);
    if (QFont::substitutes(face).isEmpty()) {
        QFont::insertSubstitutions(face,
            {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"),
                QStringLiteral("Arimo"), QStringLiteral("Arial"), QStringLiteral("Helvetica"),
                QStringLiteral("DejaVu Sans")});
    }
    // Asked for by a name that is not installed, the toolkit would search its
    // fallbacks through fontconfig again for every size and weight before it
    // tried the substitutes; the one it would settle on is found here once,
    // spelled as installed (the substitutes are kept in lower case). The list
    // names a face that several foundries make as "Face [foundry]".
    const QStringList installed = QFontDatabase::families();
    const auto installedName = [&installed](const QString &family) {
        for (const QString &name : installed) {
            QString withoutFoundry = name.section(QLatin1StringView(" ["), 0, 0);
            if (withoutFoundry.compare(family, Qt::CaseInsensitive) == 0)
                return withoutFoundry;
        }
        return QString();
    };
    for (const QString &family : QStringList(face) + QFont::substitutes(face)) {
        if (QString name = installedName(family); !name.isEmpty())
            return name;
    }
    // None is installed: the face by its own name, the toolkit's choice.
    return face;
}

} // namespace

QString form1FontFamily()
{
    static const QString family = installedFontFamily();
    return family;
}

QFont form1RegularFont()
{
    return controlFont(regular12);
}

Form1::Form1(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(fromView(form1Caption));
    setFixedSize(twipsToPixels(form1ClientWidth), twipsToPixels(form1ClientHeight));
    // A window of fixed size offers no maximize button that would do nothing.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // The window is laid out and drawn left to right in every language: in a
    // right-to-left one the labels and fields would otherwise align their
    // text to the right (the captions' drawing is the style's, below).
    setLayoutDirection(Qt::LeftToRight);
    // The controls inherit this until their own row says otherwise, so the
    // toolkit's default face is never loaded just to be replaced.
    setFont(controlFont(regular12));

    std::array<QWidget *, form1Layout.size()> controls {};
    std::array<QWidget *, form1Layout.size()> byTabPosition {};
    for (std::size_t row = 0; row < form1Layout.size(); ++row) {
        controls[row] = createControl(form1Layout[row], this);
        byTabPosition[static_cast<std::size_t>(form1Layout[row].tabPosition)] = controls[row];
    }
    // Captions drawn left to right in every language. The style is made after
    // the controls so that, as a child of the window, it outlives them.
    auto *leftToRight = new LeftToRightStyle;
    leftToRight->setParent(this);
    for (QWidget *control : controls) {
        if (qobject_cast<QLineEdit *>(control) == nullptr)
            control->setStyle(leftToRight);
    }
    for (std::size_t row = 0; row < form1Layout.size(); ++row) {
        if (!form1Layout[row].buddy.empty())
            static_cast<QLabel *>(controls[row])->setBuddy(controls[rowOf(form1Layout[row].buddy)]);
    }
    QWidget *previous = nullptr;
    for (QWidget *control : byTabPosition) {
        if (control->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous != nullptr)
            setTabOrder(previous, control);
        previous = control;
    }

    txtC = controlOf<QLineEdit, rowOf("txtC")>(controls);
    txtF = controlOf<QLineEdit, rowOf("txtF")>(controls);
    cmdC2F = controlOf<QPushButton, rowOf("cmdC2F")>(controls);
    cmdF2C = controlOf<QPushButton, rowOf("cmdF2C")>(controls);
    Command3 = controlOf<QPushButton, rowOf("Command3")>(controls);
    // Quit keeps its caption as its name, so that voice control finds the
    // word on the button; what it does is said in the user's language.
    const QString quitDescription = tr("Closes Zelmora",
        "what the Quit button does, said by a screen reader after the button's name and shown "
        "as its tooltip; Zelmora is the program's name");
    Command3->setAccessibleDescription(quitDescription);
    Command3->setToolTip(quitDescription);

    announcer = new ResultAnnouncer(this);

    connect(cmdC2F, &QPushButton::clicked, this, &Form1::cmdC2F_Click);
    connect(cmdF2C, &QPushButton::clicked, this, &Form1::cmdF2C_Click);
    connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);

    txtC->setFocus(Qt::OtherFocusReason);
}

void Form1::cmdC2F_Click()
{
    convert(txtC, txtF, Scale::Celsius);
}

void Form1::cmdF2C_Click()
{
    convert(txtF, txtC, Scale::Fahrenheit);
}

void Form1::Command3_Click()
{
    QCoreApplication::exit(0);
}

namespace {

// What a screen reader says after a conversion: the scale and the new text of
// the field written.
QString announcementOf(Scale to, const QString &text)
{
    if (to == Scale::Celsius) {
        return QCoreApplication::translate("zelmora::Form1", "Celsius: %1",
            "said by a screen reader after a conversion; %1: the new text of the Celsius field")
            .arg(text);
    }
    return QCoreApplication::translate("zelmora::Form1", "Fahrenheit: %1",
        "said by a screen reader after a conversion; %1: the new text of the Fahrenheit field")
        .arg(text);
}

} // namespace

// The boundary of every conversion: a failure is an outcome, reported here,
// and memory running out below (std::bad_alloc, all that the core and the
// toolkit throw) does not get past into the event loop.
void Form1::convert(QLineEdit *source, QLineEdit *target, Scale from)
{
    const QString sourceText = source->text();
    try {
        const NumberSymbols symbols = numberSymbolsOf(locale());
        const ConversionResult result = convertReading(u16View(sourceText), from, symbols);
        if (result.ok()) {
            const QString written = QString::fromStdU16String(result.text());
            // As one edit of the whole text, unlike setText(), which would
            // also clear what the user could undo in that field.
            target->selectAll();
            target->insert(written);
            announcer->announce(
                QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : target,
                announcementOf(otherScale(from), written));
            return;
        }
        emit conversionFailed(static_cast<int>(result.error()), describeError(result.error()),
            explainFailure(from, sourceText, result, symbols));
    } catch (const std::bad_alloc &) {
        emit conversionFailed(internalErrorNumber, describeInternalError(), explainOutOfMemory());
    }
    source->setFocus(Qt::OtherFocusReason);
    source->selectAll();
}

} // namespace zelmora
