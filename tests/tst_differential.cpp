// The number core checked against independent references on many values:
// quadruple precision for the formulas, the C library's printf and strtod for
// the text conversions. The seed is fixed and printed; ZELMORA_DIFF_SCALE
// multiplies the counts for a long run.

#include "conversionerror.h"
#include "formulas.h"
#include "localesymbols.h"
#include "numbertext.h"
#include "reading.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QTest>

#include <bit>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <locale.h> // NOLINT(modernize-deprecated-headers): newlocale, uselocale
#include <optional>
#include <string>

using namespace zelmora;

namespace {

using Quad = __float128;

constexpr quint64 seed = 0x5EED2026;

int scale()
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue("ZELMORA_DIFF_SCALE", &ok);
    return ok && value > 0 ? value : 1;
}

// Each step rounded once from an exact or long enough quadruple result: the
// products are exact, the quotients by 5 and 9 have repeating binary digits
// that can never sit on a halfway point, and a sum is exact unless one term is
// too small to matter. So the conversion to double is the correctly rounded
// step, and infinity there is exactly where the step overflows.
std::optional<double> step(Quad exact)
{
    const auto rounded = static_cast<double>(exact);
    if (std::isinf(rounded))
        return std::nullopt;
    return rounded;
}

std::optional<double> referenceCelsiusToFahrenheit(double c)
{
    const auto product = step(Quad(c) * 9);
    if (!product)
        return std::nullopt;
    const auto quotient = step(Quad(*product) / 5);
    if (!quotient)
        return std::nullopt;
    return step(32 + Quad(*quotient));
}

std::optional<double> referenceFahrenheitToCelsius(double f)
{
    const auto difference = step(Quad(f) - 32);
    if (!difference)
        return std::nullopt;
    const auto product = step(5 * Quad(*difference));
    if (!product)
        return std::nullopt;
    return step(Quad(*product) / 9);
}

std::optional<double> orOverflow(const std::function<double()> &conversion)
{
    try {
        return conversion();
    } catch (const ConversionError &error) {
        if (error.errorNumber() != ErrorNumber::Overflow)
            throw;
        return std::nullopt;
    }
}

bool sameDouble(double a, double b)
{
    return std::bit_cast<quint64>(a) == std::bit_cast<quint64>(b);
}

QString show(double value)
{
    return QString::number(value, 'g', 17);
}

locale_t cLocale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    return c;
}

// Everything where the formulas could go wrong: the whole range, the
// thresholds of overflow, subnormals, zeros, whole numbers and readings with
// one or two decimals.
class ValueSource {
public:
    explicit ValueSource(QRandomGenerator &random) : m_random(random) { }

    double next()
    {
        switch (m_random.bounded(10)) {
        case 8:
        case 9:
            return nearRoundingTie();
        case 0:
        case 1: {
            double value;
            do {
                value = std::bit_cast<double>(m_random.generate64());
            } while (!std::isfinite(value));
            return value;
        }
        case 2:
            return nearThreshold();
        case 3: // subnormal
            return std::bit_cast<double>(m_random.generate64() & 0x800F'FFFF'FFFF'FFFFull);
        case 4:
            return m_random.bounded(2) ? 0.0 : -0.0;
        case 5:
            return static_cast<double>(
                static_cast<qint64>(m_random.generate64()) >> m_random.bounded(64));
        case 6:
            return static_cast<double>(static_cast<int>(m_random.bounded(2'000'000)) - 1'000'000)
                / 10;
        default:
            return static_cast<double>(static_cast<int>(m_random.bounded(2'000'000)) - 1'000'000)
                / 100;
        }
    }

private:
    // 15 digits and a 5 (and maybe more), or a run of nines: where rounding
    // to 15 digits is closest to a tie or carries into a new digit.
    double nearRoundingTie()
    {
        std::string text = m_random.bounded(2) ? "-" : "";
        const bool nines = m_random.bounded(4) == 0;
        for (int i = 0; i < 15; ++i)
            text += nines ? '9'
                          : static_cast<char>(
                              '0' + (i == 0 ? 1 + m_random.bounded(9) : m_random.bounded(10)));
        text += nines ? static_cast<char>('5' + m_random.bounded(5)) : '5';
        if (m_random.bounded(2))
            text += static_cast<char>('0' + m_random.bounded(10));
        text += 'e' + std::to_string(m_random.bounded(600) - 300);
        const locale_t previous = uselocale(cLocale());
        const double value = std::strtod(text.c_str(), nullptr);
        uselocale(previous);
        return value;
    }

    double nearThreshold()
    {
        static const double thresholds[]
            = {DBL_MAX / 9, DBL_MAX / 5 + 32, DBL_MAX / 5 - 32, DBL_MAX, DBL_MAX * 5 / 9, DBL_MIN};
        double value = thresholds[m_random.bounded(int(std::size(thresholds)))];
        for (int steps = m_random.bounded(8); steps > 0; --steps)
            value = std::nextafter(value, m_random.bounded(2) ? HUGE_VAL : 0.0);
        return m_random.bounded(2) ? value : -value;
    }

    QRandomGenerator &m_random;
};

// A random decimal in the C locale's form, sometimes broken on purpose.
std::string randomDecimal(QRandomGenerator &random)
{
    std::string text;
    const auto blanks = [&] {
        for (int n = random.bounded(3); n > 0; --n)
            text += random.bounded(2) ? ' ' : '\t';
    };
    const auto sign = [&] {
        static const char *const signs[] = {"-", "+", "", ""};
        text += signs[random.bounded(4)];
    };
    const auto digits = [&](int count) {
        for (int i = 0; i < count; ++i)
            text += static_cast<char>('0' + random.bounded(10));
    };
    blanks();
    sign();
    const int count = 1 + random.bounded(40);
    const int point = random.bounded(count + 2) - 1; // -1: no point
    if (random.bounded(4) == 0)
        text += std::string(static_cast<std::size_t>(random.bounded(30)), '0');
    if (point < 0) {
        digits(count);
    } else {
        digits(point);
        text += '.';
        digits(count - point);
    }
    if (random.bounded(3) != 0) {
        text += random.bounded(2) ? 'E' : 'e';
        sign();
        text += std::to_string(random.bounded(401));
    }
    blanks();
    if (random.bounded(20) == 0) {
        static const char junk[] = {'x', ',', '.', ' ', 'E', '-', 'a'};
        const auto at = static_cast<std::size_t>(random.bounded(static_cast<int>(text.size()) + 1));
        text.insert(at, 1, junk[random.bounded(int(sizeof junk))]);
    }
    return text;
}

enum class Outcome { Value, TypeMismatch, Overflow };

// glibc's strtod in the "C" locale, correctly rounded; a text is a number
// when strtod takes all of it but trailing blanks.
std::pair<Outcome, double> referenceRead(const std::string &text)
{
    const locale_t previous = uselocale(cLocale());
    errno = 0;
    char *end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    const int error = errno;
    uselocale(previous);
    while (*end == ' ' || *end == '\t')
        ++end;
    // strtod also takes hexadecimal; a degree reading is decimal only.
    if (end == text.c_str() || *end != '\0' || text.find_first_of("xX") != std::string::npos)
        return {Outcome::TypeMismatch, 0};
    if (error == ERANGE && std::isinf(value))
        return {Outcome::Overflow, 0};
    return {Outcome::Value, value};
}

std::pair<Outcome, double> programRead(const std::u16string &text, const NumberSymbols &symbols)
{
    try {
        return {Outcome::Value, textToNumber(text, symbols)};
    } catch (const ConversionError &error) {
        return {error.errorNumber() == ErrorNumber::Overflow ? Outcome::Overflow
                                                             : Outcome::TypeMismatch,
            0};
    }
}

// The C-locale text in a locale's form: its decimal separator and digits.
std::u16string inLocaleForm(const std::string &text, const NumberSymbols &symbols)
{
    std::u16string localised;
    for (const char c : text) {
        if (c == '.') {
            localised += symbols.decimalPoint;
        } else if (c >= '0' && c <= '9' && symbols.zeroDigit <= 0xFFFF) {
            localised += static_cast<char16_t>(symbols.zeroDigit + static_cast<char32_t>(c - '0'));
        } else {
            localised += static_cast<char16_t>(c);
        }
    }
    return localised;
}

double roundedTo15Digits(double value)
{
    return textToNumber(numberToText(value, NumberSymbols {}), NumberSymbols {});
}

// One unit in the 15th significant digit of a value.
double unitIn15thDigit(double value)
{
    return std::pow(10.0, std::floor(std::log10(std::abs(value))) - 14);
}

} // namespace

class TestDifferential : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void formulasMatchQuadruplePrecision();
    void writingMatchesPrintf();
    void readingMatchesStrtod();
    void roundTripThroughBothArrows();
};

void TestDifferential::initTestCase()
{
    qInfo("seed %llx, scale %d (set ZELMORA_DIFF_SCALE for more)",
        static_cast<unsigned long long>(seed), scale());
}

void TestDifferential::formulasMatchQuadruplePrecision()
{
    QRandomGenerator random(seed);
    ValueSource values(random);
    const int count = 300'000 * scale();
    int overflows = 0;
    for (int i = 0; i < count; ++i) {
        const double value = values.next();
        const auto f = orOverflow([&] { return celsiusToFahrenheit(value); });
        const auto expectedF = referenceCelsiusToFahrenheit(value);
        QVERIFY2(f.has_value() == expectedF.has_value() && (!f || sameDouble(*f, *expectedF)),
            qPrintable("C to F of " + show(value)));
        const auto c = orOverflow([&] { return fahrenheitToCelsius(value); });
        const auto expectedC = referenceFahrenheitToCelsius(value);
        QVERIFY2(c.has_value() == expectedC.has_value() && (!c || sameDouble(*c, *expectedC)),
            qPrintable("F to C of " + show(value)));
        overflows += !f + !c;
    }
    // Both sides of the thresholds were visited.
    QVERIFY(overflows > count / 20);
    QVERIFY(overflows < count);
}

void TestDifferential::writingMatchesPrintf()
{
    QRandomGenerator random(seed + 1);
    ValueSource values(random);
    const NumberSymbols comma = numberSymbolsOf(QLocale(QLocale::German, QLocale::Germany));
    const int count = 300'000 * scale();
    for (int i = 0; i < count; ++i) {
        const double value = values.next();
        if (value == 0 || std::abs(value) > 1.79769313486231e308)
            continue; // "0" for both zeros, and the cut at the top: see tst_numbertext
        char buffer[64];
        const locale_t previous = uselocale(cLocale());
        std::snprintf(buffer, sizeof buffer, "%.15G", value);
        uselocale(previous);
        QString expected = QString::fromLatin1(buffer);
        QCOMPARE(QString::fromStdU16String(numberToText(value, NumberSymbols {})), expected);
        QCOMPARE(
            QString::fromStdU16String(numberToText(value, comma)), expected.replace(u'.', u','));
    }
}

void TestDifferential::readingMatchesStrtod()
{
    QRandomGenerator random(seed + 2);
    const QList<NumberSymbols> locales {
        NumberSymbols {},
        numberSymbolsOf(QLocale(QLocale::German, QLocale::Germany)),
        numberSymbolsOf(QLocale(QLocale::Arabic, QLocale::Egypt)),
        numberSymbolsOf(QLocale(QLocale::Persian, QLocale::Iran)),
    };
    const int count = 200'000 * scale();
    int mismatches = 0;
    int overflows = 0;
    for (int i = 0; i < count; ++i) {
        const std::string text = randomDecimal(random);
        const NumberSymbols &symbols = locales[i % locales.size()];
        // A junk '.' or ',' would mean something else once localised.
        if (&symbols != &locales[0] && text.find(',') != std::string::npos)
            continue;
        const auto [expectedOutcome, expectedValue] = referenceRead(text);
        const auto [outcome, value] = programRead(inLocaleForm(text, symbols), symbols);
        QVERIFY2(outcome == expectedOutcome, text.c_str());
        QVERIFY2(sameDouble(value, expectedValue),
            qPrintable(QString::fromStdString(text) + " read as " + show(value) + ", not "
                + show(expectedValue)));
        mismatches += outcome == Outcome::TypeMismatch;
        overflows += outcome == Outcome::Overflow;
    }
    QVERIFY(mismatches > 0);
    QVERIFY(overflows > 0);
}

// > then <: the Celsius reading comes back to its 15-digit value, off by no
// more than the Fahrenheit text's own rounding carries back through 5/9.
void TestDifferential::roundTripThroughBothArrows()
{
    QRandomGenerator random(seed + 3);
    ValueSource values(random);
    const QList<QLocale> locales
        = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    const int count = 100'000 * scale();
    int checked = 0;
    for (int i = 0; i < count; ++i) {
        const double value = values.next();
        if (value == 0 || std::abs(value) >= DBL_MAX / 10)
            continue;
        const NumberSymbols symbols = numberSymbolsOf(locales[i % locales.size()]);
        const std::u16string celsius = numberToText(value, symbols);
        const std::u16string fahrenheit = convertReading(celsius, Scale::Celsius, symbols);
        const std::u16string back = convertReading(fahrenheit, Scale::Fahrenheit, symbols);

        const double start = roundedTo15Digits(value);
        const double f = textToNumber(fahrenheit, symbols);
        const double end = textToNumber(back, symbols);
        // Half a unit of each text's last digit, and a few roundings of each
        // double step on top.
        const double allowed
            = 5.0 / 9.0 * (0.5 * unitIn15thDigit(f) + 4 * std::abs(f) * DBL_EPSILON)
            + 0.5 * unitIn15thDigit(start) + 4 * std::abs(start) * DBL_EPSILON + 2 * DBL_TRUE_MIN;
        QVERIFY2(std::abs(end - start) <= allowed,
            qPrintable(QString::fromStdU16String(celsius) + " came back as "
                + QString::fromStdU16String(back)));
        // Where the Fahrenheit text has no coarser last digit than the
        // Celsius one, that is within one unit in the 15th digit.
        if (unitIn15thDigit(f) <= unitIn15thDigit(start) && std::abs(start) >= DBL_MIN)
            QVERIFY(std::abs(end - start) <= unitIn15thDigit(start) * (1 + 1e-9));
        ++checked;
    }
    QVERIFY(checked > count / 2);
}

QTEST_GUILESS_MAIN(TestDifferential)
#include "tst_differential.moc"
