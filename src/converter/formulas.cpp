/*
 * Converts between Celsius and Fahrenheit one rounded double step at a time, checking every step
 * for an infinite result.
 */
#include "formulas.h"

#include "conversionerror.h"

#include <cmath>

namespace zelmora {

namespace {

double checked(double stepResult)
{
    if (!std::isfinite(stepResult))
        throw ConversionError(ErrorNumber::Overflow);
    return stepResult;
}

constexpr double thirtyTwo = 32;
constexpr double nine = 9;
constexpr double five = 5;

} // namespace

double celsiusToFahrenheit(double celsius)
{
    // For 1e308 degrees the first step, 9e308, is already infinite, so the error comes before
    // dividing by five.
    const double product = checked(celsius * nine);
    const double quotient = checked(product / five);
    return checked(thirtyTwo + quotient);
}

double fahrenheitToCelsius(double fahrenheit)
{
    const double difference = checked(fahrenheit - thirtyTwo);
    const double product = checked(five * difference);
    return checked(product / nine);
}

} // namespace zelmora
