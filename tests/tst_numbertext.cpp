/*
 * Checks the locale-aware number reader and writer, textToNumber and numberToText, each fed the
 * NumberSymbols that numberSymbolsOf builds from a QLocale. Table rows pin accepted readings,
 * rejected texts with their error numbers, and exact written forms. Random double bit patterns are
 * compared with the C library's "%.15G" and "%.14e" output, run in the "C" locale through a shared
 * locale_t. Every available QLocale is then round-tripped, both through the writer and through
 * QLocale's own toString output.
 */
#include "conversionerror.h"
#include "localesymbols.h"
#include "numbertext.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QTest>

#include <bit>
#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h> // NOLINT(modernize-deprecated-headers): newlocale, uselocale

using namespace zelmora;

namespace {

// Builds fresh symbols from the locale name on every call, so each table row stands alone.
NumberSymbols symbolsFor(const QString &localeName)
{
    return numberSymbolsOf(QLocale(localeName));
}

QString write(double value, const QString &localeName)
{
    return QString::fromStdU16String(numberToText(value, symbolsFor(localeName)));
}

// Lets ConversionError propagate, which rejectsText relies on to read the error number.
double read(const QString &text, const QString &localeName)
{
    return textToNumber(text.toStdU16String(), symbolsFor(localeName));
}

// The C library, in the "C" locale whatever the environment says, as an
// independent reference: the value rounded to 15 significant digits.
locale_t cLocale()
{
    // Created on the first call and then shared. uselocale with it makes snprintf and strtod use
    // '.' whatever locale the environment sets.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    return c;
}

double roundedTo15Digits(double value)
{
    // uselocale changes only this thread's locale and returns the one before it. That locale is
    // restored after strtod so other code keeps the environment's locale.
    const locale_t previous = uselocale(cLocale());
    char buffer[64];
    // "%.14e" prints one digit before the point and fourteen after, 15 significant digits in all;
    // strtod then takes the nearest double. For example, 100*5/9 = 55.55555555555556 becomes
    // "5.55555555555556e+01", which reads as 55.5555555555556.
    std::snprintf(buffer, sizeof buffer, "%.14e", value);
    // DBL_MAX, 1.7976931348623157e308, prints as 1.79769313486232e+308, which lies above the
    // largest double, so strtod gives infinity; hence the check below.
    const double rounded = std::strtod(buffer, nullptr);
    uselocale(previous);
    // Rounded up past the largest double, the writer cuts the digits instead.
    if (std::isinf(rounded))
        return std::copysign(1.79769313486231e308, value);
    return rounded;
}

QString cFormat15G(double value)
{
    const locale_t previous = uselocale(cLocale());
    char buffer[64];
    // "%.15G" keeps 15 significant digits and drops trailing zeros. It switches to the E form when
    // the decimal exponent is below -4 or at least 15, giving "1E-05" and "1E+15" as in the
    // writesNumbers rows.
    std::snprintf(buffer, sizeof buffer, "%.15G", value);
    uselocale(previous);
    return QString::fromLatin1(buffer);
}

// Finite values that exercise every path of the writer: random bit patterns
// over the whole range, and the usual readings.
QList<double> sampleValues(QRandomGenerator &random, int count)
{
    // Fixed values come first: both signed ones and zero, the plain/exponent boundaries (1e15,
    // 999999999999999, 0.0001, 1e-5), the extremes of the range, and an integer above 2^53.
    QList<double> values {0.0, 1.0, -1.0, 37.0, 98.6, -17.7777777777778, 1e15, 999999999999999.0,
        1e-5, 0.0001, 1.8e300, DBL_MAX, -DBL_MAX, DBL_MIN, DBL_TRUE_MIN, -4.263256414560601e-14,
        123456789012345678.0};
    // The rest are random bit patterns, with the NaNs and infinities that isfinite rejects left
    // out. With count 300 that is 17 fixed values plus 283 random ones; a count of 17 or less
    // still returns all 17 fixed values.
    while (values.size() < count) {
        // Every bit pattern is equally likely, so magnitudes spread evenly over the binary
        // exponents rather than clustering near 1.
        const auto value = std::bit_cast<double>(random.generate64());
        if (std::isfinite(value))
            values.append(value);
    }
    return values;
}

} // namespace

// QtTest runs each private slot as a test; a slot ending in _data supplies the rows that QFETCH
// reads in the slot of the same name.
class TestNumberText : public QObject {
    Q_OBJECT

private slots:
    void readsNumbers_data();
    void readsNumbers();
    void rejectsText_data();
    void rejectsText();
    void writesNumbers_data();
    void writesNumbers();
    void writesLikePrintf();
    void readsBackWhatItWritesInEveryLocale();
    void readsWhatEachLocaleWrites();
};

void TestNumberText::readsNumbers_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    QTest::newRow("integer") << "en_US"
                             << "37" << 37.0;
    QTest::newRow("decimal") << "en_US"
                             << "36.6" << 36.6;
    QTest::newRow("negative") << "en_US"
                              << "-273.15" << -273.15;
    QTest::newRow("plus sign") << "en_US"
                               << "+5" << 5.0;
    QTest::newRow("blanks around") << "en_US"
                                   << "  25  " << 25.0;
    QTest::newRow("tab and nbsp around") << "en_US"
                                         << "\t25\u00A0" << 25.0;
    QTest::newRow("leading point") << "en_US"
                                   << ".5" << 0.5;
    QTest::newRow("trailing point") << "en_US"
                                    << "5." << 5.0;
    QTest::newRow("leading zeros") << "en_US"
                                   << "0007.50" << 7.5;
    QTest::newRow("exponent") << "en_US"
                              << "1E+300" << 1e300;
    QTest::newRow("lower-case exponent") << "en_US"
                                         << "2.5e-3" << 0.0025;
    QTest::newRow("exponent without sign") << "en_US"
                                           << "1E5" << 1e5;
    QTest::newRow("what the writer gives") << "en_US"
                                           << "-4.2632564145606E-14" << -4.2632564145606e-14;
    QTest::newRow("largest double") << "en_US"
                                    << "1.7976931348623157E+308" << DBL_MAX;
    QTest::newRow("smallest subnormal") << "en_US"
                                        << "4.9406564584124654E-324" << DBL_TRUE_MIN;
    QTest::newRow("below half the smallest subnormal") << "en_US"
                                                       << "2E-324" << 0.0;
    QTest::newRow("underflow is zero") << "en_US"
                                       << "1E-400" << 0.0;
    QTest::newRow("huge negative exponent") << "en_US"
                                            << "1E-99999999999999999999" << 0.0;
    QTest::newRow("zero with huge exponent") << "en_US"
                                             << "0E+99999" << 0.0;
    // 0.1 + half an ulp, written out in full: ties round to even.
    QTest::newRow("halfway rounds to even") << "en_US"
                                            << "9007199254740993" << 9007199254740992.0;
    // 2^53+1 lies exactly halfway between two doubles, so any nonzero digit after it, however far
    // out, must tip the result up to 2^53+2.
    QTest::newRow("just above halfway")
        << "en_US"
        << "9007199254740993.00000000000000000001" << 9007199254740994.0;
    // The leading 1 of 900 digits sits at 10^899, and E-850 brings it to 10^49, hence 1.111...e49.
    QTest::newRow("900 digits") << "en_US" << QString(900, u'1') + "E-850" << 1.1111111111111111e49;
    // Positions and exponent beyond a million each still add up exactly.
    QTest::newRow("a million leading zeros")
        << "en_US"
        << "0." + QString(1'000'001, u'0') + "1E+1000002" << 1.0;
    // One followed by 1,000,001 zeros is 10^1000001, and E-1000001 scales it back to exactly 1.
    QTest::newRow("a million whole digits") << "en_US"
                                            << "1" + QString(1'000'001, u'0') + "E-1000001" << 1.0;
    QTest::newRow("U+2212 minus") << "en_US"
                                  << "\u221240" << -40.0;
    QTest::newRow("comma locale") << "de_DE"
                                  << "36,6" << 36.6;
    QTest::newRow("comma locale exponent") << "de_DE"
                                           << "1,8E+300" << 1.8e300;
    QTest::newRow("French") << "fr_FR"
                            << "-17,7777777777778" << -17.7777777777778;
    QTest::newRow("Swedish minus") << "sv_SE"
                                   << "\u221240,5" << -40.5;
    QTest::newRow("Swedish exponent symbol") << "sv_SE"
                                             << "1,5\u00D710^\u22125" << 1.5e-5;
    QTest::newRow("Hebrew marked minus") << "he_IL"
                                         << "\u200E-40.5" << -40.5;
    // The row leads with a format mark and uses Arabic-Indic digits and the Arabic decimal
    // separator, as ar_EG writes them.
    QTest::newRow("Arabic digits") << "ar_EG"
                                   << "\u061C-\u0663\u0666\u066B\u0666" << -36.6;
    QTest::newRow("Arabic written form") << "ar_EG"
                                         << "-36\u066B6" << -36.6;
    QTest::newRow("Persian digits") << "fa_IR"
                                    << "\u200E\u2212\u06F3\u06F7" << -37.0;
    // Adlam digits need surrogate pairs in UTF-16, so a digit is two code units here.
    QTest::newRow("Adlam digits, outside the BMP") << "ff_Adlm_GN"
                                                   << "\U0001E953\U0001E957" << 37.0;
}

void TestNumberText::readsNumbers()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(double, expected);
    const double value = read(text, locale);
    QCOMPARE(value, expected);
    // A comparison by value cannot tell -0 from +0, so the sign bit is checked on its own.
    QCOMPARE(std::signbit(value), std::signbit(expected));
}

void TestNumberText::rejectsText_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("error");

    // These numbers are matched against ConversionError::number(); every row expects one of the
    // two.
    constexpr int typeMismatch = 13;
    constexpr int overflow = 6;
    QTest::newRow("empty") << "en_US"
                           << "" << typeMismatch;
    QTest::newRow("blanks only") << "en_US"
                                 << "   " << typeMismatch;
    QTest::newRow("word") << "en_US"
                          << "abc" << typeMismatch;
    QTest::newRow("trailing letters") << "en_US"
                                      << "12abc" << typeMismatch;
    QTest::newRow("hexadecimal") << "en_US"
                                 << "0x10" << typeMismatch;
    QTest::newRow("inf") << "en_US"
                         << "inf" << typeMismatch;
    QTest::newRow("nan") << "en_US"
                         << "nan" << typeMismatch;
    QTest::newRow("Infinity") << "en_US"
                              << "Infinity" << typeMismatch;
    QTest::newRow("sign only") << "en_US"
                               << "-" << typeMismatch;
    QTest::newRow("point only") << "en_US"
                                << "." << typeMismatch;
    QTest::newRow("two signs") << "en_US"
                               << "+-1" << typeMismatch;
    QTest::newRow("two points") << "en_US"
                                << "1.2.3" << typeMismatch;
    QTest::newRow("exponent without digits") << "en_US"
                                             << "1E" << typeMismatch;
    QTest::newRow("exponent alone") << "en_US"
                                    << "E5" << typeMismatch;
    QTest::newRow("blank inside") << "en_US"
                                  << "1 000" << typeMismatch;
    QTest::newRow("grouping") << "en_US"
                              << "1,000" << typeMismatch;
    QTest::newRow("full stop in a comma locale") << "de_DE"
                                                 << "36.6" << typeMismatch;
    QTest::newRow("French grouping") << "fr_FR"
                                     << "1\u202F000" << typeMismatch;
    QTest::newRow("lone surrogate") << "en_US" << QString(QChar(0xD800)) + "1" << typeMismatch;
    QTest::newRow("only marks") << "he_IL"
                                << "\u200E\u200F" << typeMismatch;
    QTest::newRow("beyond the range") << "en_US"
                                      << "1E+309" << overflow;
    QTest::newRow("beyond the range, negative") << "en_US"
                                                << "-1E+309" << overflow;
    // This text is past the point halfway between DBL_MAX and 2^1024, so correct rounding gives
    // infinity and the reader must report overflow rather than clamp.
    QTest::newRow("rounds up to infinity") << "en_US"
                                           << "1.7976931348623159E+308" << overflow;
    QTest::newRow("huge exponent") << "en_US"
                                   << "1E+99999999999999999999" << overflow;
    // Four hundred nines is about 10^400, beyond the double range without any exponent.
    QTest::newRow("many digits") << "en_US" << QString(400, u'9') << overflow;
}

void TestNumberText::rejectsText()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(int, error);
    // If read returns instead of throwing, QFAIL ends the test and shows the value that was read.
    try {
        const double value = read(text, locale);
        QFAIL(qPrintable(QStringLiteral("read as %1").arg(value)));
    } catch (const ConversionError &e) {
        QCOMPARE(e.number(), error);
    }
}

void TestNumberText::writesNumbers_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("integer") << "en_US" << 212.0 << "212";
    QTest::newRow("decimal") << "en_US" << 98.6 << "98.6";
    // 100*5/9 is 55.55555555555556 as a double; kept to 15 significant digits it becomes
    // 55.5555555555556.
    QTest::newRow("rounded to 15 digits") << "en_US" << 100.0 * 5 / 9 << "55.5555555555556";
    QTest::newRow("negative") << "en_US" << -459.67 << "-459.67";
    QTest::newRow("zero") << "en_US" << 0.0 << "0";
    QTest::newRow("negative zero") << "en_US" << -0.0 << "0";
    QTest::newRow("no grouping") << "en_US" << 1234567.0 << "1234567";
    QTest::newRow("largest plain") << "en_US" << 999999999999999.0 << "999999999999999";
    // Rounded to 15 digits this becomes 1000000000000000, whose exponent of 15 forces the E form.
    QTest::newRow("rounds into exponent form") << "en_US" << 999999999999999.9 << "1E+15";
    QTest::newRow("1E+15") << "en_US" << 1e15 << "1E+15";
    QTest::newRow("1.8E+300") << "en_US" << 1.8e300 << "1.8E+300";
    QTest::newRow("smallest plain") << "en_US" << 0.0001 << "0.0001";
    QTest::newRow("1E-05") << "en_US" << 1e-5 << "1E-05";
    QTest::newRow("tiny negative") << "en_US" << -4.263256414560601e-14 << "-4.2632564145606E-14";
    // Rounded normally, DBL_MAX would print as 1.79769313486232E+308, which reads back as
    // overflow; the writer cuts it to ...231 instead.
    QTest::newRow("largest, cut to read back") << "en_US" << DBL_MAX << "1.79769313486231E+308";
    QTest::newRow("largest negative") << "en_US" << -DBL_MAX << "-1.79769313486231E+308";
    QTest::newRow("just below the cut")
        << "en_US" << 1.797693134862309e308 << "1.79769313486231E+308";
    // This value would round up to ...232 like DBL_MAX, so it gets the cut form too, while the
    // value in the row above rounds down to the same text normally.
    QTest::newRow("just above the cut")
        << "en_US" << 1.7976931348623155e308 << "1.79769313486231E+308";
    QTest::newRow("smallest subnormal") << "en_US" << DBL_TRUE_MIN << "4.94065645841247E-324";
    QTest::newRow("comma") << "de_DE" << 97.88 << "97,88";
    QTest::newRow("comma exponent") << "fr_FR" << -1.5e-7 << "-1,5E-07";
    QTest::newRow("Arabic separator, ASCII digits") << "ar_EG" << -36.6 << "-36\u066B6";
    QTest::newRow("Swedish writes E") << "sv_SE" << 1.5e20 << "1,5E+20";
    QTest::newRow("Hebrew plain minus") << "he_IL" << -40.0 << "-40";
    QTest::newRow("Persian") << "fa_IR" << 37.5 << "37\u066B5";
}

void TestNumberText::writesNumbers()
{
    QFETCH(QString, locale);
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(write(value, locale), expected);
}

void TestNumberText::writesLikePrintf()
{
    QRandomGenerator random(20261213);
    const NumberSymbols c;
    for (const double value : sampleValues(random, 20000)) {
        if (value == 0)
            continue; // printf writes "-0"; we write "0" for both zeros
        if (std::abs(value) > 1.79769313486231e308)
            continue; // printf rounds these beyond the range; see "largest" above
        QCOMPARE(QString::fromStdU16String(numberToText(value, c)), cFormat15G(value));
    }
    // Infinity has no written form, so the writer throws rather than return text.
    QVERIFY_THROWS_EXCEPTION(
        ConversionError, (void)numberToText(std::numeric_limits<double>::infinity(), c));
}

void TestNumberText::readsBackWhatItWritesInEveryLocale()
{
    const QList<QLocale> locales
        = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    // Requires more than 500 locales so the loop covers many different symbol sets.
    QVERIFY(locales.size() > 500);
    // One generator serves every locale, so after the 17 shared fixed values each locale gets
    // different random values.
    QRandomGenerator random(7);
    for (const QLocale &locale : locales) {
        const NumberSymbols symbols = numberSymbolsOf(locale);
        for (const double value : sampleValues(random, 300)) {
            const std::u16string text = numberToText(value, symbols);
            double back = 0;
            try {
                back = textToNumber(text, symbols);
            } catch (const ConversionError &e) {
                QFAIL(qPrintable(QStringLiteral("%1 cannot read back %2: %3")
                                     .arg(locale.name(), QString::fromStdU16String(text),
                                         QString::fromLatin1(e.description()))));
            }
            // The writer keeps 15 digits, so the read-back must equal exactly the 15-digit
            // rounding from the C library. The clamp in roundedTo15Digits makes DBL_MAX match the
            // cut text.
            if (back != roundedTo15Digits(value)) {
                QFAIL(qPrintable(QStringLiteral("%1 reads %2 back as %3")
                                     .arg(locale.name(), QString::fromStdU16String(text))
                                     .arg(back, 0, 'g', 17)));
            }
        }
    }
}

// The locale's own forms, as QLocale writes them: marked or typographic minus
// signs, native digits, its exponent symbol.
void TestNumberText::readsWhatEachLocaleWrites()
{
    const QList<QLocale> locales
        = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    const QList<double> values {-40.0, 36.6, -17.7777777777778, 1.5e-7, -1.8e300, 0.0};
    for (QLocale locale : locales) {
        // toString groups thousands by default, and the reader rejects group separators (see the
        // grouping rows), so grouping is turned off.
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        const NumberSymbols symbols = numberSymbolsOf(locale);
        for (const double value : values) {
            // Format 'g' at 15 digits yields the locale's own digits, minus sign and exponent
            // symbol, which the reader must accept.
            const QString text = locale.toString(value, 'g', 15);
            double back = 0;
            try {
                back = textToNumber(text.toStdU16String(), symbols);
            } catch (const ConversionError &) {
                QFAIL(qPrintable(
                    QStringLiteral("%1 cannot read its own %2").arg(locale.name(), text)));
            }
            // Each value has at most 15 significant digits, so the 15-digit text is exact in
            // decimal and must read back to the identical double.
            QCOMPARE(back, value);
        }
    }
}

QTEST_GUILESS_MAIN(TestNumberText)
#include "tst_numbertext.moc"
