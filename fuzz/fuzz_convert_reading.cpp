// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion.h"
#include "fuzzinput.h"

using namespace zelmora;

// One press of an arrow: text in, text or error out; an error says where it
// came from, and only the formula can overflow a text that reads.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const fuzz::Input input = fuzz::decode(data, size);
    const Scale from = (input.mode & 1) != 0 ? Scale::Fahrenheit : Scale::Celsius;
    const ConversionResult result = convertReading(input.text, from, *input.symbols);
    if (result.ok()) {
        fuzz::checkWritten(result.text(), *input.symbols);
        return 0;
    }
    fuzz::checkError(result.error());
    if (!result.text().empty())
        fuzz::violated("a conversion that failed gives a text");
    const bool reads = textToNumber(input.text, *input.symbols).ok();
    if (result.failedStage() != (reads ? ConversionStage::Formula : ConversionStage::Reading))
        fuzz::violated("a failure names the wrong stage");
    if (result.failedStage() == ConversionStage::Formula && result.error() != ErrorNumber::Overflow)
        fuzz::violated("a formula failed with an error other than overflow");
    return 0;
}
