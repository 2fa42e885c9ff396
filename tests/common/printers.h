// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How GoogleTest shows the core's enumerations in a failure: by their
// numbers and names, not as raw bytes.

#include "conversion.h"

#include <ostream>

namespace zelmora {

inline void PrintTo(ErrorNumber number, std::ostream *out)
{
    *out << static_cast<int>(number)
         << (number == ErrorNumber::None              ? " (none)"
                    : number == ErrorNumber::Overflow ? " (overflow)"
                                                      : " (type mismatch)");
}

inline void PrintTo(ConversionStage stage, std::ostream *out)
{
    *out << (stage == ConversionStage::Reading ? "reading" : "formula");
}

} // namespace zelmora
