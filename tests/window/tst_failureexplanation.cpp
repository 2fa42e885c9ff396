// SPDX-License-Identifier: GPL-3.0-or-later
// The sentence of the error report, for the readings where it must say more
// than "not a number": the other decimal separator, digit grouping, texts
// that could reorder the sentence, and long pastes cut short; and the same
// advice for every text the reader takes alike.

#include "../common/readalike.h"
#include "charactersets.h"
#include "failureexplanation.h"
#include "localesymbols.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QTest>

#include <iterator>

using namespace zelmora;
using namespace zelmora::testing;

namespace {

// The user's text as the report quotes it: in quotes, isolated.
QString q(const QString &text)
{
    return u'\u201C' + (u'\u2068' + text + u'\u2069') + u'\u201D';
}

} // namespace

class TestFailureExplanation : public QObject {
    Q_OBJECT

private slots:
    void diagnosis_data();
    void diagnosis();
    void sameAdviceForTextsReadAlike_data();
    void sameAdviceForTextsReadAlike();
    void sameAdviceForRandomTextsReadAlike();
    void phrasing_data();
    void phrasing();
    void sentence_data();
    void sentence();
    void longPasteIsCutAtAWholeCharacter();
    void shownText_data();
    void shownText();
    void otherSeparatorIsNamedByItsCodePoint();
    void fahrenheitRoles();
};

// What went wrong, before any words: the kind, and the readings the sentence
// will offer.
void TestFailureExplanation::diagnosis_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("source");
    QTest::addColumn<FailureKind>("kind");
    QTest::addColumn<QString>("typedSeparator");
    QTest::addColumn<QString>("asDecimal");
    QTest::addColumn<QString>("withoutGroups");
    using K = FailureKind;
    // clang-format off
    QTest::newRow("blanks only")                  << "en_US" << " \t "       << K::Empty             << "" << "" << "";
    QTest::newRow("beyond a double")              << "en_US" << "1E+309"     << K::TextOutOfRange    << "" << "" << "";
    QTest::newRow("result beyond a double")       << "en_US" << "1E308"      << K::ResultOutOfRange  << "" << "" << "";
    QTest::newRow("full stop under de_DE")        << "de_DE" << " 36.6 "     << K::OtherSeparator    << "." << "36,6" << "366";
    QTest::newRow("comma under en_US")            << "en_US" << "1,5"        << K::OtherSeparator    << "," << "1.5" << "15";
    QTest::newRow("three digits after")           << "de_DE" << "1.000"      << K::GroupingOrDecimal << "." << "1,000" << "1000";
    QTest::newRow("two groups")                   << "de_DE" << "1.000.000"  << K::Grouping          << "." << "1,000,000" << "1000000";
    QTest::newRow("grouping and a decimal")       << "en_US" << "1,000.5"    << K::Grouping          << "," << "1.000.5" << "1000.5";
    QTest::newRow("separator but still no number") << "de_DE" << "1.5x"      << K::NotANumber        << "" << "" << "";
    QTest::newRow("letters")                      << "en_US" << "abc"        << K::NotANumber        << "" << "" << "";
    // As the reader reads them: an ignored character anywhere, full-width
    // forms, blanks around; the readings offered without what it drops.
    QTest::newRow("word joiner inside 1.000")     << "de_DE" << "1.00\u2060" "0" << K::GroupingOrDecimal << "." << "1,000" << "1000";
    QTest::newRow("1.000 with soft hyphens")      << "de_DE" << "1\u00AD.\u00AD" "000\u00AD" << K::GroupingOrDecimal << "." << "1,000" << "1000";
    QTest::newRow("full-width 36.6 under de_DE")  << "de_DE" << "\uFF13\uFF16\uFF0E\uFF16" << K::OtherSeparator << "." << "36,6" << "366";
    QTest::newRow("full-width two groups")        << "de_DE" << "\uFF11\uFF0E\uFF10\uFF10\uFF10\uFF0E\uFF10\uFF10\uFF10" << K::Grouping << "." << "1,000,000" << "1000000";
    QTest::newRow("full-width 36,6 under en_US")  << "en_US" << "\uFF13\uFF16\uFF0C\uFF16" << K::OtherSeparator << "," << "36.6" << "366";
    QTest::newRow("word joiner inside 1,000")     << "en_US" << "1,00\u2060" "0" << K::GroupingOrDecimal << "," << "1.000" << "1000";
    QTest::newRow("zero-width space alone")       << "en_US" << "\u200B"     << K::Empty             << "" << "" << "";
    QTest::newRow("a mark before blanks")         << "en_US" << "\u200E \t"  << K::Empty             << "" << "" << "";
    QTest::newRow("stopped before the separator") << "de_DE" << "1x.000"     << K::NotANumber        << "" << "" << "";
    QTest::newRow("the decimal reading beyond range") << "de_DE" << "1.000E309" << K::Grouping       << "." << "1,000E309" << "1000E309";
    QTest::newRow("Arabic-Indic digits, ar_EG")   << "ar_EG" << "\u0661.\u0665" << K::OtherSeparator << "." << "\u0661\u066B\u0665" << "\u0661\u0665";
    // clang-format on
}

void TestFailureExplanation::diagnosis()
{
    QFETCH(QString, locale);
    QFETCH(QString, source);
    const NumberSymbols symbols = numberSymbolsOf(QLocale(locale));
    const ConversionResult failure = convertReading(u16View(source), Scale::Celsius, symbols);
    QVERIFY(!failure.ok());
    const FailureDiagnosis found = diagnoseFailure(source, failure, symbols);
    QTEST(found.kind, "kind");
    QCOMPARE(found.text, source.trimmed());
    QTEST(found.typedSeparator, "typedSeparator");
    QTEST(found.asDecimal, "asDecimal");
    QTEST(found.withoutGroups, "withoutGroups");
}

// The words for each kind, from a diagnosis made by hand: each kind has a
// sentence of its own, and a separator kind uses the readings it is given.
void TestFailureExplanation::phrasing_data()
{
    QTest::addColumn<FailureDiagnosis>("diagnosis");
    QTest::addColumn<QString>("expected");
    const QString holds = QStringLiteral("The Celsius field holds %1, ").arg(q("1.000"));
    const QString cannotRead
        = holds + QStringLiteral("which this program cannot read as a number: ");
    const QString noGrouping = cannotRead
        + QStringLiteral("it accepts no digit grouping, and your regional settings use the comma "
                         "(,) as the decimal separator.");
    using K = FailureKind;
    const auto d = [](K kind) { return FailureDiagnosis {kind, "1.000", ".", "1,0", "10"}; };
    // clang-format off
    QTest::newRow("empty")          << d(K::Empty)             << "The Celsius field is empty. Type a number to convert.";
    QTest::newRow("text too large") << d(K::TextOutOfRange)    << holds + "a number beyond the range this program can handle.";
    QTest::newRow("result too large") << d(K::ResultOutOfRange) << "\u2068" "1.000\u2069 \u00B0C cannot be converted to Fahrenheit: the result would be beyond the range of numbers this program can handle.";
    QTest::newRow("other separator") << d(K::OtherSeparator)   << cannotRead + "your regional settings use the comma (,) as the decimal separator. Did you mean " + q("1,0") + "?";
    QTest::newRow("either reading") << d(K::GroupingOrDecimal) << noGrouping + " Type " + q("10") + " if the full stop (.) was meant to group digits, or " + q("1,0") + " if it was meant as the decimal separator.";
    QTest::newRow("grouping")       << d(K::Grouping)          << noGrouping;
    QTest::newRow("not a number")   << d(K::NotANumber)        << holds + "which is not a number.";
    // clang-format on
}

void TestFailureExplanation::phrasing()
{
    QFETCH(FailureDiagnosis, diagnosis);
    const NumberSymbols symbols = numberSymbolsOf(QLocale(QStringLiteral("de_DE")));
    QTEST(phraseFailure(Scale::Celsius, diagnosis, symbols), "expected");
}

void TestFailureExplanation::sentence_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("expected");

    const QString cannotRead = QStringLiteral(
        "The Celsius field holds %1, which this program cannot read as a number: ");
    const auto didYouMean = [&](const QString &text, const QString &point, const QString &meant) {
        return cannotRead.arg(q(text))
            + QStringLiteral("your regional settings use %1 as the decimal separator. Did you "
                             "mean %2?")
                  .arg(point, q(meant));
    };
    const auto noGrouping = [&](const QString &text, const QString &point) {
        return cannotRead.arg(q(text))
            + QStringLiteral("it accepts no digit grouping, and your regional settings use %1 as "
                             "the decimal separator.")
                  .arg(point);
    };
    const auto bothReadings = [&](const QString &text, const QString &point, const QString &whole,
                                  const QString &typed, const QString &decimal) {
        return noGrouping(text, point)
            + QStringLiteral(" Type %1 if %2 was meant to group digits, or %3 if it was meant as "
                             "the decimal separator.")
                  .arg(q(whole), typed, q(decimal));
    };
    const QString comma = QStringLiteral("the comma (,)");
    const QString stop = QStringLiteral("the full stop (.)");
    const QString arabic = QStringLiteral("the Arabic decimal separator (\u066B)");

    // clang-format off
    QTest::newRow("full stop where a comma is used") << "de_DE" << "36.6"      << didYouMean("36.6", comma, "36,6");
    QTest::newRow("comma where a full stop is used") << "en_US" << "1,5"       << didYouMean("1,5", stop, "1.5");
    QTest::newRow("four digits after: a decimal")    << "de_DE" << "1.0000"    << didYouMean("1.0000", comma, "1,0000");
    QTest::newRow("full stop where ar_EG has \u066B") << "ar_EG" << "1.5"      << didYouMean("1.5", arabic, "1\u066B" "5");
    // Three digits after the other separator may be grouping: both readings.
    QTest::newRow("1.000 under de_DE")               << "de_DE" << "1.000"     << bothReadings("1.000", comma, "1000", stop, "1,000");
    QTest::newRow("1,000 under en_US")               << "en_US" << "1,000"     << bothReadings("1,000", stop, "1000", comma, "1.000");
    QTest::newRow("12.345 under de_DE")              << "de_DE" << "12.345"    << bothReadings("12.345", comma, "12345", stop, "12,345");
    QTest::newRow("two groups: no decimal reading")  << "de_DE" << "1.000.000" << noGrouping("1.000.000", comma);
    QTest::newRow("not a number either way")         << "de_DE" << "1.5x"      << QStringLiteral("The Celsius field holds %1, which is not a number.").arg(q("1.5x"));
    QTest::newRow("empty")                           << "en_US" << ""          << QStringLiteral("The Celsius field is empty. Type a number to convert.");
    QTest::newRow("blanks only")                     << "en_US" << "   "       << QStringLiteral("The Celsius field is empty. Type a number to convert.");
    QTest::newRow("beyond a double in the field")    << "en_US" << "1E+309"    << QStringLiteral("The Celsius field holds %1, a number beyond the range this program can handle.").arg(q("1E+309"));
    // The result too large: a temperature with its unit, not in quotes.
    QTest::newRow("beyond a double in the result")   << "de_DE" << " 37E306 "  << QStringLiteral("\u2068" "37E306\u2069 \u00B0C cannot be converted to Fahrenheit: the result would be beyond the range of numbers this program can handle.");
    // A right-to-left override in the text stays inside its isolate.
    QTest::newRow("right-to-left override")          << "en_US" << "\u202E12abc" << QStringLiteral("The Celsius field holds %1, which is not a number.").arg(q("\u202E12abc"));
    // The reader's reading decides, and the text is quoted as typed.
    QTest::newRow("1.00, word joiner, 0 under de_DE") << "de_DE" << "1.00\u2060" "0" << bothReadings("1.00\u2060" "0", comma, "1000", stop, "1,000");
    QTest::newRow("1.000 with soft hyphens")         << "de_DE" << "1\u00AD.\u00AD" "000" << bothReadings("1\u00AD.\u00AD" "000", comma, "1000", stop, "1,000");
    QTest::newRow("full-width 36.6 under de_DE")     << "de_DE" << "\uFF13\uFF16\uFF0E\uFF16" << didYouMean("\uFF13\uFF16\uFF0E\uFF16", comma, "36,6");
    QTest::newRow("full-width 1.000.000 under de_DE") << "de_DE" << "\uFF11\uFF0E\uFF10\uFF10\uFF10\uFF0E\uFF10\uFF10\uFF10" << noGrouping("\uFF11\uFF0E\uFF10\uFF10\uFF10\uFF0E\uFF10\uFF10\uFF10", comma);
    QTest::newRow("full-width 36,6 under en_US")     << "en_US" << "\uFF13\uFF16\uFF0C\uFF16" << didYouMean("\uFF13\uFF16\uFF0C\uFF16", stop, "36.6");
    QTest::newRow("1,00, word joiner, 0 under en_US") << "en_US" << "1,00\u2060" "0" << bothReadings("1,00\u2060" "0", stop, "1000", comma, "1.000");
    QTest::newRow("zero-width space alone")          << "en_US" << "\u200B"   << QStringLiteral("The Celsius field is empty. Type a number to convert.");
    // clang-format on
}

void TestFailureExplanation::sentence()
{
    QFETCH(QString, locale);
    QFETCH(QString, source);
    QFETCH(QString, expected);

    const NumberSymbols symbols = numberSymbolsOf(QLocale(locale));
    const ConversionResult failure = convertReading(u16View(source), Scale::Celsius, symbols);
    QVERIFY(!failure.ok());
    const QString explanation = explainFailure(Scale::Celsius, source, failure, symbols);
    QCOMPARE(explanation, expected);
    // Every isolate opened is closed before the sentence goes on.
    QCOMPARE(explanation.count(u'\u2068'), explanation.count(u'\u2069'));
}

namespace {

// Where each code point of `text` starts, and its end: a surrogate pair is one
// code point, a lone surrogate one too.
// The variants of `text` that the reader takes alike: an ignored character
// at every code-point boundary (every one, or one chosen by `random`), the
// full-width forms, blanks around (every one, or one chosen).
QStringList readAlike(
    const QString &text, const NumberSymbols &symbols, QRandomGenerator *random = nullptr)
{
    const auto pick = [&](const auto &set) {
        return set[random->bounded(static_cast<quint32>(std::size(set)))];
    };
    QStringList variants;
    for (const qsizetype at : codePointBoundaries(text)) {
        if (random != nullptr) {
            variants.append(QString(text).insert(at, codePointText(pick(characters::ignored))));
            continue;
        }
        for (const char32_t ignored : characters::ignored)
            variants.append(QString(text).insert(at, codePointText(ignored)));
    }
    variants.append(inFullWidth(text, symbols));
    if (random != nullptr) {
        variants.append(codePointText(pick(characters::blanks)) + text
            + codePointText(pick(characters::blanks)));
        return variants;
    }
    for (const char32_t blank : characters::blanks)
        variants.append(codePointText(blank) + text + codePointText(blank));
    return variants;
}

// The advice for `variant` is that for `text`: the same kind and readings
// offered, so the same sentence once the quoted text is the same.
bool sameAdvice(Scale from, const QString &text, const QString &variant,
    const NumberSymbols &symbols, QString *whyNot)
{
    const ConversionResult failure = convertReading(u16View(text), from, symbols);
    const ConversionResult variantFailure = convertReading(u16View(variant), from, symbols);
    if (failure.ok() || variantFailure.ok()) {
        if (failure.ok() != variantFailure.ok())
            *whyNot = QStringLiteral("one of the two reads");
        return failure.ok() == variantFailure.ok();
    }
    const FailureDiagnosis plain = diagnoseFailure(text, failure, symbols);
    FailureDiagnosis found = diagnoseFailure(variant, variantFailure, symbols);
    found.text = plain.text;
    const QString expected = phraseFailure(from, plain, symbols);
    const QString said = phraseFailure(from, found, symbols);
    if (found.kind != plain.kind || said != expected || found.asDecimal != plain.asDecimal
        || found.withoutGroups != plain.withoutGroups) {
        *whyNot = QStringLiteral("\"%1\" gives \"%2\" where \"%3\" gives \"%4\"")
                      .arg(variant, said, text, expected);
        return false;
    }
    return true;
}

} // namespace

// Every text the reader takes alike gets the same advice, suggestions
// included: each of the rows with every ignored character at every
// code-point boundary, full-width forms and every blank around.
void TestFailureExplanation::sameAdviceForTextsReadAlike_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("source");
    // clang-format off
    QTest::newRow("1.000 under de_DE")         << "de_DE" << "1.000";
    QTest::newRow("1,000 under en_US")         << "en_US" << "1,000";
    QTest::newRow("36.6 under de_DE")          << "de_DE" << "36.6";
    QTest::newRow("36,6 under en_US")          << "en_US" << "36,6";
    QTest::newRow("1.000.000 under de_DE")     << "de_DE" << "1.000.000";
    QTest::newRow("1,000.5 under en_US")       << "en_US" << "1,000.5";
    QTest::newRow("1.5 under ar_EG")           << "ar_EG" << "1.5";
    QTest::newRow("-1.5E3 under sv_SE")        << "sv_SE" << "-1.5E3";
    QTest::newRow("12abc")                     << "en_US" << "12abc";
    QTest::newRow("1.5x under de_DE")          << "de_DE" << "1.5x";
    QTest::newRow("a sign alone")              << "en_US" << "-";
    QTest::newRow("nothing")                   << "en_US" << "";
    QTest::newRow("beyond a double")           << "en_US" << "1E+309";
    QTest::newRow("the result beyond a double") << "de_DE" << "37E306";
    QTest::newRow("mixed scripts")             << "en_US" << "\u0663" "1.5";
    // clang-format on
}

void TestFailureExplanation::sameAdviceForTextsReadAlike()
{
    QFETCH(QString, locale);
    QFETCH(QString, source);
    const NumberSymbols symbols = numberSymbolsOf(QLocale(locale));
    for (const QString &variant : readAlike(source, symbols)) {
        QString whyNot;
        QVERIFY2(sameAdvice(Scale::Celsius, source, variant, symbols, &whyNot), qPrintable(whyNot));
    }
}

// The same on random short texts of what makes advice differ, under every
// locale Qt knows, one random variant of each kind at a time.
void TestFailureExplanation::sameAdviceForRandomTextsReadAlike()
{
    static const char16_t *const pieces[] = {u"0", u"1", u"5", u"000", u"\uFF13", u"\u0663", u".",
        u",", u"\uFF0E", u"\uFF0C", u"-", u"+", u"E", u" ", u"\u00A0", u"x", u"\u00AD", u"\u200B"};
    QRandomGenerator random(22);
    const QList<QLocale> locales
        = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    int variants = 0;
    int withSeparatorAdvice = 0;
    for (const QLocale &locale : locales) {
        const NumberSymbols symbols = numberSymbolsOf(locale);
        for (int i = 0; i < 10; ++i) {
            QString text;
            for (int count = random.bounded(8); count > 0; --count)
                text += QString::fromUtf16(
                    pieces[random.bounded(static_cast<quint32>(std::size(pieces)))]);
            const ConversionResult failure = convertReading(u16View(text), Scale::Celsius, symbols);
            if (!failure.ok() && !diagnoseFailure(text, failure, symbols).typedSeparator.isEmpty())
                ++withSeparatorAdvice;
            for (const QString &variant : readAlike(text, symbols, &random)) {
                ++variants;
                QString whyNot;
                QVERIFY2(sameAdvice(Scale::Celsius, text, variant, symbols, &whyNot),
                    qPrintable(locale.name() + QStringLiteral(": ") + whyNot));
            }
        }
    }
    // Enough of them are advised on a separator, and each is tried in
    // several forms.
    QVERIFY2(withSeparatorAdvice > 200, qPrintable(QString::number(withSeparatorAdvice)));
    QVERIFY2(variants > 20 * withSeparatorAdvice, qPrintable(QString::number(variants)));
}

// 38 letters and an emoji with a skin tone (two surrogate pairs): the cut at
// 39 code units would fall inside the emoji.
void TestFailureExplanation::longPasteIsCutAtAWholeCharacter()
{
    const QString emoji = QStringLiteral("\U0001F44D\U0001F3FD");
    const QString source = QString(38, u'a') + emoji + QString(20, u'z');
    const NumberSymbols symbols = numberSymbolsOf(QLocale(QStringLiteral("en_US")));
    const ConversionResult failure = convertReading(u16View(source), Scale::Celsius, symbols);
    const QString explanation = explainFailure(Scale::Celsius, source, failure, symbols);
    QVERIFY2(explanation.contains(q(QString(38, u'a') + u'\u2026')), qPrintable(explanation));
    for (qsizetype i = 0; i < explanation.size(); ++i) {
        const QChar c = explanation.at(i);
        if (c.isHighSurrogate())
            QVERIFY(i + 1 < explanation.size() && explanation.at(i + 1).isLowSurrogate());
        else if (c.isLowSurrogate())
            QVERIFY(i > 0 && explanation.at(i - 1).isHighSurrogate());
    }

    // A cut that falls between two whole characters keeps all 39.
    const QString plain = QString(50, u'b');
    const ConversionResult plainFailure = convertReading(u16View(plain), Scale::Celsius, symbols);
    const QString plainExplanation = explainFailure(Scale::Celsius, plain, plainFailure, symbols);
    QVERIFY(plainExplanation.contains(q(QString(39, u'b') + u'\u2026')));
}

// What the sentence shows of a text. One that closes an isolate it did not
// open, or leaves one open, cannot reach outside its own: what it did not open
// is left out, what it left open is closed, before the ellipsis of a cut. A
// surrogate without its pair becomes U+FFFD, and a cut never splits a pair,
// even where the toolkit's grapheme finder would (Qt 6.4, after a Gurmukhi
// letter).
void TestFailureExplanation::shownText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // clang-format off
    QTest::newRow("closes one not opened") << "\u2069" "12" << "12";
    QTest::newRow("leaves one open") << "1\u2067" "2" << "1\u2067" "2\u2069";
    QTest::newRow("paired, kept") << "\u2066" "1\u2069" "2" << "\u2066" "1\u2069" "2";
    QTest::newRow("nested, one left open") << "\u2068\u2066" "1\u2069" << "\u2068\u2066" "1\u2069\u2069";
    QTest::newRow("lone surrogates")
        << QStringLiteral("1") + QChar(0xD800) + u'2' + QChar(0xDC00) << "1\uFFFD" "2\uFFFD";
    QTest::newRow("cut before a pair the finder splits")
        << QString(37, u'a') + "\u0A20\U000C7396" + QString(10, u'z')
        << QString(37, u'a') + "\u0A20\u2026";
    QTest::newRow("cut before a letter's accent, not between them")
        << QString(38, u'a') + "e\u0301" + QString(10, u'z') << QString(38, u'a') + "\u2026";
    QTest::newRow("breaks and tabs") << "36\r\n5\u2029" "7\t" << "36  5 7 ";
    QTest::newRow("one character longer than all shown")
        << "a" + QString(60, u'\u0301') << "a" + QString(38, u'\u0301') + "\u2026";
    QTest::newRow("isolate marks, then one long character")
        << "\u2068\u2069" "a" + QString(60, u'\u0301') << "\u2068\u2069" "a" + QString(36, u'\u0301') + "\u2026";
    QTest::newRow("cut inside an isolate")
        << "\u2067" + QString(50, u'a') << "\u2067" + QString(38, u'a') + "\u2069\u2026";
    // clang-format on
}

void TestFailureExplanation::shownText()
{
    QFETCH(QString, typed);
    QTEST(shownInSentence(typed), "shown");
}

// A separator without a name of its own stands out by its code point.
void TestFailureExplanation::otherSeparatorIsNamedByItsCodePoint()
{
    NumberSymbols symbols;
    symbols.decimalPoint = u"\u00B7";
    const QString source = QStringLiteral("2.5");
    const ConversionResult failure = convertReading(u16View(source), Scale::Celsius, symbols);
    QCOMPARE(explainFailure(Scale::Celsius, source, failure, symbols),
        QStringLiteral("The Celsius field holds %1, which this program cannot read as a number: "
                       "your regional settings use the character %2 (U+00B7) as the decimal "
                       "separator. Did you mean %3?")
            .arg(q(source), q(QStringLiteral("\u00B7")),
                q(QStringLiteral("2\u00B7"
                                 "5"))));
}

// The Fahrenheit field, its unit and Celsius as the target: each role its own.
void TestFailureExplanation::fahrenheitRoles()
{
    const NumberSymbols symbols = numberSymbolsOf(QLocale(QStringLiteral("en_US")));
    for (const auto &[source, expected] :
        {std::pair {
             QString(), QStringLiteral("The Fahrenheit field is empty. Type a number to convert.")},
            std::pair {QStringLiteral("-1E308"),
                QStringLiteral("\u2068-1E308\u2069 \u00B0F cannot be converted to Celsius: the "
                               "result would be beyond the range of numbers this program can "
                               "handle.")}}) {
        const ConversionResult failure
            = convertReading(u16View(source), Scale::Fahrenheit, symbols);
        QCOMPARE(explainFailure(Scale::Fahrenheit, source, failure, symbols), expected);
    }
}

QTEST_GUILESS_MAIN(TestFailureExplanation)
#include "tst_failureexplanation.moc"
