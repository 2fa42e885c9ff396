// SPDX-License-Identifier: GPL-3.0-or-later
#include "formulas.h"

#include <cfloat>
#include <cmath>

// Each step must be one double operation, never carried in the x87 unit's
// wider registers: on x86 the core is built for SSE2.
static_assert(FLT_EVAL_METHOD == 0, "double arithmetic must round to double: on x86, use SSE2");

namespace zelmora {

namespace {

constexpr double thirtyTwo = 32;
constexpr double nine = 9;
constexpr double five = 5;

// With these constants only a multiplication can overflow, but every step is
// checked, so that no infinity can slip through a change of formula.
bool finite(double stepResult) noexcept
{
    return std::isfinite(stepResult);
}

constexpr NumberResult overflow {0, ErrorNumber::Overflow};

} // namespace

NumberResult celsiusToFahrenheit(double celsius) noexcept
{
    const double product = celsius * nine;
    if (!finite(product))
        return overflow;
    const double quotient = product / five;
    if (!finite(quotient))
        return overflow;
    const double sum = thirtyTwo + quotient;
    if (!finite(sum))
        return overflow;
    return {sum, ErrorNumber::None};
}

NumberResult fahrenheitToCelsius(double fahrenheit) noexcept
{
    const double difference = fahrenheit - thirtyTwo;
    if (!finite(difference))
        return overflow;
    const double product = five * difference;
    if (!finite(product))
        return overflow;
    const double quotient = product / nine;
    if (!finite(quotient))
        return overflow;
    return {quotient, ErrorNumber::None};
}

} // namespace zelmora
