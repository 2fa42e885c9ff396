// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion.h"

#include "formulas.h"

namespace zelmora {

ConversionResult convertReading(
    std::u16string_view sourceText, Scale from, const NumberSymbols &symbols)
{
    const NumberResult read = textToNumber(sourceText, symbols);
    // A reading failure returns at once with stage Reading, so the formula never sees an unread
    // value.
    if (!read.ok())
        return ConversionResult::failed(ConversionStage::Reading, read.error);
    const NumberResult converted = from == Scale::Celsius ? celsiusToFahrenheit(read.value)
                                                          : fahrenheitToCelsius(read.value);
    // The formula's own error keeps stage Formula, which tells a text beyond range apart from a
    // result beyond range.
    if (!converted.ok())
        return ConversionResult::failed(ConversionStage::Formula, converted.error);
    return ConversionResult::written(numberToText(converted.value, symbols));
}

} // namespace zelmora
