/*
 * Reads the text, applies its scale's formula and writes the result with the same symbols; errors
 * propagate.
 */
#include "reading.h"

#include "formulas.h"

namespace zelmora {

std::u16string convertReading(
    std::u16string_view sourceText, Scale from, const NumberSymbols &symbols)
{
    const double value = textToNumber(sourceText, symbols);
    const double result
        = from == Scale::Celsius ? celsiusToFahrenheit(value) : fahrenheitToCelsius(value);
    return numberToText(result, symbols);
}

} // namespace zelmora
