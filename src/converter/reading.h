#pragma once

#include "numbertext.h"

#include <string>
#include <string_view>

namespace zelmora {

enum class Scale { Celsius, Fahrenheit };

[[nodiscard]] constexpr Scale otherScale(Scale scale)
{
    return scale == Scale::Celsius ? Scale::Fahrenheit : Scale::Celsius;
}

// One press of an arrow without the window: reads `sourceText` as a reading
// on the `from` scale and writes the same temperature on the other scale.
// Throws ConversionError as textToNumber and the formulas do.
[[nodiscard]] std::u16string convertReading(
    std::u16string_view sourceText, Scale from, const NumberSymbols &symbols);

} // namespace zelmora
