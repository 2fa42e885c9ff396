// SPDX-License-Identifier: GPL-3.0-or-later
// The bridge from QLocale to the number core's symbols, and the core under
// every locale Qt knows: what it writes it reads back, and it reads what
// QLocale itself writes.

#include "../common/locales.h"
#include "../common/numberreferences.h"
#include "charactersets.h"
#include "localesymbols.h"
#include "numbertext.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <iterator>
#include <string>
#include <utility>

using namespace zelmora;

Q_DECLARE_METATYPE(const NumberSymbols *)

namespace {

QList<QLocale> everyLocale()
{
    return QLocale::matchingLocales(
        QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
}

// Finite values that exercise every path of the writer: random bit patterns
// over the whole range, and the usual readings.
QList<double> sampleValues(QRandomGenerator &random, int count)
{
    QList<double> values {0.0, 1.0, -1.0, 37.0, 98.6, -17.7777777777778, 1e15, 999999999999999.0,
        1e-5, 0.0001, 1.8e300, DBL_MAX, -DBL_MAX, DBL_MIN, DBL_TRUE_MIN, -4.263256414560601e-14,
        123456789012345678.0};
    while (values.size() < count) {
        const auto value = std::bit_cast<double>(random.generate64());
        if (std::isfinite(value))
            values.append(value);
    }
    return values;
}

// The value rounded to 15 significant digits, as number to text writes it:
// where the C library cannot be asked in the "C" locale (Windows), the
// standard library rounds it.
double roundedTo15Digits(double value)
{
#if ZELMORA_HAS_C_LIBRARY_REFERENCE
    return testing::roundedTo15Digits(value);
#else
    std::array<char, 32> digits {};
    const auto written = std::to_chars(
        digits.data(), digits.data() + digits.size(), value, std::chars_format::scientific, 14);
    double rounded = 0;
    if (std::from_chars(digits.data(), written.ptr, rounded).ec == std::errc::result_out_of_range)
        return std::copysign(testing::largestWrittenNumber, value);
    return rounded;
#endif
}

} // namespace

class TestLocaleSymbols : public QObject {
    Q_OBJECT

private slots:
    void symbolsOfLocale_data();
    void symbolsOfLocale();
    void readsBackWhatItWritesInEveryLocale();
    void readsWhatEachLocaleWrites();
    void everyLocalesSymbolsReadAsWritten();
};

// The hand-written sets that the core's tests use are what Qt gives. Where
// Qt's locale data changed between versions, the row also names the newer
// symbol, and either is taken; the core must read whichever this Qt gives.
void TestLocaleSymbols::symbolsOfLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<const NumberSymbols *>("expected");
    QTest::addColumn<QString>("newerExponential");

    // clang-format off
    QTest::newRow("en_US")  << "en_US" << &testing::cLocale << QString();
    QTest::newRow("ja_JP")  << "ja_JP" << &testing::cLocale << QString();
    QTest::newRow("hi_IN")  << "hi_IN" << &testing::cLocale << QString();
    QTest::newRow("de_DE")  << "de_DE" << &testing::germany << QString();
    QTest::newRow("fr_FR")  << "fr_FR" << &testing::germany << QString();
    QTest::newRow("sv_SE")  << "sv_SE" << &testing::sweden  << QString();
    QTest::newRow("ar_EG")  << "ar_EG" << &testing::egypt   << QStringLiteral("\u0623\u0633"); // alef with hamza, Qt 6.8
    QTest::newRow("fa_IR")  << "fa_IR" << &testing::iran    << QString();
    QTest::newRow("he_IL")  << "he_IL" << &testing::israel  << QString();
    // clang-format on
}

void TestLocaleSymbols::symbolsOfLocale()
{
    QFETCH(QString, locale);
    QFETCH(const NumberSymbols *, expected);
    QFETCH(QString, newerExponential);
    const NumberSymbols symbols = numberSymbolsOf(QLocale(locale));
    QCOMPARE(QString::fromStdU16String(symbols.decimalPoint),
        QString::fromStdU16String(expected->decimalPoint));
    QCOMPARE(QString::fromStdU16String(symbols.negativeSign),
        QString::fromStdU16String(expected->negativeSign));
    QCOMPARE(QString::fromStdU16String(symbols.positiveSign),
        QString::fromStdU16String(expected->positiveSign));
    const QString exponential = QString::fromStdU16String(symbols.exponential);
    if (newerExponential.isEmpty() || exponential != newerExponential)
        QCOMPARE(exponential, QString::fromStdU16String(expected->exponential));

    // Whichever it is, a reading written with it is read.
    const std::u16string reading = u"1" + symbols.decimalPoint + u"5" + symbols.exponential + u"3";
    const NumberResult read = textToNumber(reading, symbols);
    QCOMPARE(int(read.error), int(ErrorNumber::None));
    QCOMPARE(read.value, 1500.0);
}

void TestLocaleSymbols::readsBackWhatItWritesInEveryLocale()
{
    const QList<QLocale> locales = everyLocale();
    QVERIFY(locales.size() > 500);
    QRandomGenerator random(7);
    for (const QLocale &locale : locales) {
        const NumberSymbols symbols = numberSymbolsOf(locale);
        for (const double value : sampleValues(random, 300)) {
            const std::u16string text = numberToText(value, symbols);
            const NumberResult back = textToNumber(text, symbols);
            if (!back.ok() || back.value != roundedTo15Digits(value)) {
                const QString readBack = QString::number(back.value, 'g', 17);
                const QString error = QString::number(static_cast<int>(back.error));
                const QString failure = QStringLiteral("%1 reads %2 back as %3 (error %4)");
                QFAIL(qPrintable(
                    failure.arg(locale.name(), QString::fromStdU16String(text), readBack, error)));
            }
        }
    }
}

// The locale's own forms, as QLocale writes them: marked or typographic minus
// signs, native digits, its exponent symbol.
void TestLocaleSymbols::readsWhatEachLocaleWrites()
{
    const QList<double> values {-40.0, 36.6, -17.7777777777778, 1.5e-7, -1.8e300, 0.0};
    for (QLocale locale : everyLocale()) {
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        const NumberSymbols symbols = numberSymbolsOf(locale);
        for (const double value : values) {
            const QString text = locale.toString(value, 'g', 15);
            const NumberResult back = textToNumber(u16View(text), symbols);
            if (!back.ok() || back.value != value) {
                QFAIL(qPrintable(
                    QStringLiteral("%1 cannot read its own %2").arg(locale.name(), text)));
            }
        }
    }
}

// Every locale's symbols are ones the core reads as they stand: none is
// empty, or of ignored characters alone, or starts with a digit, which the
// grammar would take first; and a reading made of them reads, the same with
// an ignored character between any two of its code points.
void TestLocaleSymbols::everyLocalesSymbolsReadAsWritten()
{
    const auto isIgnored = [](char32_t c) {
        return std::ranges::find(characters::ignored, c) != std::end(characters::ignored);
    };
    for (const QLocale &locale : everyLocale()) {
        const NumberSymbols symbols = numberSymbolsOf(locale);
        for (const std::u16string *symbol : {&symbols.decimalPoint, &symbols.negativeSign,
                 &symbols.positiveSign, &symbols.exponential}) {
            const QList<uint> codePoints = QString::fromStdU16String(*symbol).toUcs4();
            const auto first = std::ranges::find_if_not(codePoints, isIgnored);
            const bool none = first == codePoints.end();
            if (none || QChar::category(*first) == QChar::Number_DecimalDigit) {
                QFAIL(qPrintable(QStringLiteral("%1 has the symbol \"%2\"")
                                     .arg(locale.name(), QString::fromStdU16String(*symbol))));
            }
        }
        for (const auto &[sign, value] :
            {std::pair {symbols.negativeSign, -1500.0}, std::pair {symbols.positiveSign, 1500.0}}) {
            const std::u16string reading
                = sign + u"1" + symbols.decimalPoint + u"5" + symbols.exponential + u"3";
            for (std::size_t at = 0; at <= reading.size(); ++at) {
                if (at > 0 && at < reading.size() && QChar::isLowSurrogate(reading[at])
                    && QChar::isHighSurrogate(reading[at - 1]))
                    continue; // inside a code point
                std::u16string text = reading.substr(0, at);
                text.append(1, u'\u200B').append(reading, at);
                const NumberResult read = textToNumber(text, symbols);
                if (!read.ok() || read.value != value) {
                    QFAIL(qPrintable(QStringLiteral("%1 cannot read %2")
                                         .arg(locale.name(), QString::fromStdU16String(text))));
                }
            }
        }
    }
}

QTEST_GUILESS_MAIN(TestLocaleSymbols)
#include "tst_localesymbols.moc"
