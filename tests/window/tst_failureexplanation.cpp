// SPDX-License-Identifier: GPL-3.0-or-later
// The sentence of the error report, for the readings where it must say more
// than "not a number": the other decimal separator, digit grouping, texts
// that could reorder the sentence, and long pastes cut short.

#include "failureexplanation.h"
#include "localesymbols.h"

#include <QLocale>
#include <QTest>

using namespace zelmora;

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
    void sentence_data();
    void sentence();
    void longPasteIsCutAtAWholeCharacter();
};

void TestFailureExplanation::sentence_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("expected");

    const QString notUnderSettings
        = QStringLiteral("The Celsius field holds %1, which is not a number under your regional "
                         "settings: ");
    const auto didYouMean = [&](const QString &text, const QString &point, const QString &meant) {
        return notUnderSettings.arg(q(text))
            + QStringLiteral("they use %1 as the decimal separator and no digit grouping. Did "
                             "you mean %2?")
                  .arg(q(point), q(meant));
    };
    const auto bothReadings = [&](const QString &text, const QString &whole, const QString &decimal,
                                  const QString &typed) {
        return notUnderSettings.arg(q(text))
            + QStringLiteral("they accept no digit grouping. Type %1 for the whole number, or "
                             "%2 if %3 was meant as the decimal separator.")
                  .arg(q(whole), q(decimal), q(typed));
    };
    const auto noReading = [&](const QString &text, const QString &point) {
        return notUnderSettings.arg(q(text))
            + QStringLiteral("they accept no digit grouping, and their decimal separator is %1.")
                  .arg(q(point));
    };

    // clang-format off
    QTest::newRow("full stop where a comma is used") << "de_DE" << "36.6"      << didYouMean("36.6", ",", "36,6");
    QTest::newRow("comma where a full stop is used") << "en_US" << "1,5"       << didYouMean("1,5", ".", "1.5");
    QTest::newRow("four digits after: a decimal")    << "de_DE" << "1.0000"    << didYouMean("1.0000", ",", "1,0000");
    // Three digits after the other separator may be grouping: both readings.
    QTest::newRow("1.000 under de_DE")               << "de_DE" << "1.000"     << bothReadings("1.000", "1000", "1,000", ".");
    QTest::newRow("1,000 under en_US")               << "en_US" << "1,000"     << bothReadings("1,000", "1000", "1.000", ",");
    QTest::newRow("12.345 under de_DE")              << "de_DE" << "12.345"    << bothReadings("12.345", "12345", "12,345", ".");
    QTest::newRow("two groups: no decimal reading")  << "de_DE" << "1.000.000" << noReading("1.000.000", ",");
    QTest::newRow("not a number either way")         << "de_DE" << "1.5x"      << QStringLiteral("The Celsius field holds %1, which is not a number.").arg(q("1.5x"));
    // A right-to-left override in the text stays inside its isolate.
    QTest::newRow("right-to-left override")          << "en_US" << "\u202E12abc" << QStringLiteral("The Celsius field holds %1, which is not a number.").arg(q("\u202E12abc"));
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
    QVERIFY(explainFailure(Scale::Celsius, plain, plainFailure, symbols)
                .contains(q(QString(39, u'b') + u'\u2026')));
}

QTEST_GUILESS_MAIN(TestFailureExplanation)
#include "tst_failureexplanation.moc"
