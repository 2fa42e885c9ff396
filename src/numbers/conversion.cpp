// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion.h"

#include "formulas.h"

#include <utility>

namespace zelmora {

ConversionResult convertReading(
    std::u16string_view sourceText, Scale from, const NumberSymbols &symbols)
{
    const NumberResult read = textToNumber(sourceText, symbols);
    if (!read.ok())
        return ConversionResult::failed(ConversionStage::Reading, read.error);
    const NumberResult converted = from == Scale::Celsius ? celsiusToFahrenheit(read.value)
                                                          : fahrenheitToCelsius(read.value);
    if (!converted.ok())
        return ConversionResult::failed(ConversionStage::Formula, converted.error);
    // The formulas give only finite values, which the writer always writes.
    TextResult written = numberToText(converted.value, symbols);
    if (!written.ok())
        return ConversionResult::failed(ConversionStage::Formula, written.error);
    return ConversionResult::written(std::move(written.text));
}

} // namespace zelmora
