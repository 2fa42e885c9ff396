// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading.h"

#include "formulas.h"

#include <utility>

namespace zelmora {

ConversionResult convertReading(
    std::u16string_view sourceText, Scale from, const NumberSymbols &symbols)
{
    const NumberResult read = textToNumber(sourceText, symbols);
    if (!read.ok())
        return {{}, read.error, ConversionStage::Reading};
    const NumberResult converted = from == Scale::Celsius ? celsiusToFahrenheit(read.value)
                                                          : fahrenheitToCelsius(read.value);
    if (!converted.ok())
        return {{}, converted.error, ConversionStage::Formula};
    TextResult written = numberToText(converted.value, symbols);
    return {std::move(written.text), written.error, ConversionStage::None};
}

} // namespace zelmora
