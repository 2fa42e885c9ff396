/*
 * Turns a failed conversion into a sentence for the error report. explainFailure chooses by error
 * and text: an Overflow whose text still reads as a number came from the formula, otherwise from
 * reading; then an empty field; then a text that reads once the other of '.' and ',' is swapped
 * in; else a plain not-a-number sentence.
 */
#include "failureexplanation.h"

#include "localesymbols.h"

#include <QStringList>

#include <optional>

namespace zelmora {

namespace {

// Long pastes are cut short in the report, not in the field.
QString quoted(const QString &text)
{
    // With 40 allowed, a 50-character paste shows its first 39 characters and an ellipsis, so the
    // quoted part is still 40 long.
    constexpr qsizetype longest = 40;
    if (text.size() <= longest)
        return u'\u201C' + text + u'\u201D';
    return u'\u201C' + text.left(longest - 1) + u'\u2026' + u'\u201D';
}

bool isNumber(const QString &text, const NumberSymbols &symbols)
{
    // Only ConversionError means not a number; any other exception passes to the caller.
    try {
        (void)textToNumber(u16View(text), symbols);
        return true;
    } catch (const ConversionError &) {
        return false;
    }
}

// The text with the other usual decimal separator swapped for this locale's,
// if that makes it a number.
std::optional<QString> probablyMeant(const QString &text, const NumberSymbols &symbols)
{
    const QString decimalPoint = QString::fromStdU16String(symbols.decimalPoint);
    for (const QLatin1StringView other : {QLatin1StringView("."), QLatin1StringView(",")}) {
        if (other == decimalPoint || !text.contains(other))
            continue;
        QString candidate = text;
        // Every occurrence is replaced: with ',' as separator, "36.6" becomes "36,6" and is
        // offered, while "1.000.5" becomes "1,000,5", which has two separators and is not.
        candidate.replace(other, decimalPoint);
        if (isNumber(candidate, symbols))
            return candidate;
    }
    return std::nullopt;
}

} // namespace

QString scaleName(Scale scale)
{
    return scale == Scale::Celsius ? QStringLiteral("Celsius") : QStringLiteral("Fahrenheit");
}

QString explainFailure(Scale from, const QString &sourceText, const ConversionError &error,
    const NumberSymbols &symbols)
{
    const QString field = scaleName(from);
    // Trimmed only for display and the empty test; the reader skips blanks itself.
    const QString text = sourceText.trimmed();

    if (error.errorNumber() == ErrorNumber::Overflow) {
        if (isNumber(sourceText, symbols)) {
            return QStringLiteral("%1 degrees %2 is beyond the range of numbers this program can "
                                  "convert to %3.")
                .arg(quoted(text), field, scaleName(otherScale(from)));
        }
        return QStringLiteral("The %1 field holds %2, a number beyond the range this program "
                              "can handle.")
            .arg(field, quoted(text));
    }

    if (text.isEmpty())
        return QStringLiteral("The %1 field is empty. Type a number to convert.").arg(field);

    if (const auto meant = probablyMeant(text, symbols)) {
        return QStringLiteral("The %1 field holds %2, which is not a number under your regional "
                              "settings: they use %3 as the decimal separator and no digit "
                              "grouping. Did you mean %4?")
            .arg(field, quoted(text), quoted(QString::fromStdU16String(symbols.decimalPoint)),
                quoted(*meant));
    }
    return QStringLiteral("The %1 field holds %2, which is not a number.").arg(field, quoted(text));
}

} // namespace zelmora
