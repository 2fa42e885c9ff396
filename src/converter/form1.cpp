/*
 * Builds the fixed-size converter window from the form1Layout table of control rows and wires
 * cmdC2F, cmdF2C and Command3. The constructor runs in a fixed order: it creates the controls,
 * gives labels their buddies, chains tab order by each row's tab position, then looks up the named
 * pointers. Each conversion reads the symbols of the window's locale at that moment. A failure
 * leaves the target field untouched, is reported through the conversionFailed signal with a
 * number, a description and an explanation, and returns focus to the source field with its text
 * selected.
 */
#include "form1.h"

#include "conversionerror.h"
#include "failureexplanation.h"
#include "form1layout.h"
#include "localesymbols.h"

#include <QCoreApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include <algorithm>
#include <exception>

namespace zelmora {

namespace {

QString fromView(std::string_view text)
{
    // The length is passed explicitly, so the view needs no terminating null.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QFont controlFont(const ControlFont &spec)
{
    QFont font(form1FontFamily());
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(spec.pointSize);
    font.setWeight(static_cast<QFont::Weight>(spec.weight));
    // Setting these explicitly marks them as set in the font, so a control never takes them from
    // its parent's font.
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
    case ControlKind::TextField:
        control = new QLineEdit(caption, parent);
        break;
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
    // This name is what child() finds later, so the names in the table must match the lookups
    // below.
    control->setObjectName(fromView(row.name));
    control->setGeometry(twipsToPixels(row.left), twipsToPixels(row.top), twipsToPixels(row.width),
        twipsToPixels(row.height));
    control->setFont(controlFont(row.font));
    // The accessible name doubles as the tooltip; an empty one leaves both unset.
    if (!row.accessibleName.empty()) {
        control->setAccessibleName(fromView(row.accessibleName));
        control->setToolTip(fromView(row.accessibleName));
    }
    return control;
}

template<typename Control> Control *child(const QWidget *form, std::string_view name)
{
    // Yields nullptr when no direct child has that name and type.
    return form->findChild<Control *>(fromView(name), Qt::FindDirectChildrenOnly);
}

} // namespace

QString form1FontFamily()
{
    // "MS Sans Serif" is a Windows face; elsewhere the nearest sans serif
    // faces with the same proportions stand in for it, in this order.
    QString face = fromView(form1FontFace);
    // Substitutions are added only while none exist, so calling this once per control does not
    // pile up duplicate lists.
    if (QFont::substitutes(face).isEmpty()) {
        QFont::insertSubstitutions(face,
            {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"),
                QStringLiteral("Arimo"), QStringLiteral("Arial"), QStringLiteral("Helvetica"),
                QStringLiteral("DejaVu Sans")});
    }
    return face;
}

Form1::Form1(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(fromView(form1Caption));
    setFixedSize(twipsToPixels(form1ClientWidth), twipsToPixels(form1ClientHeight));
    // The controls inherit this until their own row says otherwise, so the
    // toolkit's default face is never loaded just to be replaced.
    setFont(controlFont(regular12));

    // Each row's tabPosition must be below the number of rows and unique, so every slot holds a
    // control before the tab loop reads it; at() throws std::out_of_range for a position past the
    // end.
    std::array<QWidget *, form1Layout.size()> byTabPosition {};
    for (const ControlRow &row : form1Layout)
        byTabPosition.at(static_cast<std::size_t>(row.tabPosition)) = createControl(row, this);
    // This runs only once every control exists, because a buddy may come after its label in the
    // table; a row with a buddy must be a QLabel.
    for (const ControlRow &row : form1Layout) {
        if (!row.buddy.empty())
            child<QLabel>(this, row.name)->setBuddy(child<QWidget>(this, row.buddy));
    }
    QWidget *previous = nullptr;
    // Labels have NoFocus and are skipped, so the chain links only focusable controls, in
    // tab-position order.
    for (QWidget *control : byTabPosition) {
        if (control->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous != nullptr)
            setTabOrder(previous, control);
        previous = control;
    }

    // Each lookup must match a name in the layout, or the pointer stays null.
    Label1 = child<QLabel>(this, "Label1");
    Label2 = child<QLabel>(this, "Label2");
    txtC = child<QLineEdit>(this, "txtC");
    txtF = child<QLineEdit>(this, "txtF");
    cmdC2F = child<QPushButton>(this, "cmdC2F");
    cmdF2C = child<QPushButton>(this, "cmdF2C");
    Command3 = child<QPushButton>(this, "Command3");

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

// The boundary of every conversion: nothing thrown below gets past here into
// the event loop.
void Form1::convert(QLineEdit *source, QLineEdit *target, Scale from)
{
    const QString sourceText = source->text();
    try {
        // The symbols are read on every press, so a change to the window's locale applies to the
        // next conversion.
        const NumberSymbols symbols = numberSymbolsOf(locale());
        try {
            const std::u16string result = convertReading(u16View(sourceText), from, symbols);
            target->setText(QString::fromStdU16String(result));
            // Returning here skips the refocus below, which only a failure needs.
            return;
        } catch (const ConversionError &error) {
            // Anything explainFailure throws while the report is built is caught by the outer
            // handler.
            emit conversionFailed(error.number(), QString::fromLatin1(error.description()),
                explainFailure(from, sourceText, error, symbols));
        }
    } catch (const std::exception &error) {
        // Out of memory and the like: still reported, never thrown into Qt.
        constexpr int internalError = 51;
        emit conversionFailed(
            internalError, QStringLiteral("Internal error"), QString::fromLocal8Bit(error.what()));
    }
    // Selecting the whole text lets the user type a new value straight over the rejected one.
    source->setFocus(Qt::OtherFocusReason);
    source->selectAll();
}

} // namespace zelmora
