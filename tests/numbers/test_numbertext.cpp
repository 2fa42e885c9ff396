// SPDX-License-Identifier: GPL-3.0-or-later
// Text to number and number to text, row by row: the forms people type and
// paste in several locales, what is refused and why, and how values are
// written.

#include "../common/locales.h"
#include "../common/numberreferences.h"
#include "../common/printers.h"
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

using namespace zelmora;
using namespace zelmora::testing;

namespace {

// The interface allows symbols of any length, though no locale of Qt 6.4 has
// a separator longer than one character: a separator with a right-to-left
// mark as part of it, and symbols of two visible characters each.
const NumberSymbols markedSeparator {u"\u200F\u066B", u"\u061C\u2212", u"\u061C+", u"E"};
const NumberSymbols doubled {u"..", u"~~", u"##", u"**"};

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
    // Symbols of more than one character.
    {"separator with its mark",                 markedSeparator, u"\u061C\u221297\u200F\u066B88",          -97.88,                 ok},
    {"separator without its mark",              markedSeparator, u"97\u066B88",                            97.88,                  ok},
    {"two-character separator",                 doubled,  u"1..5",                                       1.5,                    ok},
    {"two-character signs and exponent",        doubled,  u"~~1..5**##3",                                -1500,                  ok},
    {"plain minus beside a two-character one",  doubled,  u"-2**-1",                                     -0.2,                   ok},
    // Where the arithmetic changes: the cut-offs beyond which the result is
    // infinite or zero whatever the digits, and the bounds of the exact
    // quick path (a 53-bit whole number times or over 10^0 to 10^22).
    {"leading exponent 309 reads",              cLocale,  u"1E+308",                                     1e308,                  ok},
    {"leading exponent 309 through the point",  cLocale,  u"0.00017976931348623157E+312",                DBL_MAX,                ok},
    {"leading exponent -323 reads",             cLocale,  u"2.5E-324",                                   DBL_TRUE_MIN,           ok},
    {"leading exponent -323 through the point", cLocale,  u"0.00025E-320",                               DBL_TRUE_MIN,           ok},
    {"just over half the smallest subnormal",   cLocale,  u"2.4703282292062328E-324",                    DBL_TRUE_MIN,           ok},
    {"leading exponent -324 is zero",           cLocale,  u"9.9E-325",                                   0,                      ok},
    {"2^53 times 10^22, the quick path",        cLocale,  u"9007199254740992E22",                        9007199254740992e22,    ok},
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

// What a reading may carry around it: every blank of Unicode (as
// QChar::isSpace), and no other control character.
TEST(TextToNumber, BlanksAndControlCharacters)
{
    const char16_t blanks[] = {0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x20, 0x85, 0xA0, 0x1680, 0x2000,
        0x2001, 0x2002, 0x2003, 0x2004, 0x2005, 0x2006, 0x2007, 0x2008, 0x2009, 0x200A, 0x2028,
        0x2029, 0x202F, 0x205F, 0x3000};
    for (const char16_t blank : blanks) {
        SCOPED_TRACE(static_cast<int>(blank));
        for (const std::u16string &text :
            {blank + std::u16string(u"25"), u"25" + std::u16string(1, blank)}) {
            const NumberResult read = textToNumber(text, cLocale);
            EXPECT_EQ(read.error, ok);
            EXPECT_EQ(read.value, 25);
        }
        EXPECT_EQ(textToNumber(u"2" + std::u16string(1, blank) + u"5", cLocale).error, mismatch);
    }
    // The controls that are not blanks, and the neighbours of the blanks,
    // the ignored characters and the full-width forms.
    std::u16string notBlanks;
    for (char16_t c = 0; c < 0x09; ++c)
        notBlanks += c;
    for (char16_t c = 0x0E; c < 0x20; ++c)
        notBlanks += c;
    for (char16_t c = 0x7F; c < 0xA0; ++c)
        if (c != 0x85)
            notBlanks += c;
    notBlanks += u"\u00AC\u00AE\u061B\u061D\u167F\u1681\u1FFF\u2010\u2027\u2030\u205E\u2061"
                 u"\u2065\u206A\u2FFF\u3001\uFEFE\uFF00\uFF0A\uFF0F\uFF24\uFF26\uFF44\uFF46";
    for (const char16_t c : notBlanks) {
        SCOPED_TRACE(static_cast<int>(c));
        EXPECT_EQ(textToNumber(c + std::u16string(u"37"), cLocale).error, mismatch);
        EXPECT_EQ(textToNumber(u"37" + std::u16string(1, c), cLocale).error, mismatch);
    }
}

// The invisible characters a paste may bring are ignored anywhere; their
// neighbours in Unicode are not (above).
TEST(TextToNumber, EveryIgnoredCharacter)
{
    const char16_t ignored[] = {0x00AD, 0x061C, 0x200B, 0x200C, 0x200D, 0x200E, 0x200F, 0x202A,
        0x202B, 0x202C, 0x202D, 0x202E, 0x2060, 0x2066, 0x2067, 0x2068, 0x2069, 0xFEFF};
    for (const char16_t c : ignored) {
        SCOPED_TRACE(static_cast<int>(c));
        std::u16string text;
        for (const std::u16string_view part : {u"-3", u"7.5E", u"1"})
            text.append(1, c).append(part);
        const NumberResult read = textToNumber(text, cLocale);
        EXPECT_EQ(read.error, ok);
        EXPECT_EQ(read.value, -375);
    }
}

// A text is walked unit by unit and, where that refuses it, by code point:
// the two must agree on every text the first takes. A zero-width space in
// front makes any text take the second way.
TEST(TextToNumber, BothWaysThroughTheTextAgree)
{
    int compared = 0;
    for (const ReadRow &row : readRows) {
        if (!std::ranges::all_of(row.text, [](char16_t unit) { return unit < 0x80; }))
            continue;
        SCOPED_TRACE(row.name);
        const NumberResult ascii = textToNumber(row.text, row.symbols);
        const NumberResult decoded
            = textToNumber(u"\u200B" + std::u16string(row.text), row.symbols);
        EXPECT_EQ(decoded.error, ascii.error);
        EXPECT_EQ(
            std::bit_cast<std::uint64_t>(decoded.value), std::bit_cast<std::uint64_t>(ascii.value));
        ++compared;
    }
    EXPECT_GT(compared, 50);
}

// Every script's ten digits, from its zero to its nine, and the code point
// after the nine belongs to no script's run.
TEST(TextToNumber, DigitsOfEveryScript)
{
    constexpr char32_t zeros[] = {
#include "decimaldigits.inc"
    };
    for (const char32_t zero : zeros) {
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
        const TextResult written = numberToText(row.value, row.symbols);
        EXPECT_EQ(written.error, ok);
        EXPECT_EQ(written.text, std::u16string(row.text));
    }
}

TEST(NumberToText, NotFiniteIsOverflow)
{
    for (const double value : {std::numeric_limits<double>::infinity(),
             -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        const TextResult written = numberToText(value, cLocale);
        EXPECT_EQ(written.error, overflow);
        EXPECT_EQ(written.text, u"");
    }
}

} // namespace
