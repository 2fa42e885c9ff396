#include "fuzzinput.h"

using namespace zelmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const fuzz::Input input = fuzz::decode(data, size);
    try {
        const double value = textToNumber(input.text, *input.symbols);
        if (!std::isfinite(value))
            fuzz::violated("a text read as a value that is not finite");
        fuzz::checkWritten(numberToText(value, *input.symbols), *input.symbols);
    } catch (const ConversionError &error) {
        fuzz::checkError(error);
    }
    return 0;
}
