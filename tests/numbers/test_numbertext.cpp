// SPDX-License-Identifier: GPL-3.0-or-later
// Text to number and number to text, row by row: the forms people type and
// paste in several locales, what is refused and why, and how values are
// written.

#include "../common/locales.h"
#include "../common/numberreferences.h"
#include "../common/printers.h"
#include "charactersets.h"
#include "numbertext.h"
#include "samples.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

using namespace zelmora;
using namespace zelmora::testing;

namespace {

// The interface allows symbols of any length, though no locale of Qt 6.4 has
// a separator longer than one character: a separator with a right-to-left
// mark as part of it, and symbols of two visible characters each.
const NumberSymbols markedSeparator {u"\u200F\u066B", u"\u061C\u2212", u"\u061C+", u"E"};
const NumberSymbols doubled {u"..", u"~~", u"##", u"**"};
// Symbols no locale has, but the interface allows: lone surrogates that
// together make a pair, symbols that start with a digit of another script,
// a symbol of a surrogate pair and one of several units with a mark inside.
const NumberSymbols minusAndSeparatorHalves {u"\xDC00", u"\xD800", u"+", u"E"};
const NumberSymbols separatorAndExponentHalves {u"\xD800", u"-", u"+", u"\xDC00"};
const NumberSymbols persianOneSeparator {u"\u06F1", u"-", u"+", u"E"};
const NumberSymbols persianTenExponent {u".", u"-", u"+", u"\u06F1\u06F0^"};
const NumberSymbols outsideTheBmp {u"\U0001F4A7", u"\U0001D7CE-", u"+", u"x\u200B10^"};
// A symbol that is a full-width form reads as its ASCII character; one that
// is empty or of ignored characters alone matches nothing.
const NumberSymbols fullWidthSeparator {u"\uFF0C", u"-", u"+", u"E"};
const NumberSymbols emptyMinus {u".", u"", u"+", u"E"};
const NumberSymbols markAsMinus {u".", u"\u200E", u"+", u"E"};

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
    {"20 significant digits",                   cLocale,  u"12345678901234567890",                       12345678901234567890.0, ok},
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
    // Symbols of more than one character.
    {"separator with its mark",                 markedSeparator, u"\u061C\u221297\u200F\u066B88",          -97.88,                 ok},
    {"separator without its mark",              markedSeparator, u"97\u066B88",                            97.88,                  ok},
    {"two-character separator",                 doubled,  u"1..5",                                       1.5,                    ok},
    {"two-character signs and exponent",        doubled,  u"~~1..5**##3",                                -1500,                  ok},
    {"plain minus beside a two-character one",  doubled,  u"-2**-1",                                     -0.2,                   ok},
    // The walk's cut-offs beyond which the result is infinite or zero whatever
    // the digits, and where a reader commonly changes its arithmetic: one
    // exact operation (a 53-bit whole number times or over 10^0 to 10^22),
    // more digits than 64 bits hold.
    {"leading exponent 309 reads",              cLocale,  u"1E+308",                                     1e308,                  ok},
    {"leading exponent 309 through the point",  cLocale,  u"0.00017976931348623157E+312",                DBL_MAX,                ok},
    {"leading exponent -323 reads",             cLocale,  u"2.5E-324",                                   DBL_TRUE_MIN,           ok},
    {"leading exponent -323 through the point", cLocale,  u"0.00025E-320",                               DBL_TRUE_MIN,           ok},
    {"just over half the smallest subnormal",   cLocale,  u"2.4703282292062328E-324",                    DBL_TRUE_MIN,           ok},
    {"leading exponent -324 is zero",           cLocale,  u"9.9E-325",                                   0,                      ok},
    {"2^53 times 10^22, one exact product",     cLocale,  u"9007199254740992E22",                        9007199254740992e22,    ok},
    {"2^53 + 1 times 10",                       cLocale,  u"9007199254740993E1",                         9007199254740993e1,     ok},
    {"2^53 + 1 over 10",                        cLocale,  u"900719925474099.3",                          900719925474099.3,      ok},
    {"2^64 + 1 does not fit 64 bits",           cLocale,  u"18446744073709551617",                       18446744073709551617.0, ok},
    {"10^22, the largest exact power",          cLocale,  u"1E22",                                       1e22,                   ok},
    {"3 times 10^23, not exact",                cLocale,  u"3E23",                                       3e23,                   ok},
    {"1 over 10^23, not exact",                 cLocale,  u"1E-23",                                      1e-23,                  ok},
    {"5 times 10^24",                           cLocale,  u"5E24",                                       5e24,                   ok},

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
    {"leading exponent 310 overflows",          cLocale,  u"0.1E+310",                                   0,                      overflow},
    {"two-character separator, one typed",      doubled,  u"1.5",                                        0,                      mismatch},
    // Odd symbols: a text reads by its code points, whatever units the
    // symbols are made of. A pair of surrogates is one code point, not the
    // two halves that are symbols.
    {"surrogate halves as minus and separator", minusAndSeparatorHalves, u"\xD800\xDC00" u"5",          0,                      mismatch},
    {"the same halves apart",                   minusAndSeparatorHalves, u"\xD800" u"5\xDC00" u"5",     -5.5,                   ok},
    {"surrogate halves as separator and exponent", separatorAndExponentHalves, u"1\xD800\xDC00" u"5",   0,                      mismatch},
    {"the same halves apart, a separator",      separatorAndExponentHalves, u"1\xD800" u"5",              1.5,                    ok},
    {"the same halves apart, an exponent",      separatorAndExponentHalves, u"1\xDC00" u"5",              1e5,                    ok},
    {"a separator that is a Persian digit",     persianOneSeparator, u"\u06F1" u"5",                      0,                      mismatch},
    {"that separator after ASCII digits",       persianOneSeparator, u"1\u06F1" u"5",                     1.5,                    ok},
    {"that separator after Persian digits",     persianOneSeparator, u"\u06F1\u06F1\u06F5",               115,                    ok},
    {"an exponent of Persian digits, ASCII before", persianTenExponent, u"15\u06F1\u06F0^3",             15000,                  ok},
    {"that exponent after Persian digits",      persianTenExponent, u"\u06F1\u06F5\u06F1\u06F0^\u06F3",  0,                      mismatch},
    {"symbols beyond the BMP",                  outsideTheBmp, u"\U0001D7CE-2\U0001F4A7" u"5x10^2",     -250,                   ok},
    {"a mark inside a symbol, left out",        outsideTheBmp, u"2x10^2",                                200,                    ok},
    {"a full-width separator, typed in ASCII",  fullWidthSeparator, u"1,5",                              1.5,                    ok},
    {"a full-width separator, typed so",        fullWidthSeparator, u"1\uFF0C" u"5",                     1.5,                    ok},
    {"an empty minus matches nothing",          emptyMinus, u"15",                                       15,                     ok},
    {"a minus of a mark alone matches nothing", markAsMinus, u"15",                                      15,                     ok},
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

// `count` copies of `c` after `prefix`, built by appending: GCC 12 takes a
// prefix put in front of a long string for an overlapping copy in Release.
std::u16string repeated(std::size_t count, char16_t c, std::u16string_view prefix = {})
{
    std::u16string text(prefix);
    text.append(count, c);
    return text;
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
        {"a million leading zeros", repeated(1'000'001, u'0', u"0.") + u"1E+1000002", 1, ok},
        {"a million whole digits", repeated(1'000'001, u'0', u"1") + u"E-1000001", 1, ok},
        {"50,000 nines", repeated(50'000, u'9') + u"E-49999", 10, ok},
        {"50,000 full-width digits",
            repeated(50'000, u'\uFF11') + u"\uFF25-\uFF15\uFF10\uFF10\uFF10\uFF10", 1.0 / 9, ok},
        {"a sticky digit after 40,000 zeros", repeated(40'000, u'0', u"1.") + u"1", 1, ok},
        {"400 nines", repeated(400, u'9'), 0, overflow},
        {"a 40,000-digit exponent", repeated(40'000, u'9', u"1E"), 0, overflow},
        {"a 40,000-digit negative exponent", repeated(40'000, u'9', u"1E-"), 0, ok},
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

// The exact decimal value of odd * 2^-1075, the midpoint between two
// neighbouring doubles at the bottom of the range, as 0.ddd...E-nnn (so that
// digits put before the E come after the last one). Worked out with
// schoolbook arithmetic, so that no conversion is trusted.
std::u16string exactMidpoint(std::uint64_t odd)
{
    std::string digits = std::to_string(odd);    // most significant first
    for (int power = 0; power < 1075; ++power) { // times 5^1075
        int carry = 0;
        for (std::size_t at = digits.size(); at-- > 0;) { // from the last digit
            const int product = (digits[at] - '0') * 5 + carry;
            digits[at] = static_cast<char>('0' + product % 10);
            carry = product / 10;
        }
        if (carry != 0)
            digits.insert(digits.begin(), static_cast<char>('0' + carry));
    }
    const std::string exponent = std::to_string(std::ssize(digits) - 1075);
    return u"0." + std::u16string(digits.begin(), digits.end()) + u"E"
        + std::u16string(exponent.begin(), exponent.end());
}

// Digits past those the reader keeps decide only "zero or not"; the kept ones
// must reach to the last digit of the longest exact midpoint, 768.
TEST(TextToNumber, KeptDigits)
{
    constexpr std::uint64_t twoTo53 = std::uint64_t {1} << 53;
    const double largestSubnormal = std::nextafter(DBL_MIN, 0.0);
    const double belowIt = std::nextafter(largestSubnormal, 0.0);
    // Between the largest subnormal and DBL_MIN: the tie goes up, to the even
    // DBL_MIN. Between the two subnormals below: down, to the even one.
    const std::u16string upperTie = exactMidpoint(twoTo53 - 1);
    const std::u16string lowerTie = exactMidpoint(twoTo53 - 3);
    ASSERT_EQ(upperTie.find(u'E'), 2 + 768U);
    ASSERT_EQ(lowerTie.find(u'E'), 2 + 768U);
    ASSERT_EQ(upperTie[2 + 767], u'5');
    const auto withDigits = [](std::u16string text, std::u16string_view digits) {
        return text.insert(text.find(u'E'), digits);
    };
    std::u16string upperTieCut = upperTie; // 767 digits: just below the tie
    upperTieCut.erase(2 + 767, 1);
    std::u16string upperTieLess = upperTie; // 768 digits, the last one less
    upperTieLess[2 + 767] = u'4';
    const std::u16string zeros(1000, u'0');

    struct Row {
        const char *name;
        std::u16string text;
        double value;
    };
    const Row rows[] = {
        {"tie to DBL_MIN, 768 digits", upperTie, DBL_MIN},
        {"a 769th digit, above the tie", withDigits(upperTie, u"1"), DBL_MIN},
        {"the tie cut to 767 digits", upperTieCut, largestSubnormal},
        {"below the tie by a unit in the 768th digit", withDigits(upperTieLess, u"999"),
            largestSubnormal},
        {"tie down", lowerTie, belowIt},
        {"a nonzero 769th digit breaks the tie", withDigits(lowerTie, u"1"), largestSubnormal},
        {"a zero 769th digit does not", withDigits(lowerTie, u"0"), belowIt},
        {"a nonzero digit after a thousand zeros", withDigits(lowerTie, zeros + u"1"),
            largestSubnormal},
        {"a thousand zeros alone", withDigits(lowerTie, zeros), belowIt},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const NumberResult read = textToNumber(row.text, cLocale);
        EXPECT_EQ(read.error, ok);
        EXPECT_EQ(read.value, row.value);
    }
}

// What a reading may carry around it: every blank (as QChar::isSpace) and
// every ignored character, and no other code point of the BMP.
TEST(TextToNumber, BlanksAroundAndNothingElse)
{
    for (const char32_t blank : characters::blanks) {
        SCOPED_TRACE(static_cast<unsigned>(blank));
        const std::u16string one(1, static_cast<char16_t>(blank));
        for (const std::u16string &text : {one + u"25", u"25" + one}) {
            const NumberResult read = textToNumber(text, cLocale);
            EXPECT_EQ(read.error, ok);
            EXPECT_EQ(read.value, 25);
        }
        EXPECT_EQ(textToNumber(u"2" + one + u"5", cLocale).error, mismatch);
    }
    // A sign or a point in front and a digit or a point after make a
    // reading of their own: those are not asked about.
    const auto partOfAReading = [](char32_t c) {
        if (std::ranges::any_of(
                characters::digitZeros, [c](char32_t zero) { return c - zero < 10; }))
            return true;
        for (const characters::FullWidthForm &form : characters::fullWidthForms) {
            if (form.fullWidth == c)
                c = form.ascii;
        }
        return c == U'+' || c == U'-' || c == U'.' || c == U'\u2212';
    };
    const auto in
        = [](char32_t c, const auto &set) { return std::ranges::find(set, c) != std::end(set); };
    for (char32_t c = 0; c < 0x10000; ++c) {
        if ((c >= 0xD800 && c <= 0xDFFF) || in(c, characters::blanks) || in(c, characters::ignored)
            || partOfAReading(c))
            continue;
        const std::u16string one(1, static_cast<char16_t>(c));
        if (textToNumber(one + u"25", cLocale).error != mismatch
            || textToNumber(u"25" + one, cLocale).error != mismatch)
            ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(c)
                          << " is taken beside a reading";
    }
}

// The invisible characters a paste may bring are ignored anywhere.
TEST(TextToNumber, EveryIgnoredCharacter)
{
    for (const char32_t c : characters::ignored) {
        SCOPED_TRACE(static_cast<unsigned>(c));
        std::u16string text;
        for (const std::u16string_view part : {u"-3", u"7.5E", u"1"}) {
            appendCodePoint(text, c);
            text.append(part);
        }
        const NumberResult read = textToNumber(text, cLocale);
        EXPECT_EQ(read.error, ok);
        EXPECT_EQ(read.value, -375);
    }
}

// Every full-width form reads as its ASCII character, in a locale whose
// separator is that character where it is a separator.
TEST(TextToNumber, EveryFullWidthForm)
{
    const auto text = [](std::u16string_view before, char32_t c, std::u16string_view after) {
        std::u16string out(before);
        appendCodePoint(out, c);
        out.append(after);
        return out;
    };
    for (const characters::FullWidthForm &form : characters::fullWidthForms) {
        SCOPED_TRACE(static_cast<unsigned>(form.fullWidth));
        const NumberSymbols &symbols = form.ascii == U',' ? germany : cLocale;
        // Inside ("1.5", "1E5") and in front ("-5", "+5"): where each is read.
        for (const std::u16string_view before : {u"1", u""}) {
            const NumberResult expected = textToNumber(text(before, form.ascii, u"5"), symbols);
            const NumberResult read = textToNumber(text(before, form.fullWidth, u"5"), symbols);
            EXPECT_EQ(read.error, expected.error);
            EXPECT_EQ(read.value, expected.value);
        }
    }
}

// Where each code point of `text` starts, and its end, as offsets in units:
// a surrogate pair is one code point, a lone surrogate one too.
std::vector<std::size_t> codePointBoundaries(std::u16string_view text)
{
    std::vector<std::size_t> boundaries {0};
    for (std::size_t unit = 0; unit < text.size();) {
        const bool pair = text[unit] >= 0xD800 && text[unit] <= 0xDBFF && unit + 1 < text.size()
            && text[unit + 1] >= 0xDC00 && text[unit + 1] <= 0xDFFF;
        unit += pair ? 2 : 1;
        boundaries.push_back(unit);
    }
    return boundaries;
}

// Whatever the symbols, a text's answer depends only on its code points once
// the ignored ones are left out: an ignored character before it, after it or
// between any two of its code points changes nothing. Checked on every row,
// odd symbols included, with every ignored character.
TEST(TextToNumber, IgnoredCharactersChangeNoAnswer)
{
    for (const ReadRow &row : readRows) {
        SCOPED_TRACE(row.name);
        const NumberResult plain = textToNumber(row.text, row.symbols);
        for (const char32_t ignored : characters::ignored) {
            std::u16string unit;
            appendCodePoint(unit, ignored);
            for (const std::size_t at : codePointBoundaries(row.text)) {
                std::u16string text(row.text.substr(0, at));
                text.append(unit).append(row.text.substr(at));
                SCOPED_TRACE(::testing::Message()
                    << "U+" << std::hex << static_cast<unsigned>(ignored) << " at unit " << at);
                const NumberResult read = textToNumber(text, row.symbols);
                EXPECT_EQ(read.error, plain.error);
                EXPECT_EQ(std::bit_cast<std::uint64_t>(read.value),
                    std::bit_cast<std::uint64_t>(plain.value));
            }
        }
    }
}

// Every script's ten digits, from its zero to its nine, and the code point
// after the nine belongs to no script's run.
TEST(TextToNumber, DigitsOfEveryScript)
{
    for (const char32_t zero : characters::digitZeros) {
        SCOPED_TRACE(static_cast<unsigned>(zero));
        std::u16string digits;
        for (char32_t digit = zero + 9; digit >= zero; --digit)
            appendCodePoint(digits, digit);
        const NumberResult read = textToNumber(digits, cLocale);
        EXPECT_EQ(read.error, ok);
        EXPECT_EQ(read.value, 9876543210.0);
        std::u16string pastNine;
        appendCodePoint(pastNine, zero + 1);
        appendCodePoint(pastNine, zero + 10);
        EXPECT_EQ(textToNumber(pastNine, cLocale).error, mismatch);
    }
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
    {"separator with its mark",             markedSeparator, 97.88,              u"97\u200F\u066B88"},
    {"separator with its mark, exponent",   markedSeparator, -1.5e-7,            u"-1\u200F\u066B5E-07"},
    {"two-character separator",             doubled,  -2.5,                      u"-2..5"},
    {"two-character separator, exponent",   doubled,  1.8e300,                   u"1..8E+300"},
    {"two-character separator, none needed", doubled, 1e15,                      u"1E+15"},
};
// clang-format on

TEST(NumberToText, Rows)
{
    for (const WriteRow &row : writeRows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(numberToText(row.value, row.symbols), std::u16string(row.text));
    }
}

// Without a decimal separator, 1.5 would be written "15": outside the
// contract, and a debug build stops on it.
TEST(NumberToTextDeathTest, EmptyDecimalSeparator)
{
#ifdef NDEBUG
    GTEST_SKIP() << "assertions are off in this build";
#else
    NumberSymbols symbols;
    symbols.decimalPoint.clear();
    EXPECT_DEATH(static_cast<void>(numberToText(1.5, symbols)), "decimalPoint");
#endif
}

} // namespace
