// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the reader's suggestions are checked against: the text as the user
// typed it, edited by hand, never by the reader's own reading.

#include "charactersets.h"
#include "numbertext.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace zelmora::testing {

inline bool holdsFullWidthDigit(std::u16string_view text)
{
    return std::ranges::any_of(text, [](char16_t c) { return c >= 0xFF10 && c <= 0xFF19; });
}

// The text as typed with every `separator`, in either width, replaced.
inline std::u16string withSeparatorReplaced(
    std::u16string_view text, char16_t separator, std::u16string_view replacement)
{
    char16_t fullWidth = separator;
    for (const characters::FullWidthForm &form : characters::fullWidthForms) {
        if (form.ascii == separator)
            fullWidth = static_cast<char16_t>(form.fullWidth);
    }
    std::u16string out;
    for (const char16_t c : text) {
        if (c == separator || c == fullWidth)
            out += replacement;
        else
            out += c;
    }
    return out;
}

// Whether the reader reads the typed text, with the other separator edited,
// as it reads its suggestion: where it has no full-width digit that the
// suggestion folds into another script's company, and no lone surrogate that
// taking out a character would pair.
inline bool editedAsSuggested(std::u16string_view text)
{
    return !holdsFullWidthDigit(text) && text.find(u'\xD800') == std::u16string_view::npos;
}

} // namespace zelmora::testing
