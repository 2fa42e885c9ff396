// SPDX-License-Identifier: GPL-3.0-or-later
// What the reader says of a text it refused, from which the error report's
// advice is phrased: row by row, the same for every text it takes alike,
// and true to what textToNumber answers for the texts it suggests.

#include "../common/locales.h"
#include "../common/printers.h"
#include "../common/suggestions.h"
#include "charactersets.h"
#include "numbertext.h"
#include "samples.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <iomanip>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

using namespace zelmora;
using namespace zelmora::testing;

namespace zelmora {

namespace {

void printText(std::u16string_view text, std::ostream *out)
{
    *out << '"';
    for (const char16_t unit : text) {
        if (unit >= 0x20 && unit < 0x7F)
            *out << static_cast<char>(unit);
        else
            *out << "\\u" << std::hex << std::setw(4) << std::setfill('0')
                 << static_cast<unsigned>(unit) << std::dec;
    }
    *out << '"';
}

} // namespace

void PrintTo(const ReadingDiagnosis &d, std::ostream *out)
{
    *out << '{' << (d.empty ? "empty, " : "") << "stopped at " << d.stoppedAt << " on U+"
         << std::hex << static_cast<unsigned>(d.stoppedOn) << std::dec;
    if (d.otherSeparator != 0) {
        *out << ", other '" << static_cast<char>(d.otherSeparator) << "' at";
        for (const ReadingDiagnosis::Place &place : d.otherSeparatorPlaces)
            *out << ' ' << place.at << " (" << place.digitsAfter << " digits after)";
        *out << ", as decimal ";
        printText(d.asDecimal, out);
        *out << (d.readsAsDecimal ? " reads" : " does not read") << ", without it ";
        printText(d.withoutOther, out);
        *out << (d.readsWithoutOther ? " reads" : " does not read");
    }
    *out << '}';
}

} // namespace zelmora

namespace {

constexpr char32_t end = ReadingDiagnosis::endOfReading;

// A refused text that the walk stopped in at `at`, on `on`, on nothing else.
ReadingDiagnosis stopped(std::size_t at, char32_t on)
{
    return {.stoppedAt = at, .stoppedOn = on};
}

// One on the other separator `other` at `at`, the first of `places`.
ReadingDiagnosis onOther(std::size_t at, char16_t other,
    std::vector<ReadingDiagnosis::Place> places, bool readsAsDecimal, bool readsWithoutOther,
    std::u16string asDecimal, std::u16string withoutOther)
{
    return {.stoppedAt = at,
        .stoppedOn = other,
        .otherSeparator = other,
        .otherSeparatorPlaces = std::move(places),
        .asDecimal = std::move(asDecimal),
        .withoutOther = std::move(withoutOther),
        .readsAsDecimal = readsAsDecimal,
        .readsWithoutOther = readsWithoutOther};
}

struct DiagnosisRow {
    const char *name;
    const NumberSymbols &symbols;
    std::u16string_view text;
    ReadingDiagnosis expected;
};

const NumberSymbols markedSeparator {u"\u200F\u066B", u"-", u"+", u"E"};

// clang-format off
const DiagnosisRow diagnosisRows[] = {
    // The grouping reading or the decimal one, however the text is pasted.
    {"1.000 under de_DE",                  germany, u"1.000",                    onOther(1, u'.', {{1, 3}}, true, true, u"1,000", u"1000")},
    {"1.00, word joiner, 0 under de_DE",   germany, u"1.00\u2060" "0",           onOther(1, u'.', {{1, 3}}, true, true, u"1,000", u"1000")},
    {"1.000 with soft hyphens",            germany, u"1\u00AD.\u00AD" "0\u00AD" "00\u00AD", onOther(1, u'.', {{1, 3}}, true, true, u"1,000", u"1000")},
    {"1,00, word joiner, 0 under en_US",   cLocale, u"1,00\u2060" "0",           onOther(1, u',', {{1, 3}}, true, true, u"1.000", u"1000")},
    // Full-width, as an East Asian input method types: read as ASCII.
    {"full-width 36.6 under de_DE",        germany, u"\uFF13\uFF16\uFF0E\uFF16", onOther(2, u'.', {{2, 1}}, true, true, u"36,6", u"366")},
    {"full-width 1.000.000 under de_DE",   germany, u"\uFF11\uFF0E\uFF10\uFF10\uFF10\uFF0E\uFF10\uFF10\uFF10", onOther(1, u'.', {{1, 3}, {5, 3}}, false, true, u"1,000,000", u"1000000")},
    {"full-width 36,6 under en_US",        cLocale, u"\uFF13\uFF16\uFF0C\uFF16", onOther(2, u',', {{2, 1}}, true, true, u"36.6", u"366")},
    // Nothing but what the reader drops.
    {"zero-width space alone",             cLocale, u"\u200B",                   {.empty = true}},
    {"blanks and marks",                   cLocale, u" \u200E\u3000\u00AD ",     {.empty = true}},
    {"nothing",                            cLocale, u"",                         {.empty = true}},
    // Where the walk stops, counted in the reading.
    {"letters after blanks",               cLocale, u"  12abc ",                 stopped(2, U'a')},
    {"no exponent digits",                 cLocale, u"1E",                       stopped(2, end)},
    {"no exponent digits, a blank after",  cLocale, u"1E \u200B",                stopped(2, end)},
    {"a blank inside",                     cLocale, u"1E 5",                     stopped(2, U' ')},
    {"sign alone",                         cLocale, u"-",                        stopped(1, end)},
    {"mixed scripts",                      cLocale, u"\u0663" "1",               stopped(1, U'1')},
    {"mixed scripts, full-width",          cLocale, u"\u0663\uFF11",             stopped(1, U'1')},
    {"beyond a double",                    cLocale, u" 1E999 ",                  {.stoppedAt = 5}},
    {"a second point of the locale's own", cLocale, u"1.2.3",                    stopped(3, U'.')},
    {"stopped before the separator",       germany, u"1x.000",                   stopped(1, U'x')},
    // Which readings the other separator allows.
    {"a decimal and grouping",             cLocale, u"1,000.5",                  onOther(1, u',', {{1, 3}}, false, true, u"1.000.5", u"1000.5")},
    {"grouping, then the comma",           germany, u"1.000,5",                  onOther(1, u'.', {{1, 3}}, false, true, u"1,000,5", u"1000,5")},
    {"digits counted at each place",       germany, u"1.000.5",                  onOther(1, u'.', {{1, 3}, {5, 1}}, false, true, u"1,000,5", u"10005")},
    {"neither reading",                    germany, u"1.5x",                     onOther(1, u'.', {{1, 1}}, false, false, u"1,5x", u"15x")},
    {"after the sign",                     germany, u"-.5",                      onOther(1, u'.', {{1, 1}}, true, true, u"-,5", u"-5")},
    {"after the whole part",               germany, u"5.E3",                     onOther(1, u'.', {{1, 0}}, true, true, u"5,E3", u"5E3")},
    {"in the exponent",                    germany, u"5E.3",                     onOther(2, u'.', {{2, 1}}, false, true, u"5E,3", u"5E3")},
    {"among the blanks before",            germany, u" . 5",                     onOther(0, u'.', {{0, 0}}, false, true, u", 5", u" 5")},
    {"after the blanks after",             germany, u"5 .",                      onOther(2, u'.', {{2, 0}}, false, true, u"5 ,", u"5 ")},
    {"only the decimal reading in range",  germany, u"1.000E306",                onOther(1, u'.', {{1, 3}}, true, false, u"1,000E306", u"1000E306")},
    {"neither reading in range",           germany, u"1.000E309",                onOther(1, u'.', {{1, 3}}, false, false, u"1,000E309", u"1000E309")},
    {"digits of another script",           egypt,   u"\u0661.\u0665",            onOther(1, u'.', {{1, 1}}, true, true, u"\u0661\u066B\u0665", u"\u0661\u0665")},
    {"either usual one where neither is the locale's", egypt, u"1,000.5",        onOther(1, u',', {{1, 3}}, false, false, u"1\u066B" "000.5", u"1000.5")},
    {"the locale's separator without its mark", markedSeparator, u"1.5",         onOther(1, u'.', {{1, 1}}, true, true, u"1\u066B" "5", u"15")},
    {"after the locale's, full-width",     germany, u"1\uFF0C" "5.0",            onOther(3, u'.', {{3, 1}}, false, true, u"1,5,0", u"1,50")},
};
// clang-format on

TEST(ReadingDiagnosis, Rows)
{
    for (const DiagnosisRow &row : diagnosisRows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(diagnoseReading(row.text, row.symbols), row.expected);
    }
}

// Where each code point of `text` starts, and its end, in units.
std::vector<std::size_t> boundaries(std::u16string_view text)
{
    std::vector<std::size_t> at {0};
    for (std::size_t unit = 0; unit < text.size();) {
        const bool pair = text[unit] >= 0xD800 && text[unit] <= 0xDBFF && unit + 1 < text.size()
            && text[unit + 1] >= 0xDC00 && text[unit + 1] <= 0xDFFF;
        unit += pair ? 2 : 1;
        at.push_back(unit);
    }
    return at;
}

bool holdsAsciiDigit(std::u16string_view text)
{
    return std::ranges::any_of(text, [](char16_t c) { return c >= u'0' && c <= u'9'; });
}

// The text with every ASCII character that has a full-width form typed in
// that form; its ASCII digits too where that keeps one script for them (it
// has no full-width digits already) and no symbol holds an ASCII digit that
// would stop matching.
std::u16string fullWidth(std::u16string_view text, const NumberSymbols &symbols)
{
    const bool digits = !holdsFullWidthDigit(text) && !holdsAsciiDigit(symbols.decimalPoint)
        && !holdsAsciiDigit(symbols.negativeSign) && !holdsAsciiDigit(symbols.positiveSign)
        && !holdsAsciiDigit(symbols.exponential);
    std::u16string out;
    for (const char16_t c : text) {
        char32_t typed = c;
        for (const characters::FullWidthForm &form : characters::fullWidthForms) {
            if (form.ascii == c)
                typed = form.fullWidth;
        }
        if (digits && c >= u'0' && c <= u'9')
            typed = U'\uFF10' + static_cast<char32_t>(c - u'0');
        appendCodePoint(out, typed);
    }
    return out;
}

// Every variant of `text` that the reader takes alike gets its diagnosis:
// an ignored character (each, or one at random) at every code-point
// boundary, the full-width forms, and blanks (each, or one at random) around.
void expectSameForVariants(
    std::u16string_view text, const NumberSymbols &symbols, Random *random = nullptr)
{
    const ReadingDiagnosis plain = diagnoseReading(text, symbols);
    const auto expectSame = [&](const std::u16string &variant, const char *what) {
        const ReadingDiagnosis found = diagnoseReading(variant, symbols);
        if (found != plain) {
            ADD_FAILURE() << what << ": " << ::testing::PrintToString(variant) << " gives "
                          << ::testing::PrintToString(found) << ", the plain text "
                          << ::testing::PrintToString(plain);
        }
    };
    for (const std::size_t at : boundaries(text)) {
        const auto insert = [&](char32_t ignored) {
            std::u16string variant(text.substr(0, at));
            appendCodePoint(variant, ignored);
            expectSame(variant.append(text.substr(at)), "an ignored character inserted");
        };
        if (random != nullptr) {
            insert(anyOf(characters::ignored, *random));
            continue;
        }
        for (const char32_t ignored : characters::ignored)
            insert(ignored);
    }
    expectSame(fullWidth(text, symbols), "full-width forms");
    const auto around = [&](char32_t before, char32_t after) {
        std::u16string variant;
        appendCodePoint(variant, before);
        variant.append(text);
        appendCodePoint(variant, after);
        expectSame(variant, "blanks around");
    };
    if (random != nullptr) {
        around(anyOf(characters::blanks, *random), anyOf(characters::blanks, *random));
        return;
    }
    for (const char32_t blank : characters::blanks)
        around(blank, blank);
}

// A short text of the pieces that make advice differ: digits of three
// scripts, both usual separators in both widths, signs, exponent markers,
// blanks, ignored characters, a letter, the locale's own symbols and a lone
// surrogate.
std::u16string randomText(const NumberSymbols &symbols, Random &random)
{
    static const std::u16string_view pieces[] = {u"0", u"1", u"5", u"000", u"\uFF13", u"\u0663",
        u".", u",", u"\uFF0E", u"\uFF0C", u"-", u"+", u"\u2212", u"E", u"e", u" ", u"\u3000",
        u"\u00A0", u"x", u"\u00AD", u"\u200B", u"\u2066", u"\xD800"};
    std::u16string text;
    for (int count = random.below(9); count > 0; --count) {
        switch (random.below(8)) {
        case 0:
            text += symbols.decimalPoint;
            break;
        case 1:
            text += random.coin() ? symbols.negativeSign : symbols.exponential;
            break;
        default:
            text += anyOf(pieces, random);
        }
    }
    return text;
}

const NumberSymbols *const everySymbols[] = {&cLocale, &germany, &sweden, &egypt, &iran, &israel};

TEST(ReadingDiagnosis, SameForEveryTextReadAlike)
{
    for (const DiagnosisRow &row : diagnosisRows) {
        SCOPED_TRACE(row.name);
        expectSameForVariants(row.text, row.symbols);
    }
    Random random(22);
    for (const NumberSymbols *symbols : everySymbols) {
        for (int i = 0; i < 2000; ++i) {
            const std::u16string text = randomText(*symbols, random);
            expectSameForVariants(text, *symbols, &random);
            if (::testing::Test::HasFailure())
                return;
        }
    }
}

// The diagnosis agrees with the answer, and its suggestions read as it says.
// What it says of them holds of the text as typed with the other separator
// replaced by the locale's or taken out, wherever the reader reads that as
// it reads the suggestion: no full-width digit that the suggestion folds
// into another script's company, no lone surrogates that taking out a
// character would pair.
TEST(ReadingDiagnosis, SuggestionsReadAsSaid)
{
    Random random(36);
    int suggested = 0;
    for (const NumberSymbols *symbols : everySymbols) {
        for (int i = 0; i < 5000; ++i) {
            const std::u16string text = randomText(*symbols, random);
            const ReadingDiagnosis found = diagnoseReading(text, *symbols);
            SCOPED_TRACE(::testing::PrintToString(text));
            if (textToNumber(text, *symbols).error != ErrorNumber::TypeMismatch) {
                ASSERT_EQ(found.stoppedOn, end);
            }
            if (found.otherSeparator == 0)
                continue;
            ++suggested;
            ASSERT_EQ(found.readsAsDecimal, textToNumber(found.asDecimal, *symbols).ok());
            ASSERT_EQ(found.readsWithoutOther, textToNumber(found.withoutOther, *symbols).ok());
            if (editedAsSuggested(text)) {
                const std::u16string asDecimal
                    = withSeparatorReplaced(text, found.otherSeparator, symbols->decimalPoint);
                const std::u16string withoutOther
                    = withSeparatorReplaced(text, found.otherSeparator, u"");
                ASSERT_EQ(found.readsAsDecimal, textToNumber(asDecimal, *symbols).ok());
                ASSERT_EQ(found.readsWithoutOther, textToNumber(withoutOther, *symbols).ok());
            }
        }
    }
    // Enough of the texts reach the other separator to say something.
    EXPECT_GT(suggested, 3000);
}

} // namespace
