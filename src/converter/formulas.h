#pragma once

namespace zelmora {

// Each step is its own double operation, rounded to nearest, in the order
// written: c * 9, then / 5, then 32 + ...; and f - 32, then 5 * ..., then / 9.
// Folding the constants into 1.8 or 5/9 would change the last digit of some
// results. A step whose rounded result is infinite throws
// ConversionError(Overflow).
[[nodiscard]] double celsiusToFahrenheit(double celsius);
[[nodiscard]] double fahrenheitToCelsius(double fahrenheit);

} // namespace zelmora
