// SPDX-License-Identifier: GPL-3.0-or-later
#include "failureexplanation.h"

#include "localesymbols.h"

#include <QCoreApplication>
#include <QTextBoundaryFinder>

#include <optional>

namespace zelmora {

namespace {

// The user's text in typographic quotes, inside a directional isolate
// (FSI ... PDI) so that nothing typed, a right-to-left override say, can
// reorder the sentence around it. Long pastes are cut short in the report,
// not in the field, at a whole character: never inside a surrogate pair, an
// emoji sequence or a letter with its accents.
QString quoted(const QString &text)
{
    constexpr qsizetype longestShown = 40;
    QString shown = text;
    if (text.size() > longestShown) {
        QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
        graphemes.setPosition(longestShown - 1);
        if (!graphemes.isAtBoundary())
            graphemes.toPreviousBoundary();
        shown = text.left(graphemes.position()) + u'\u2026';
    }
    return QCoreApplication::translate("zelmora::FailureExplanation", "\u201C%1\u201D",
        "quotation marks around a text the user typed or a decimal separator; use your "
        "language's own, such as \u201E%1\u201C or \u00AB\u00A0%1\u00A0\u00BB")
        .arg(u'\u2068' + shown + u'\u2069');
}

bool isNumber(const QString &text, const NumberSymbols &symbols)
{
    return textToNumber(u16View(text), symbols).ok();
}

// What the user probably meant by a text that is not a number here, written
// with the other usual decimal separator.
struct OtherSeparator {
    QString separator;          // the one typed, "." or ","
    QString asDecimal;          // the text with this locale's separator in its place
    QString withoutGroups;      // the text with the separator left out
    bool mayBeGrouping = false; // every one is followed by exactly three digits
};

std::optional<OtherSeparator> otherSeparatorIn(const QString &text, const NumberSymbols &symbols)
{
    const QString decimalPoint = QString::fromStdU16String(symbols.decimalPoint);
    for (const QString &other : {QStringLiteral("."), QStringLiteral(",")}) {
        if (other == decimalPoint || !text.contains(other))
            continue;
        OtherSeparator found {other, text, text};
        found.asDecimal.replace(other, decimalPoint);
        found.withoutGroups.remove(other);
        found.mayBeGrouping = true;
        for (qsizetype at = text.indexOf(other); at >= 0; at = text.indexOf(other, at + 1)) {
            qsizetype digits = 0;
            while (at + 1 + digits < text.size() && text.at(at + 1 + digits).isDigit())
                ++digits;
            found.mayBeGrouping = found.mayBeGrouping && digits == 3;
        }
        return found;
    }
    return std::nullopt;
}

} // namespace

QString describeError(ErrorNumber number)
{
    switch (number) {
    case ErrorNumber::Overflow:
        return QCoreApplication::translate("zelmora::ErrorNumber", "Overflow",
            "error 6: a number beyond the range of numbers the program handles");
    case ErrorNumber::TypeMismatch:
        return QCoreApplication::translate(
            "zelmora::ErrorNumber", "Type mismatch", "error 13: a text that is not a number");
    case ErrorNumber::None:
        break;
    }
    return {};
}

QString describeInternalError()
{
    return QCoreApplication::translate("zelmora::ErrorNumber", "Internal error",
        "error 51: something other than the reading went wrong, such as memory running out");
}

QString scaleName(Scale scale)
{
    return scale == Scale::Celsius
        ? QCoreApplication::translate("zelmora::FailureExplanation", "Celsius",
            "the temperature scale, as in the label of its text field")
        : QCoreApplication::translate("zelmora::FailureExplanation", "Fahrenheit",
            "the temperature scale, as in the label of its text field");
}

QString explainFailure(Scale from, const QString &sourceText, const ConversionResult &failure,
    const NumberSymbols &symbols)
{
    const QString field = scaleName(from);
    const QString text = sourceText.trimmed();

    if (failure.error() == ErrorNumber::Overflow) {
        if (failure.failedStage() == ConversionStage::Formula) {
            return QCoreApplication::translate("zelmora::FailureExplanation",
                "%1 degrees %2 is beyond the range of numbers this program can convert to %3.",
                "%1: the text typed, in quotes; %2 and %3: the scale names, Celsius or "
                "Fahrenheit")
                .arg(quoted(text), field, scaleName(otherScale(from)));
        }
        return QCoreApplication::translate("zelmora::FailureExplanation",
            "The %1 field holds %2, a number beyond the range this program can handle.",
            "%1: the scale name of the text field, Celsius or Fahrenheit; %2: the text typed, "
            "in quotes")
            .arg(field, quoted(text));
    }

    if (text.isEmpty()) {
        return QCoreApplication::translate("zelmora::FailureExplanation",
            "The %1 field is empty. Type a number to convert.",
            "%1: the scale name of the text field, Celsius or Fahrenheit")
            .arg(field);
    }

    const QString decimalPoint = quoted(QString::fromStdU16String(symbols.decimalPoint));
    if (const auto other = otherSeparatorIn(text, symbols)) {
        const bool asDecimal = isNumber(other->asDecimal, symbols);
        const bool withoutGroups = isNumber(other->withoutGroups, symbols);
        if (!other->mayBeGrouping && asDecimal) {
            return QCoreApplication::translate("zelmora::FailureExplanation",
                "The %1 field holds %2, which is not a number under your regional settings: "
                "they use %3 as the decimal separator and no digit grouping. Did you mean %4?",
                "%1: the scale name of the text field; %2: the text typed; %3: the decimal "
                "separator; %4: the text with that separator in place; %2 to %4 in quotes")
                .arg(field, quoted(text), decimalPoint, quoted(other->asDecimal));
        }
        // "1.000" may be one thousand or one: give both readings, or none.
        if (other->mayBeGrouping && asDecimal && withoutGroups) {
            return QCoreApplication::translate("zelmora::FailureExplanation",
                "The %1 field holds %2, which is not a number under your regional settings: "
                "they accept no digit grouping. Type %3 for the whole number, or %4 if %5 was "
                "meant as the decimal separator.",
                "%1: the scale name of the text field; %2: the text typed; %3: the text without "
                "the separator, such as 1000; %4: the text with the decimal separator of the "
                "regional settings in its place, such as 1,000; %5: the separator typed; %2 to "
                "%5 in quotes")
                .arg(field, quoted(text), quoted(other->withoutGroups), quoted(other->asDecimal),
                    quoted(other->separator));
        }
        if (other->mayBeGrouping || withoutGroups) {
            return QCoreApplication::translate("zelmora::FailureExplanation",
                "The %1 field holds %2, which is not a number under your regional settings: "
                "they accept no digit grouping, and their decimal separator is %3.",
                "%1: the scale name of the text field; %2: the text typed; %3: the decimal "
                "separator; %2 and %3 in quotes")
                .arg(field, quoted(text), decimalPoint);
        }
    }
    return QCoreApplication::translate("zelmora::FailureExplanation",
        "The %1 field holds %2, which is not a number.",
        "%1: the scale name of the text field, Celsius or Fahrenheit; %2: the text typed, in "
        "quotes")
        .arg(field, quoted(text));
}

} // namespace zelmora
