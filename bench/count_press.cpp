// SPDX-License-Identifier: GPL-3.0-or-later
// One press of an arrow, repeated a given number of times, for counting its
// instructions under callgrind (scripts/bench): run at two counts, the
// difference divided by the difference of the counts is the cost of one
// press, start-up and exit cancelling out.
//
//   count_press press|floor READING COUNT
//
// "press" is the number core's press (text to number, the formula, number to
// text); "floor" is the least the same work can cost: std::from_chars, the
// three operations of the formula and std::to_chars with 15 digits into a
// buffer, without locale, checks or a string to hand back.

#include "conversion.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

// Keeps the compiler from knowing a value or dropping what made it.
template<typename T> void keep(T &value)
{
    asm volatile("" : : "r,m"(value) : "memory");
}

void pressInTheCore(std::string_view reading, long count)
{
    const std::u16string text(reading.begin(), reading.end());
    const zelmora::NumberSymbols symbols;
    for (long i = 0; i < count; ++i) {
        const std::u16string_view input = text;
        keep(input);
        zelmora::ConversionResult result
            = zelmora::convertReading(input, zelmora::Scale::Celsius, symbols);
        keep(result);
    }
}

void pressAtTheFloor(std::string_view reading, long count)
{
    char out[32];
    for (long i = 0; i < count; ++i) {
        const char *first = reading.data();
        keep(first);
        double celsius = 0;
        std::from_chars(first, first + reading.size(), celsius);
        const double fahrenheit = 32.0 + celsius * 9.0 / 5.0;
        char *end
            = std::to_chars(out, out + sizeof out, fahrenheit, std::chars_format::general, 15).ptr;
        keep(out);
        keep(end);
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fputs("usage: count_press press|floor READING COUNT\n", stderr);
        return EXIT_FAILURE;
    }
    const std::string_view what = argv[1];
    const long count = std::strtol(argv[3], nullptr, 10);
    if (what == "press")
        pressInTheCore(argv[2], count);
    else if (what == "floor")
        pressAtTheFloor(argv[2], count);
    else
        return EXIT_FAILURE;
    return EXIT_SUCCESS;
}
