// SPDX-License-Identifier: GPL-3.0-or-later
#include "failureexplanation.h"

#include "localesymbols.h"

#include <QCoreApplication>
#include <QStringList>

#include <optional>

namespace zelmora {

namespace {

// Long pastes are cut short in the report, not in the field.
QString quoted(const QString &text)
{
    constexpr qsizetype longest = 40;
    if (text.size() <= longest)
        return u'\u201C' + text + u'\u201D';
    return u'\u201C' + text.left(longest - 1) + u'\u2026' + u'\u201D';
}

bool isNumber(const QString &text, const NumberSymbols &symbols)
{
    return textToNumber(u16View(text), symbols).ok();
}

QString tr(const char *text, const char *comment = nullptr)
{
    return QCoreApplication::translate("zelmora::FailureExplanation", text, comment);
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
        candidate.replace(other, decimalPoint);
        if (isNumber(candidate, symbols))
            return candidate;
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
    return QString::fromLatin1(errorDescription(number));
}

QString describeInternalError()
{
    return QCoreApplication::translate("zelmora::ErrorNumber", "Internal error",
        "error 51: something other than the reading went wrong, such as memory running out");
}

QString scaleName(Scale scale)
{
    return scale == Scale::Celsius
        ? tr("Celsius", "the temperature scale, as in the field's label")
        : tr("Fahrenheit", "the temperature scale, as in the field's label");
}

QString explainFailure(Scale from, const QString &sourceText, const ConversionResult &failure,
    const NumberSymbols &symbols)
{
    const QString field = scaleName(from);
    const QString text = sourceText.trimmed();

    if (failure.error == ErrorNumber::Overflow) {
        if (failure.failedStage == ConversionStage::Formula) {
            return tr("%1 degrees %2 is beyond the range of numbers this program can convert to "
                      "%3.",
                "%1: the text typed, in typographic quotes; %2 and %3: the scale names")
                .arg(quoted(text), field, scaleName(otherScale(from)));
        }
        return tr("The %1 field holds %2, a number beyond the range this program can handle.",
            "%1: the scale name of the text field; %2: the text typed, in typographic quotes")
            .arg(field, quoted(text));
    }

    if (text.isEmpty()) {
        return tr("The %1 field is empty. Type a number to convert.",
            "%1: the scale name of the text field")
            .arg(field);
    }

    if (const auto meant = probablyMeant(text, symbols)) {
        return tr("The %1 field holds %2, which is not a number under your regional settings: "
                  "they use %3 as the decimal separator and no digit grouping. Did you mean %4?",
            "%1: the scale name of the text field; %2: the text typed; %3: the decimal "
            "separator; %4: the text with that separator; %2 to %4 in typographic quotes")
            .arg(field, quoted(text), quoted(QString::fromStdU16String(symbols.decimalPoint)),
                quoted(*meant));
    }
    return tr("The %1 field holds %2, which is not a number.",
        "%1: the scale name of the text field; %2: the text typed, in typographic quotes")
        .arg(field, quoted(text));
}

} // namespace zelmora
