// SPDX-License-Identifier: GPL-3.0-or-later
#include "failureexplanation.h"

#include "localesymbols.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <string_view>

namespace zelmora {

namespace {

// The text in a directional isolate (FSI ... PDI), so that nothing typed, a
// right-to-left override say, can reorder the sentence around it.
QString isolated(const QString &text)
{
    return u'\u2068' + shownInSentence(text) + u'\u2069';
}

// The user's text in the language's quotation marks.
QString quoted(const QString &text)
{
    return QCoreApplication::translate("zelmora::FailureExplanation", "\u201C%1\u201D",
        "quotation marks around a text the user typed or a decimal separator; use your "
        "language's own, such as "
        "\u201E%1\u201C or \u00AB\u00A0%1\u00A0\u00BB")
        .arg(isolated(text));
}

// A decimal separator named in words, since a lone "," or "." in quotes is
// easily missed; any other separator is shown with its code point.
QString separatorName(const QString &separator)
{
    if (separator == u',')
        return QCoreApplication::translate(
            "zelmora::FailureExplanation", "the comma (,)", "a decimal separator");
    if (separator == u'.') {
        return QCoreApplication::translate("zelmora::FailureExplanation", "the full stop (.)",
            "a decimal separator; the period in American English");
    }
    if (separator == u'\u066B') {
        return QCoreApplication::translate("zelmora::FailureExplanation",
            "the Arabic decimal separator (\u066B)",
            "the decimal separator of Arabic and Persian numbers");
    }
    QStringList codePoints;
    for (const char32_t codePoint : separator.toUcs4())
        codePoints += QStringLiteral("U+%1").arg(codePoint, 4, 16, QLatin1Char('0')).toUpper();
    return QCoreApplication::translate("zelmora::FailureExplanation", "the character %1 (%2)",
        "a decimal separator other than the comma and the full stop: %1 the character in "
        "quotes, %2 its Unicode code point, such as U+066B")
        .arg(quoted(separator), codePoints.join(u' '));
}

// A scale in each of the roles it plays in a sentence, each its own message
// so that a language can give each role its own form.
QString fieldName(Scale scale)
{
    if (scale == Scale::Celsius) {
        return QCoreApplication::translate("zelmora::FailureExplanation", "Celsius",
            "the name of the Celsius text field, as in \"The %1 field is empty\"");
    }
    return QCoreApplication::translate("zelmora::FailureExplanation", "Fahrenheit",
        "the name of the Fahrenheit text field, as in \"The %1 field is empty\"");
}

QString temperature(Scale scale, const QString &number)
{
    if (scale == Scale::Celsius) {
        return QCoreApplication::translate("zelmora::FailureExplanation", "%1 °C",
            "a temperature in degrees Celsius; %1: the number typed, such as 37E306")
            .arg(isolated(number));
    }
    return QCoreApplication::translate("zelmora::FailureExplanation", "%1 °F",
        "a temperature in degrees Fahrenheit; %1: the number typed, such as 37E306")
        .arg(isolated(number));
}

QString conversionTarget(Scale scale)
{
    if (scale == Scale::Celsius) {
        return QCoreApplication::translate("zelmora::FailureExplanation", "Celsius",
            "the scale a temperature is converted to, as in \"cannot be converted to %2\"");
    }
    return QCoreApplication::translate("zelmora::FailureExplanation", "Fahrenheit",
        "the scale a temperature is converted to, as in \"cannot be converted to %2\"");
}

} // namespace

QString showable(QString text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            text[i] = QChar::ReplacementCharacter;
        else if (c.direction() == QChar::DirB || c.direction() == QChar::DirS)
            text[i] = u' ';
    }
    return text;
}

QString shownInSentence(const QString &typed)
{
    // Made showable first, so that the text is cut as the whole characters
    // it shows.
    QString shown = showable(typed);
    const bool cut = shown.size() > longestShownInSentence;
    if (cut) {
        QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, shown);
        graphemes.setPosition(longestShownInSentence - 1);
        if (!graphemes.isAtBoundary())
            graphemes.toPreviousBoundary();
        qsizetype position = graphemes.position();
        // One character longer than all that is shown (a letter under dozens
        // of accents) is cut at a code point instead, so that something of
        // the text stands in the sentence.
        const auto isIsolateMark = [](QChar c) { return c >= u'\u2066' && c <= u'\u2069'; };
        if (std::all_of(shown.cbegin(), shown.cbegin() + position, isIsolateMark))
            position = longestShownInSentence - 1;
        // The toolkit's finder has been seen to answer a place inside a
        // surrogate pair (after a Gurmukhi letter); never cut there.
        while (position > 0 && shown.at(position - 1).isHighSurrogate())
            --position;
        shown.truncate(position);
    }
    // Isolates the text opens are closed in it, and one it did not open is
    // never closed: the sentence's own isolate stays whole.
    qsizetype open = 0;
    QString balanced;
    balanced.reserve(shown.size() + 2);
    for (const QChar c : std::as_const(shown)) {
        if (c >= u'\u2066' && c <= u'\u2068') {
            ++open;
        } else if (c == u'\u2069') {
            if (open == 0)
                continue;
            --open;
        }
        balanced += c;
    }
    balanced += QString(open, u'\u2069');
    if (cut)
        balanced += u'\u2026';
    return balanced;
}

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

QString explainOutOfMemory()
{
    return QCoreApplication::translate("zelmora::FailureExplanation",
        "The program ran out of memory during the conversion. The other field keeps its text; "
        "close other programs and try again.");
}

FailureDiagnosis diagnoseFailure(
    const QString &sourceText, const ConversionResult &failure, const NumberSymbols &symbols)
{
    FailureDiagnosis diagnosis;
    const std::u16string_view typed = withoutBlanksAround(u16View(sourceText));
    diagnosis.text = QStringView(typed.data(), static_cast<qsizetype>(typed.size())).toString();
    if (failure.error() == ErrorNumber::Overflow) {
        diagnosis.kind = failure.failedStage() == ConversionStage::Formula
            ? FailureKind::ResultOutOfRange
            : FailureKind::TextOutOfRange;
        return diagnosis;
    }
    const ReadingDiagnosis reading = diagnoseReading(u16View(sourceText), symbols);
    if (reading.empty) {
        diagnosis.kind = FailureKind::Empty;
        return diagnosis;
    }
    if (reading.otherSeparator == 0)
        return diagnosis;
    // Every one before exactly three digits may be grouping. "1.000" may be
    // one thousand or one: both readings, or none.
    const bool mayBeGrouping = std::ranges::all_of(reading.otherSeparatorPlaces,
        [](const ReadingDiagnosis::Place &place) { return place.digitsAfter == 3; });
    if (!mayBeGrouping && reading.readsAsDecimal)
        diagnosis.kind = FailureKind::OtherSeparator;
    else if (mayBeGrouping && reading.readsAsDecimal && reading.readsWithoutOther)
        diagnosis.kind = FailureKind::GroupingOrDecimal;
    else if (mayBeGrouping || reading.readsWithoutOther)
        diagnosis.kind = FailureKind::Grouping;
    else
        return diagnosis;
    diagnosis.typedSeparator = QChar(reading.otherSeparator);
    diagnosis.asDecimal = QString::fromStdU16String(reading.asDecimal);
    diagnosis.withoutGroups = QString::fromStdU16String(reading.withoutOther);
    return diagnosis;
}

QString phraseFailure(Scale from, const FailureDiagnosis &diagnosis, const NumberSymbols &symbols)
{
    const QString field = fieldName(from);
    const QString &text = diagnosis.text;
    const QString decimalPoint = separatorName(QString::fromStdU16String(symbols.decimalPoint));
    switch (diagnosis.kind) {
    case FailureKind::ResultOutOfRange:
        return QCoreApplication::translate("zelmora::FailureExplanation",
            "%1 cannot be converted to %2: the result would be beyond the range of numbers "
            "this program can handle.",
            "%1: a temperature, such as 37E306 °C; %2: the scale it is converted to, "
            "Fahrenheit or Celsius")
            .arg(temperature(from, text), conversionTarget(otherScale(from)));
    case FailureKind::TextOutOfRange:
        return QCoreApplication::translate("zelmora::FailureExplanation",
            "The %1 field holds %2, a number beyond the range this program can handle.",
            "%1: the scale name of the text field, Celsius or Fahrenheit; %2: the text typed, "
            "in quotes")
            .arg(field, quoted(text));
    case FailureKind::Empty:
        return QCoreApplication::translate("zelmora::FailureExplanation",
            "The %1 field is empty. Type a number to convert.",
            "%1: the scale name of the text field, Celsius or Fahrenheit")
            .arg(field);
    case FailureKind::OtherSeparator:
        return QCoreApplication::translate("zelmora::FailureExplanation",
            "The %1 field holds %2, which this program cannot read as a number: your "
            "regional settings use %3 as the decimal separator. Did you mean %4?",
            "%1: the scale name of the text field; %2: the text typed, in quotes; %3: the "
            "decimal separator, named, such as \"the comma (,)\"; %4: the text with that "
            "separator in place, in quotes")
            .arg(field, quoted(text), decimalPoint, quoted(diagnosis.asDecimal));
    case FailureKind::GroupingOrDecimal:
        return QCoreApplication::translate("zelmora::FailureExplanation",
            "The %1 field holds %2, which this program cannot read as a number: it accepts "
            "no digit grouping, and your regional settings use %3 as the decimal separator. "
            "Type %4 if %5 was meant to group digits, or %6 if it was meant as the decimal "
            "separator.",
            "%1: the scale name of the text field; %2: the text typed, in quotes; %3: the "
            "decimal separator of the regional settings, named, such as \"the comma (,)\"; "
            "%4: the text without the separator typed, such as 1000, in quotes; %5: the "
            "separator typed, named, such as \"the full stop (.)\"; %6: the text with the "
            "decimal separator in its place, such as 1,000, in quotes")
            .arg(field, quoted(text), decimalPoint, quoted(diagnosis.withoutGroups),
                separatorName(diagnosis.typedSeparator), quoted(diagnosis.asDecimal));
    case FailureKind::Grouping:
        return QCoreApplication::translate("zelmora::FailureExplanation",
            "The %1 field holds %2, which this program cannot read as a number: it accepts "
            "no digit grouping, and your regional settings use %3 as the decimal separator.",
            "%1: the scale name of the text field; %2: the text typed, in quotes; %3: the "
            "decimal separator, named, such as \"the comma (,)\"")
            .arg(field, quoted(text), decimalPoint);
    case FailureKind::NotANumber:
        break;
    }
    return QCoreApplication::translate("zelmora::FailureExplanation",
        "The %1 field holds %2, which is not a number.",
        "%1: the scale name of the text field, Celsius or Fahrenheit; %2: the text typed, in "
        "quotes")
        .arg(field, quoted(text));
}

QString explainFailure(Scale from, const QString &sourceText, const ConversionResult &failure,
    const NumberSymbols &symbols)
{
    return phraseFailure(from, diagnoseFailure(sourceText, failure, symbols), symbols);
}

} // namespace zelmora
