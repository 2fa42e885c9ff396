// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "errornumber.h"

namespace zelmora {

// Each step is its own double operation, rounded to nearest, in the order
// written: c * 9, then / 5, then 32 + ...; and f - 32, then 5 * ..., then / 9.
// Folding the constants into 1.8 or 5/9 would change the last digit of some
// results. A step whose rounded result is infinite ends the formula with
// ErrorNumber::Overflow.
[[nodiscard]] NumberResult celsiusToFahrenheit(double celsius) noexcept;
[[nodiscard]] NumberResult fahrenheitToCelsius(double fahrenheit) noexcept;

} // namespace zelmora
