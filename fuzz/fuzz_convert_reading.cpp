#include "fuzzinput.h"
#include "reading.h"

using namespace zelmora;

// One press of an arrow: text in, text or error out.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const fuzz::Input input = fuzz::decode(data, size);
    const Scale from = (input.mode & 1) != 0 ? Scale::Fahrenheit : Scale::Celsius;
    try {
        const std::u16string written = convertReading(input.text, from, *input.symbols);
        fuzz::checkWritten(written, *input.symbols);
    } catch (const ConversionError &error) {
        fuzz::checkError(error);
    }
    return 0;
}
