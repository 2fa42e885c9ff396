// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace zelmora {

// The errors a conversion can end with, numbered as users of this kind of
// program know them. None (0) is no error at all.
enum class ErrorNumber : int {
    None = 0,
    Overflow = 6,      // a number beyond the range of a double
    TypeMismatch = 13, // a text that is not a number
};

// The description that goes with the number, in English; the window
// translates it for the user.
[[nodiscard]] const char *errorDescription(ErrorNumber number) noexcept;

} // namespace zelmora
