// SPDX-License-Identifier: GPL-3.0-or-later
#include "formulas.h"

#include "ieeedouble.h"

#include <cmath>

namespace zelmora {

namespace {

constexpr double thirtyTwo = 32;
constexpr double nine = 9;
constexpr double five = 5;

constexpr NumberResult overflow {0, ErrorNumber::Overflow};

} // namespace

// With these constants only a multiplication can overflow, but every step is
// checked, so that no infinity can slip through a change of formula.
NumberResult celsiusToFahrenheit(double celsius) noexcept
{
    const double product = celsius * nine;
    if (!std::isfinite(product))
        return overflow;
    const double quotient = product / five;
    if (!std::isfinite(quotient))
        return overflow;
    const double sum = thirtyTwo + quotient;
    if (!std::isfinite(sum))
        return overflow;
    return {sum, ErrorNumber::None};
}

NumberResult fahrenheitToCelsius(double fahrenheit) noexcept
{
    const double difference = fahrenheit - thirtyTwo;
    if (!std::isfinite(difference))
        return overflow;
    const double product = five * difference;
    if (!std::isfinite(product))
        return overflow;
    const double quotient = product / nine;
    if (!std::isfinite(quotient))
        return overflow;
    return {quotient, ErrorNumber::None};
}

} // namespace zelmora
