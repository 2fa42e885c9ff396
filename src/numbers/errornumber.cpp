// SPDX-License-Identifier: GPL-3.0-or-later
#include "errornumber.h"

namespace zelmora {

// Returns a fixed description for each error number; None gets the empty text.
const char *errorDescription(ErrorNumber number) noexcept
{
    switch (number) {
    case ErrorNumber::None:
        return "";
    case ErrorNumber::Overflow:
        return "Overflow";
    case ErrorNumber::TypeMismatch:
        return "Type mismatch";
    }
    // Reached only by a value cast from an int that names none of the three enumerators.
    return "Unknown error";
}

} // namespace zelmora
