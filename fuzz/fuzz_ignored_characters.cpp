// SPDX-License-Identifier: GPL-3.0-or-later
// An ignored character changes no answer, whatever the symbols: the reading
// of a text under symbols made of any code points at all is the same, bit for
// bit, with one ignored character put between two code points of the text or
// of one of the symbols.
// Byte 0 picks the ignored character, byte 1 where it goes (the text or a
// symbol), byte 2 at which code point boundary; the rest is UTF-16LE, cut at
// each U+0000 into the text, then the decimal separator, the negative and
// positive signs and the exponential symbol (each missing one as in the "C"
// locale).
#include "charactersets.h"
#include "errornumber.h"
#include "numbertext.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

using namespace zelmora;

namespace {

[[noreturn]] void violated(const char *what, const std::u16string &text)
{
    std::fprintf(stderr, "invariant violated: %s\n", what);
    for (const char16_t unit : text)
        std::fprintf(stderr, "%04x ", static_cast<unsigned>(unit));
    std::fprintf(stderr, "\n");
    std::abort();
}

bool isHigh(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLow(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Where each code point of `text` starts, and its end: a surrogate pair is
// one code point, a lone surrogate one too.
std::vector<std::size_t> codePointBoundaries(const std::u16string &text)
{
    std::vector<std::size_t> boundaries {0};
    for (std::size_t unit = 0; unit < text.size();) {
        unit += isHigh(text[unit]) && unit + 1 < text.size() && isLow(text[unit + 1]) ? 2 : 1;
        boundaries.push_back(unit);
    }
    return boundaries;
}

std::u16string asUnits(char32_t c)
{
    if (c < 0x10000)
        return std::u16string(1, static_cast<char16_t>(c));
    c -= 0x10000;
    return {static_cast<char16_t>(0xD800 + (c >> 10)), static_cast<char16_t>(0xDC00 + (c & 0x3FF))};
}

bool sameAnswer(const NumberResult &a, const NumberResult &b)
{
    return a.error == b.error
        && std::bit_cast<std::uint64_t>(a.value) == std::bit_cast<std::uint64_t>(b.value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 3)
        return 0;
    const char32_t ignored = characters::ignored[data[0] % std::size(characters::ignored)];
    NumberSymbols symbols;
    std::u16string text;
    const std::array<std::u16string *, 5> parts {&text, &symbols.decimalPoint,
        &symbols.negativeSign, &symbols.positiveSign, &symbols.exponential};
    std::size_t part = 0;
    for (std::size_t i = 3; i + 1 < size; i += 2) {
        const auto unit = static_cast<char16_t>(data[i] | (data[i + 1] << 8));
        if (unit == 0 && part + 1 < parts.size()) {
            ++part;
            parts[part]->clear(); // given, so no longer the "C" locale's
            continue;
        }
        parts[part]->push_back(unit);
    }

    const NumberResult plain = textToNumber(text, symbols);
    std::u16string &changed = *parts[data[1] % parts.size()];
    const std::vector<std::size_t> boundaries = codePointBoundaries(changed);
    const std::size_t at = boundaries[data[2] % boundaries.size()];
    changed.insert(at, asUnits(ignored));
    if (!sameAnswer(textToNumber(text, symbols), plain)) {
        const bool inText = &changed == &text;
        violated(inText ? "an ignored character in the text changes the answer"
                        : "an ignored character in a symbol changes the answer",
            changed);
    }
    return 0;
}
