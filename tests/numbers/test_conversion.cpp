// SPDX-License-Identifier: GPL-3.0-or-later
// One press of an arrow in the number core: the readings users know the
// answers to, and every way a press can fail, with the stage that failed.

#include "../common/knownanswers.h"
#include "../common/locales.h"
#include "../common/printers.h"
#include "conversion.h"
#include "formulas.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

using namespace zelmora;
using namespace zelmora::testing;

namespace {

// Each alias names the scale a reading is typed in, so c2f converts a Celsius reading to
// Fahrenheit and f2c the other way.
constexpr auto c2f = Scale::Celsius;
constexpr auto f2c = Scale::Fahrenheit;

// One press and everything it must give back: the text written, the error, and the stage that
// failed. A row that fails pairs an empty written text with a set failedStage, and a row that
// succeeds pairs ok with none.
struct ConversionRow {
    const char *name;
    Scale from;
    const NumberSymbols &symbols;
    std::u16string_view source;
    std::u16string_view written; // empty when the press fails
    ErrorNumber error;
    std::optional<ConversionStage> failedStage; // none when the press succeeds
};

// Short names, so that each row keeps to the table's columns; reading and formula are the two
// stages a press can fail at in these rows.
constexpr auto ok = ErrorNumber::None;
constexpr std::optional<ConversionStage> none;
constexpr std::optional<ConversionStage> reading = ConversionStage::Reading;
constexpr std::optional<ConversionStage> formula = ConversionStage::Formula;

// clang-format off
const ConversionRow rows[] = {
    // name                              from  symbols   source                written                   error                      stage
    {"shown value is not what is read",  c2f,  cLocale,  u"-17.7777777777778", u"-4.2632564145606E-14",  ok,                        none},
    {"blanks around",                    c2f,  cLocale,  u"  25  ",            u"77",                    ok,                        none},
    {"comma locale",                     c2f,  germany,  u"36,6",              u"97,88",                 ok,                        none},
    {"1E+300 in exponent form",          c2f,  cLocale,  u"1E+300",            u"1.8E+300",              ok,                        none},
    {"x87 rounding would differ",        c2f,  cLocale,  u"-20.806263",        u"-5.45127340000001",     ok,                        none},
    {"full-width, as typed in Japanese", c2f,  cLocale,  u"\uFF13\uFF17",      u"98.6",                  ok,                        none},
    {"Devanagari, as typed in Hindi",    f2c,  cLocale,  u"\u0967\u0966\u0966", u"37.7777777777778",     ok,                        none},
    {"Persian, in an Iranian locale",    c2f,  iran,     u"\u06F3\u06F6\u066B\u06F6", u"97\u066B88",     ok,                        none},
    {"empty",                            c2f,  cLocale,  u"",                  u"",                      ErrorNumber::TypeMismatch, reading},
    {"word",                             f2c,  cLocale,  u"abc",               u"",                      ErrorNumber::TypeMismatch, reading},
    {"overflow in the formula, C",       c2f,  cLocale,  u"1E+308",            u"",                      ErrorNumber::Overflow,     formula},
    {"overflow in the formula, F",       f2c,  cLocale,  u"-1E+308",           u"",                      ErrorNumber::Overflow,     formula},
    {"overflow in the text, C",          c2f,  cLocale,  u"1E+309",            u"",                      ErrorNumber::Overflow,     reading},
    {"overflow in the text, F",          f2c,  cLocale,  u"1E+309",            u"",                      ErrorNumber::Overflow,     reading},
    {"exponent of 2^31",                 c2f,  cLocale,  u"1E+2147483648",     u"",                      ErrorNumber::Overflow,     reading},
    {"exponent of 2^32",                 c2f,  cLocale,  u"1E4294967296",      u"",                      ErrorNumber::Overflow,     reading},
};
// clang-format on

TEST(ConvertReading, KnownAnswers)
{
    // Every known answer is read in the C locale and must succeed with its exact text, character
    // for character, not just a nearby value.
    for (const KnownAnswer &known : knownAnswers) {
        SCOPED_TRACE(known.name);
        const ConversionResult result = convertReading(known.reading, known.from, cLocale);
        EXPECT_EQ(result.error(), ok);
        EXPECT_EQ(result.text(), std::u16string(known.answer));
    }
}

TEST(ConvertReading, Rows)
{
    // Error, stage and text are checked together, so a failing press must also leave its text
    // empty, and a successful one must report no stage at all.
    for (const ConversionRow &row : rows) {
        SCOPED_TRACE(row.name);
        const ConversionResult result = convertReading(row.source, row.from, row.symbols);
        EXPECT_EQ(result.error(), row.error);
        // Both sides are optionals, so a success that still names a stage, or a failure that names
        // none, is caught here.
        EXPECT_EQ(result.failedStage(), row.failedStage);
        EXPECT_EQ(result.text(), std::u16string(row.written));
    }
}

// The overflow thresholds, worked out by hand: c * 9 rounds to infinity from
// 2^1024 - 2^970 on, so the largest Celsius reading that converts is the
// double just below 2^1024 / 9 = 0x1.c71c71c71c71c71c...p+1020; likewise
// 5 * (f - 32) and 2^1024 / 5 = 0x1.999999999999999...p+1021.
TEST(Formulas, OverflowAtTheThresholds)
{
    // Each pair of limits are neighbouring doubles, one unit in the last of their 13 hex digits
    // apart, so the check pins the threshold exactly: the first of a pair must convert and the
    // second must overflow.
    constexpr double largestCelsius = 0x1.c71c71c71c71bp+1020;
    constexpr double smallestOverflowingCelsius = 0x1.c71c71c71c71cp+1020;
    constexpr double largestFahrenheit = 0x1.9999999999999p+1021;
    constexpr double smallestOverflowingFahrenheit = 0x1.999999999999ap+1021;

    // The limits are magnitudes, so each is also tried negated; for Fahrenheit the subtraction of
    // 32 is far too small to move a value near 2^1021.
    for (const double sign : {1.0, -1.0}) {
        EXPECT_TRUE(celsiusToFahrenheit(sign * largestCelsius).ok());
        EXPECT_EQ(
            celsiusToFahrenheit(sign * smallestOverflowingCelsius).error, ErrorNumber::Overflow);
        EXPECT_TRUE(fahrenheitToCelsius(sign * largestFahrenheit).ok());
        EXPECT_EQ(
            fahrenheitToCelsius(sign * smallestOverflowingFahrenheit).error, ErrorNumber::Overflow);
    }
    // DBL_MAX lies well past both limits, so the largest reading overflows either way; Fahrenheit
    // is checked at -DBL_MAX, where subtracting 32 keeps the value at the bottom of the range.
    EXPECT_EQ(celsiusToFahrenheit(DBL_MAX).error, ErrorNumber::Overflow);
    EXPECT_EQ(fahrenheitToCelsius(-DBL_MAX).error, ErrorNumber::Overflow);
}

} // namespace
