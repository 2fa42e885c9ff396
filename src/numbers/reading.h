// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "errornumber.h"
#include "numbertext.h"

#include <string>
#include <string_view>

namespace zelmora {

enum class Scale { Celsius, Fahrenheit };

[[nodiscard]] constexpr Scale otherScale(Scale scale)
{
    return scale == Scale::Celsius ? Scale::Fahrenheit : Scale::Celsius;
}

// Where a conversion stopped: reading the source text, or a step of the
// formula. (Writing a finite result cannot fail.)
enum class ConversionStage { None, Reading, Formula };

// What one press of an arrow gives: the other field's new text, or the error
// and the stage that raised it.
struct ConversionResult {
    std::u16string text;
    ErrorNumber error = ErrorNumber::None;
    ConversionStage failedStage = ConversionStage::None;

    [[nodiscard]] bool ok() const noexcept { return error == ErrorNumber::None; }
};

// One press of an arrow without the window: reads `sourceText` as a reading
// on the `from` scale and writes the same temperature on the other scale.
// Throws nothing but std::bad_alloc (for the returned text).
[[nodiscard]] ConversionResult convertReading(
    std::u16string_view sourceText, Scale from, const NumberSymbols &symbols);

} // namespace zelmora
