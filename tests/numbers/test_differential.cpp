// SPDX-License-Identifier: GPL-3.0-or-later
// The number core checked against independent references on many values:
// quadruple precision for the formulas, the C library's printf and strtod for
// the text conversions (where the C library is glibc), and round trips
// through both arrows everywhere. The seed is fixed and printed;
// ZELMORA_DIFF_SCALE multiplies the counts for a long run.
//
// Where a reference is missing on a target (no __float128 on ARM, no glibc on
// Windows), the cross run compares that target's answers for the same inputs
// with the amd64 build's, byte for byte (numbers_answers).

#include "../common/locales.h"
#include "../common/numberreferences.h"
#include "../common/printers.h"
#include "conversion.h"
#include "formulas.h"
#include "numbertext.h"
#include "samples.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

using namespace zelmora;
using namespace zelmora::testing;

namespace {

constexpr std::uint64_t seed = 0x5EED2026;

int scale()
{
    const char *text = std::getenv("ZELMORA_DIFF_SCALE");
    const int value = text != nullptr ? std::atoi(text) : 0;
    return value > 0 ? value : 1;
}

std::string show(double value)
{
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    return buffer;
}

bool sameDouble(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

class Differential : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        std::printf("seed %llx, scale %d (set ZELMORA_DIFF_SCALE for more)\n",
            static_cast<unsigned long long>(seed), scale());
    }
};

#if defined(__SIZEOF_FLOAT128__)

using Quad = __float128;

std::optional<double> valueOf(const NumberResult &result)
{
    if (!result.ok())
        return std::nullopt;
    return result.value;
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

bool same(const std::optional<double> &a, const std::optional<double> &b)
{
    return a.has_value() == b.has_value() && (!a || sameDouble(*a, *b));
}

TEST_F(Differential, FormulasMatchQuadruplePrecision)
{
    Random random(seed);
    ValueSource values(random);
    const int count = 300'000 * scale();
    int overflows = 0;
    for (int i = 0; i < count; ++i) {
        const double value = values.next();
        const auto f = valueOf(celsiusToFahrenheit(value));
        ASSERT_TRUE(same(f, referenceCelsiusToFahrenheit(value))) << "C to F of " << show(value);
        const auto c = valueOf(fahrenheitToCelsius(value));
        ASSERT_TRUE(same(c, referenceFahrenheitToCelsius(value))) << "F to C of " << show(value);
        overflows += !f + !c;
    }
    // Both sides of the thresholds were visited.
    EXPECT_GT(overflows, count / 20);
    EXPECT_LT(overflows, count);
}

#else

TEST_F(Differential, FormulasMatchQuadruplePrecision)
{
    GTEST_SKIP() << "no quadruple precision on this target: its answers are compared with amd64's";
}

#endif

#if ZELMORA_HAS_C_LIBRARY_REFERENCE

TEST_F(Differential, WritingMatchesPrintf)
{
    Random random(seed + 1);
    ValueSource values(random);
    const int count = 300'000 * scale();
    for (int i = 0; i < count; ++i) {
        const double value = values.next();
        if (value == 0 || std::abs(value) > largestWrittenNumber)
            continue; // "0" for both zeros, and the cut at the top of the range
        std::string expected = printf15G(value);
        const std::u16string c = numberToText(value, cLocale);
        ASSERT_EQ(std::string(c.begin(), c.end()), expected);
        std::ranges::replace(expected, '.', ',');
        const std::u16string comma = numberToText(value, germany);
        ASSERT_EQ(std::string(comma.begin(), comma.end()), expected);
    }
}

enum class Outcome { Value, TypeMismatch, Overflow };

// strtod in the "C" locale; a text is a number when strtod takes all of it
// but trailing blanks, and it is not hexadecimal.
std::pair<Outcome, double> referenceRead(const std::string &text)
{
    const StrtodResult read = strtodC(text);
    const char *end = read.end;
    while (*end == ' ' || *end == '\t')
        ++end;
    if (end == text.c_str() || *end != '\0' || text.find_first_of("xX") != std::string::npos)
        return {Outcome::TypeMismatch, 0};
    if (read.overflow)
        return {Outcome::Overflow, 0};
    return {Outcome::Value, read.value};
}

std::pair<Outcome, double> programRead(const std::u16string &text, const NumberSymbols &symbols)
{
    const NumberResult read = textToNumber(text, symbols);
    switch (read.error) {
    case ErrorNumber::None:
        return {Outcome::Value, read.value};
    case ErrorNumber::Overflow:
        return {Outcome::Overflow, 0};
    default:
        return {Outcome::TypeMismatch, 0};
    }
}

// Random decimals in the forms people type and paste (other scripts,
// full-width forms, invisible characters) in several locales.
TEST_F(Differential, ReadingMatchesStrtod)
{
    Random random(seed + 2);
    const NumberSymbols *const locales[] = {&cLocale, &germany, &sweden, &egypt, &iran, &israel};
    const int count = 200'000 * scale();
    int mismatches = 0;
    int overflows = 0;
    for (int i = 0; i < count; ++i) {
        const std::string text = randomDecimal(random);
        const NumberSymbols &symbols = *locales[static_cast<std::size_t>(i) % std::size(locales)];
        // A junk ',' means something else where it is the decimal separator.
        if (symbols.decimalPoint != u"." && text.find(',') != std::string::npos)
            continue;
        const auto [expectedOutcome, expectedValue] = referenceRead(text);
        const auto [outcome, value] = programRead(inReadingForm(text, symbols, random), symbols);
        ASSERT_EQ(outcome, expectedOutcome) << text;
        ASSERT_TRUE(sameDouble(value, expectedValue))
            << text << " read as " << show(value) << ", not " << show(expectedValue);
        mismatches += outcome == Outcome::TypeMismatch;
        overflows += outcome == Outcome::Overflow;
    }
    EXPECT_GT(mismatches, 0);
    EXPECT_GT(overflows, 0);
}

#else

TEST_F(Differential, WritingMatchesPrintf)
{
    GTEST_SKIP() << "the C library is not glibc: its answers are compared with amd64's";
}

TEST_F(Differential, ReadingMatchesStrtod)
{
    GTEST_SKIP() << "the C library is not glibc: its answers are compared with amd64's";
}

#endif

// The walk takes a unit below U+00AD as it is, in one look, and steps off
// that path to decode anything else: the same random decimals read with a
// zero-width space in front (which the walk decodes, then skips) give the
// same answer, bit for bit. Needs no reference, so it runs on every target.
TEST_F(Differential, FastPathAndDecodingAgree)
{
    Random random(seed + 4);
    const NumberSymbols *const locales[] = {&cLocale, &germany, &sweden, &israel};
    const int count = 100'000 * scale();
    for (int i = 0; i < count; ++i) {
        const std::string text = randomDecimal(random);
        const std::u16string ascii(text.begin(), text.end());
        for (const NumberSymbols *symbols : locales) {
            const NumberResult walked = textToNumber(ascii, *symbols);
            const NumberResult decoded = textToNumber(u"\u200B" + ascii, *symbols);
            ASSERT_EQ(decoded.error, walked.error) << text;
            ASSERT_EQ(std::bit_cast<std::uint64_t>(decoded.value),
                std::bit_cast<std::uint64_t>(walked.value))
                << text;
        }
    }
}

// One unit in the 15th significant digit of a value.
double unitIn15thDigit(double value)
{
    return std::pow(10.0, std::floor(std::log10(std::abs(value))) - 14);
}

// > then <: the Celsius reading comes back to its 15-digit value, off by no
// more than the Fahrenheit text's own rounding carries back through 5/9.
TEST_F(Differential, RoundTripThroughBothArrows)
{
    Random random(seed + 3);
    ValueSource values(random);
    const NumberSymbols *const locales[] = {&cLocale, &germany, &sweden, &egypt, &iran, &israel};
    const int count = 100'000 * scale();
    int checked = 0;
    for (int i = 0; i < count; ++i) {
        const double value = values.next();
        if (value == 0 || std::abs(value) >= DBL_MAX / 10)
            continue;
        const NumberSymbols &symbols = *locales[static_cast<std::size_t>(i) % std::size(locales)];
        const std::u16string celsius = numberToText(value, symbols);
        const ConversionResult fahrenheit = convertReading(celsius, Scale::Celsius, symbols);
        ASSERT_TRUE(fahrenheit.ok()) << show(value);
        const ConversionResult back = convertReading(fahrenheit.text(), Scale::Fahrenheit, symbols);
        ASSERT_TRUE(back.ok()) << show(value);

        const double start = textToNumber(celsius, symbols).value;
        const double f = textToNumber(fahrenheit.text(), symbols).value;
        const double end = textToNumber(back.text(), symbols).value;
        // Half a unit of each text's last digit, and a few roundings of each
        // double step on top.
        const double allowed
            = 5.0 / 9.0 * (0.5 * unitIn15thDigit(f) + 4 * std::abs(f) * DBL_EPSILON)
            + 0.5 * unitIn15thDigit(start) + 4 * std::abs(start) * DBL_EPSILON + 2 * DBL_TRUE_MIN;
        ASSERT_LE(std::abs(end - start), allowed) << show(value);
        // Where the Fahrenheit text has no coarser last digit than the
        // Celsius one, that is within one unit in the 15th digit.
        if (unitIn15thDigit(f) <= unitIn15thDigit(start) && std::abs(start) >= DBL_MIN) {
            ASSERT_LE(std::abs(end - start), unitIn15thDigit(start) * (1 + 1e-9)) << show(value);
        }
        ++checked;
    }
    EXPECT_GT(checked, count / 2);
}

} // namespace
