// SPDX-License-Identifier: GPL-3.0-or-later
// A press allocates nothing but the text it returns, and reading allocates
// nothing at all: every operator new of this test binary is counted while a
// call is watched.
#include "../common/locales.h"
#include "../common/watchednew.h"
#include "conversion.h"
#include "numbertext.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace {

using namespace zelmora;
using namespace zelmora::testing;

// The heap a string of `length` units takes: none where it fits in the
// string's own buffer, else its units and the terminating null.
std::size_t heapOf(std::size_t length)
{
    return length <= std::u16string().capacity() ? 0 : (length + 1) * sizeof(char16_t);
}

struct PressRow {
    const char *name;
    const NumberSymbols &symbols;
    Scale from;
    std::u16string_view text;
};

// Beyond the 768 digits that the reader keeps.
const std::u16string manyDigits = u"0." + std::u16string(900, u'7');

// clang-format off
const PressRow pressRows[] = {
    {"short answer, in the string's own buffer", cLocale, Scale::Celsius,    u"37"},
    {"long answer",                              cLocale, Scale::Fahrenheit, u"0"},
    {"exponent form",                            cLocale, Scale::Celsius,    u"1E+300"},
    {"long separator and exponent symbol",       sweden,  Scale::Celsius,    u"-1,5\u00D710^300"},
    {"marked signs",                             iran,    Scale::Fahrenheit, u"\u200E\u2212\u06F4\u06F0"},
    {"ignored and full-width characters",        cLocale, Scale::Celsius,    u"\u200B\uFF13\uFF16\uFF0E\uFF16\u00AD"},
    {"more digits than are kept",               cLocale, Scale::Celsius,    manyDigits},
    {"not a number",                             cLocale, Scale::Celsius,    u"12abc"},
    {"the formula overflows",                    cLocale, Scale::Celsius,    u"1.7E+308"},
};
// clang-format on

TEST(Allocations, APressAllocatesOnlyItsText)
{
    for (const PressRow &row : pressRows) {
        SCOPED_TRACE(row.name);
        std::size_t written = 0;
        const AllocationWatch made = allocationsOf(
            [&] { written = convertReading(row.text, row.from, row.symbols).text().size(); });
        EXPECT_EQ(made.bytes, heapOf(written));
        EXPECT_EQ(made.count, made.bytes == 0 ? 0 : 1);
    }
}

TEST(Allocations, ReadingAllocatesNothing)
{
    for (const PressRow &row : pressRows) {
        SCOPED_TRACE(row.name);
        const AllocationWatch made
            = allocationsOf([&] { static_cast<void>(textToNumber(row.text, row.symbols)); });
        EXPECT_EQ(made.count, 0);
    }
}

// The counting itself: a string too long for its own buffer is seen.
TEST(Allocations, TheCountSeesAnAllocation)
{
    std::u16string text;
    const AllocationWatch made = allocationsOf([&] { text.assign(40, u'x'); });
    EXPECT_EQ(made.count, 1);
    EXPECT_EQ(made.bytes, heapOf(40));
}

} // namespace
