// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Shared by the fuzz targets: turns libFuzzer's bytes into a locale and a
// UTF-16 text, and checks what every conversion must hold.

#include "../tests/common/locales.h"
#include "errornumber.h"
#include "numbertext.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace zelmora::fuzz {

// A spread of the symbols Qt's locales have, the same sets the tests use:
// comma and Arabic separators, marked and typographic minus signs,
// multi-character exponent symbols, one with digits in it. (Digits of every
// script are read in every locale.)
inline const std::array<NumberSymbols, 6> &symbolSets()
{
    static const std::array<NumberSymbols, 6> sets {testing::cLocale, testing::germany,
        testing::sweden, testing::egypt, testing::iran, testing::israel};
    return sets;
}

struct Input {
    const NumberSymbols *symbols;
    std::uint8_t mode;
    std::u16string text;
};

// Byte 0 picks the locale, byte 1 the operation, the rest is UTF-16LE.
inline Input decode(const std::uint8_t *data, std::size_t size)
{
    Input input {&symbolSets()[0], 0, {}};
    if (size >= 1)
        input.symbols = &symbolSets()[data[0] % symbolSets().size()];
    if (size >= 2)
        input.mode = data[1];
    for (std::size_t i = 2; i + 1 < size; i += 2)
        input.text += static_cast<char16_t>(data[i] | (data[i + 1] << 8));
    return input;
}

[[noreturn]] inline void violated(const char *what)
{
    std::fprintf(stderr, "invariant violated: %s\n", what);
    std::abort();
}

inline void checkError(ErrorNumber error)
{
    if (error != ErrorNumber::TypeMismatch && error != ErrorNumber::Overflow)
        violated("an error other than 13 or 6");
}

// A written text reads back, and writing what was read gives the same text.
inline void checkWritten(const std::u16string &text, const NumberSymbols &symbols)
{
    const NumberResult back = textToNumber(text, symbols);
    if (!back.ok())
        violated("a written text does not read back");
    if (numberToText(back.value, symbols) != text)
        violated("writing what was read back changes the text");
}

} // namespace zelmora::fuzz
