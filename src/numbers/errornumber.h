// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace zelmora {

// The errors a conversion can end with, numbered as users of this kind of
// program know them. None (0) is no error at all. The window gives each its
// description, in the user's language.
enum class ErrorNumber : int {
    None = 0,
    Overflow = 6,      // a number beyond the range of a double
    TypeMismatch = 13, // a text that is not a number
};

// A number, or the error that stopped the stage that was to give it.
struct NumberResult {
    double value = 0;
    ErrorNumber error = ErrorNumber::None;

    [[nodiscard]] bool ok() const noexcept { return error == ErrorNumber::None; }
};

} // namespace zelmora
