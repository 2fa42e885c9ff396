// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzzinput.h"

using namespace zelmora;

// Text to number: a value that is finite and writes to a text that reads back,
// or error 13 or 6.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const fuzz::Input input = fuzz::decode(data, size);
    const NumberResult read = textToNumber(input.text, *input.symbols);
    if (!read.ok()) {
        fuzz::checkError(read.error);
        return 0;
    }
    if (!std::isfinite(read.value))
        fuzz::violated("a text read as a value that is not finite");
    fuzz::checkWritten(numberToText(read.value, *input.symbols), *input.symbols);
    return 0;
}
