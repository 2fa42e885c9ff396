// SPDX-License-Identifier: GPL-3.0-or-later
// Text to number and number to text, row by row: the forms people type and
// paste in several locales, what is refused and why, and how values are
// written.

#include "../common/numberreferences.h"
#include "locales.h"
#include "numbertext.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

using namespace zelmora;
using namespace zelmora::testing;

namespace {

constexpr ErrorNumber ok = ErrorNumber::None;
constexpr ErrorNumber mismatch = ErrorNumber::TypeMismatch;
constexpr ErrorNumber overflow = ErrorNumber::Overflow;

struct ReadRow {
    const char *name;
    const NumberSymbols &symbols;
    std::u16string_view text;
    double value; // when error is ok
    ErrorNumber error;
};

// clang-format off
const ReadRow readRows[] = {
    // name                                     symbols    text                                          value                   error
    {"integer",                                 cLocale,  u"37",                                         37,                     ok},
    {"decimal",                                 cLocale,  u"36.6",                                       36.6,                   ok},
    {"negative",                                cLocale,  u"-273.15",                                    -273.15,                ok},
    {"plus sign",                               cLocale,  u"+5",                                         5,                      ok},
    {"blanks around",                           cLocale,  u"  25  ",                                     25,                     ok},
    {"tab and no-break space around",           cLocale,  u"\t25\u00A0",                                 25,                     ok},
    {"ideographic space around",                cLocale,  u"\u300025\u3000",                             25,                     ok},
    {"leading point",                           cLocale,  u".5",                                         0.5,                    ok},
    {"trailing point",                          cLocale,  u"5.",                                         5,                      ok},
    {"leading zeros",                           cLocale,  u"0007.50",                                    7.5,                    ok},
    {"exponent",                                cLocale,  u"1E+300",                                     1e300,                  ok},
    {"lower-case exponent",                     cLocale,  u"2.5e-3",                                     0.0025,                 ok},
    {"exponent without sign",                   cLocale,  u"1E5",                                        1e5,                    ok},
    {"what the writer gives",                   cLocale,  u"-4.2632564145606E-14",                       -4.2632564145606e-14,   ok},
    {"largest double",                          cLocale,  u"1.7976931348623157E+308",                    DBL_MAX,                ok},
    {"smallest subnormal",                      cLocale,  u"4.9406564584124654E-324",                    DBL_TRUE_MIN,           ok},
    {"below half the smallest subnormal",       cLocale,  u"2E-324",                                     0,                      ok},
    {"underflow is zero",                       cLocale,  u"1E-400",                                     0,                      ok},
    {"negative underflow is negative zero",     cLocale,  u"-1E-400",                                    -0.0,                   ok},
    {"zero with a huge exponent",               cLocale,  u"0E+99999",                                   0,                      ok},
    {"exponent beyond 32 bits",                 cLocale,  u"1E-2147483649",                              0,                      ok},
    {"exponent beyond 64 bits",                 cLocale,  u"1E-99999999999999999999",                    0,                      ok},
    {"exponent of 2^64, leading zeros",         cLocale,  u"1E-00018446744073709551616",                 0,                      ok},
    // 2^53 + 1 lies halfway between two doubles: the tie goes to the even one.
    {"halfway rounds to even",                  cLocale,  u"9007199254740993",                           9007199254740992.0,     ok},
    {"just above halfway",                      cLocale,  u"9007199254740993.00000000000000000001",      9007199254740994.0,     ok},
    {"20 digits, past the quick path",          cLocale,  u"12345678901234567890",                       12345678901234567890.0, ok},
    {"U+2212 minus",                            cLocale,  u"\u221240",                                   -40,                    ok},
    {"comma locale",                            germany,  u"36,6",                                       36.6,                   ok},
    {"comma locale exponent",                   germany,  u"1,8E+300",                                   1.8e300,                ok},
    {"Swedish minus",                           sweden,   u"\u221240,5",                                 -40.5,                  ok},
    {"Swedish exponent symbol",                 sweden,   u"1,5\u00D710^\u22125",                        1.5e-5,                 ok},
    {"Hebrew marked minus",                     israel,   u"\u200E-40.5",                                -40.5,                  ok},
    {"Arabic digits",                           egypt,    u"\u061C-\u0663\u0666\u066B\u0666",           -36.6,                  ok},
    {"Arabic separator, ASCII digits",          egypt,    u"-36\u066B6",                                 -36.6,                  ok},
    {"Persian digits",                          iran,     u"\u200E\u2212\u06F3\u06F7",                   -37,                    ok},
    {"Persian exponent symbol",                 iran,     u"\u06F1\u066B\u06F5\u00D7\u06F1\u06F0^\u200E\u2212\u06F0\u06F7", 1.5e-7, ok},
    {"Adlam digits, outside the BMP",           cLocale,  u"\U0001E953\U0001E957",                       37,                     ok},
    // Typed with an East Asian input method in full-width mode.
    {"full-width digits",                       cLocale,  u"\uFF13\uFF17",                               37,                     ok},
    {"full-width minus and point",              cLocale,  u"\uFF0D\uFF13\uFF16\uFF0E\uFF16",             -36.6,                  ok},
    {"full-width plus and exponent",            cLocale,  u"\uFF0B\uFF11\uFF25\uFF0B\uFF13",             1000,                   ok},
    {"full-width lower-case exponent",          cLocale,  u"\uFF12\uFF45\uFF0D\uFF11",                   0.2,                    ok},
    {"full-width comma in a comma locale",      germany,  u"\uFF13\uFF16\uFF0C\uFF16",                   36.6,                   ok},
    {"Devanagari digits",                       cLocale,  u"\u0969\u096D.\u096B",                        37.5,                   ok},
    {"Bengali digits",                          cLocale,  u"-\u09E7\u09E6\u09E6",                        -100,                   ok},
    {"Thai digits",                             cLocale,  u"\u0E53\u0E57",                               37,                     ok},
    {"Persian digits in an English locale",     cLocale,  u"\u06F3\u06F7.\u06F5",                        37.5,                   ok},
    // Pasted from a web page or a PDF.
    {"zero-width space around",                 cLocale,  u"\u200B37\u200B",                             37,                     ok},
    {"zero-width joiners inside",               cLocale,  u"3\u200D7\u200C.5",                           37.5,                   ok},
    {"word joiner after the sign",              cLocale,  u"-\u206040",                                  -40,                    ok},
    {"byte order mark first",                   cLocale,  u"\uFEFF98.6",                                 98.6,                   ok},
    {"soft hyphen inside",                      cLocale,  u"1\u00AD000",                                 1000,                   ok},
    {"invisible inside the exponent marker",    sweden,   u"1\u00D7\u200B10^3",                          1000,                   ok},

    {"empty",                                   cLocale,  u"",                                           0,                      mismatch},
    {"blanks only",                             cLocale,  u"   ",                                        0,                      mismatch},
    {"invisibles only",                         cLocale,  u"\u200B\uFEFF",                               0,                      mismatch},
    {"only marks",                              israel,   u"\u200E\u200F",                               0,                      mismatch},
    {"word",                                    cLocale,  u"abc",                                        0,                      mismatch},
    {"trailing letters",                        cLocale,  u"12abc",                                      0,                      mismatch},
    {"hexadecimal",                             cLocale,  u"0x10",                                       0,                      mismatch},
    {"inf",                                     cLocale,  u"inf",                                        0,                      mismatch},
    {"nan",                                     cLocale,  u"nan",                                        0,                      mismatch},
    {"Infinity",                                cLocale,  u"Infinity",                                   0,                      mismatch},
    {"sign only",                               cLocale,  u"-",                                          0,                      mismatch},
    {"point only",                              cLocale,  u".",                                          0,                      mismatch},
    {"two signs",                               cLocale,  u"+-1",                                        0,                      mismatch},
    {"two points",                              cLocale,  u"1.2.3",                                      0,                      mismatch},
    {"exponent without digits",                 cLocale,  u"1E",                                         0,                      mismatch},
    {"exponent alone",                          cLocale,  u"E5",                                         0,                      mismatch},
    {"blank inside",                            cLocale,  u"1 000",                                      0,                      mismatch},
    {"grouping",                                cLocale,  u"1,000",                                      0,                      mismatch},
    {"full stop in a comma locale",             germany,  u"36.6",                                       0,                      mismatch},
    {"full-width stop in a comma locale",       germany,  u"36\uFF0E6",                                  0,                      mismatch},
    {"French grouping",                         germany,  u"1\u202F000",                                 0,                      mismatch},
    {"lone surrogate",                          cLocale,  u"\xD800" u"1",                                0,                      mismatch},
    {"ASCII and Arabic-Indic digits mixed",     egypt,    u"3\u0667",                                    0,                      mismatch},
    {"full-width and ASCII digits mixed",       cLocale,  u"\uFF133",                                    0,                      mismatch},
    {"mixed scripts across the point",          cLocale,  u"37.\u0665",                                  0,                      mismatch},
    {"mixed scripts in the exponent",           cLocale,  u"1E\uFF13",                                   0,                      mismatch},
    {"a digit-like letter (superscript two)",   cLocale,  u"\u00B2",                                     0,                      mismatch},
    {"beyond the range",                        cLocale,  u"1E+309",                                     0,                      overflow},
    {"beyond the range, negative",              cLocale,  u"-1E+309",                                    0,                      overflow},
    {"rounds up to infinity",                   cLocale,  u"1.7976931348623159E+308",                    0,                      overflow},
    {"exponent of 2^31",                        cLocale,  u"1E+2147483648",                              0,                      overflow},
    {"exponent of 2^32",                        cLocale,  u"1E4294967296",                               0,                      overflow},
    {"exponent of 2^63",                        cLocale,  u"1E9223372036854775808",                      0,                      overflow},
    {"exponent beyond 64 bits",                 cLocale,  u"1E+99999999999999999999",                    0,                      overflow},
    {"full-width digits beyond the range",      cLocale,  u"\uFF11\uFF25\uFF13\uFF11\uFF10",             0,                      overflow},
};
// clang-format on

TEST(TextToNumber, Rows)
{
    for (const ReadRow &row : readRows) {
        SCOPED_TRACE(row.name);
        const NumberResult read = textToNumber(row.text, row.symbols);
        EXPECT_EQ(read.error, row.error);
        if (row.error == ok) {
            EXPECT_EQ(read.value, row.value);
            EXPECT_EQ(std::signbit(read.value), std::signbit(row.value));
        }
    }
}

std::u16string repeated(std::size_t count, char16_t c)
{
    return {count, c, std::allocator<char16_t> {}};
}

// Texts far longer than the field lets a user type: digit positions and
// exponents still add up exactly, however many there are.
TEST(TextToNumber, VeryLongReadings)
{
    struct LongRow {
        const char *name;
        std::u16string text;
        double value;
        ErrorNumber error;
    };
    const LongRow rows[] = {
        {"900 digits", repeated(900, u'1') + u"E-850", 1.1111111111111111e49, ok},
        {"a million leading zeros", u"0." + repeated(1'000'001, u'0') + u"1E+1000002", 1, ok},
        {"a million whole digits", u"1" + repeated(1'000'001, u'0') + u"E-1000001", 1, ok},
        {"50,000 nines", repeated(50'000, u'9') + u"E-49999", 10, ok},
        {"50,000 full-width digits",
            repeated(50'000, u'\uFF11') + u"\uFF25-\uFF15\uFF10\uFF10\uFF10\uFF10", 1.0 / 9, ok},
        {"a sticky digit after 40,000 zeros", u"1." + repeated(40'000, u'0') + u"1", 1, ok},
        {"400 nines", repeated(400, u'9'), 0, overflow},
        {"a 40,000-digit exponent", u"1E" + repeated(40'000, u'9'), 0, overflow},
        {"a 40,000-digit negative exponent", u"1E-" + repeated(40'000, u'9'), 0, ok},
    };
    for (const LongRow &row : rows) {
        SCOPED_TRACE(row.name);
        const NumberResult read = textToNumber(row.text, cLocale);
        EXPECT_EQ(read.error, row.error);
        if (row.error == ok) {
            EXPECT_EQ(read.value, row.value);
        }
    }
}

// Halfway between 1 and the next double, written with 40,000 digits: only a
// nonzero digit at the very end decides that it rounds up.
TEST(TextToNumber, TieDecidedByTheLastOfManyDigits)
{
    const std::u16string half = u"1.00000000000000011102230246251565404236316680908203125";
    EXPECT_EQ(textToNumber(half, cLocale).value, 1.0);
    EXPECT_EQ(textToNumber(half + repeated(40'000, u'0') + u"1", cLocale).value,
        std::nextafter(1.0, 2.0));
}

struct WriteRow {
    const char *name;
    const NumberSymbols &symbols;
    double value;
    std::u16string_view text;
};

// clang-format off
const WriteRow writeRows[] = {
    // name                                 symbols   value                      text
    {"integer",                             cLocale,  212,                       u"212"},
    {"decimal",                             cLocale,  98.6,                      u"98.6"},
    {"rounded to 15 digits",                cLocale,  100.0 * 5 / 9,             u"55.5555555555556"},
    {"negative",                            cLocale,  -459.67,                   u"-459.67"},
    {"zero",                                cLocale,  0.0,                       u"0"},
    {"negative zero",                       cLocale,  -0.0,                      u"0"},
    {"no grouping",                         cLocale,  1234567,                   u"1234567"},
    {"largest plain",                       cLocale,  999999999999999.0,         u"999999999999999"},
    {"rounds into exponent form",           cLocale,  999999999999999.9,         u"1E+15"},
    {"1E+15",                               cLocale,  1e15,                      u"1E+15"},
    {"1.8E+300",                            cLocale,  1.8e300,                   u"1.8E+300"},
    {"smallest plain",                      cLocale,  0.0001,                    u"0.0001"},
    {"1E-05",                               cLocale,  1e-5,                      u"1E-05"},
    {"tiny negative",                       cLocale,  -4.263256414560601e-14,    u"-4.2632564145606E-14"},
    {"largest, cut to read back",           cLocale,  DBL_MAX,                   u"1.79769313486231E+308"},
    {"largest negative",                    cLocale,  -DBL_MAX,                  u"-1.79769313486231E+308"},
    {"just below the cut",                  cLocale,  1.797693134862309e308,     u"1.79769313486231E+308"},
    {"just above the cut",                  cLocale,  1.7976931348623155e308,    u"1.79769313486231E+308"},
    {"smallest subnormal",                  cLocale,  DBL_TRUE_MIN,              u"4.94065645841247E-324"},
    {"comma",                               germany,  97.88,                     u"97,88"},
    {"comma exponent",                      germany,  -1.5e-7,                   u"-1,5E-07"},
    {"Arabic separator, ASCII digits",      egypt,    -36.6,                     u"-36\u066B6"},
    {"Swedish writes E and a plain minus",  sweden,   -1.5e20,                   u"-1,5E+20"},
    {"Hebrew plain minus",                  israel,   -40,                       u"-40"},
    {"Persian",                             iran,     37.5,                      u"37\u066B5"},
};
// clang-format on

TEST(NumberToText, Rows)
{
    for (const WriteRow &row : writeRows) {
        SCOPED_TRACE(row.name);
        const TextResult written = numberToText(row.value, row.symbols);
        EXPECT_EQ(written.error, ok);
        EXPECT_TRUE(written.text == row.text);
    }
}

TEST(NumberToText, NotFiniteIsOverflow)
{
    for (const double value : {std::numeric_limits<double>::infinity(),
             -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        const TextResult written = numberToText(value, cLocale);
        EXPECT_EQ(written.error, overflow);
        EXPECT_TRUE(written.text.empty());
    }
}

} // namespace
