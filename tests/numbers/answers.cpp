// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the number core's answers for a fixed set of inputs, one per line:
// the formulas on values across the whole range, numbers written in two
// locales, readings in every accepted form (long exponents and tens of
// thousands of digits among them) and whole presses. Built for another
// target, its output must match the amd64 build's byte for byte
// (scripts/test-cross); on amd64 the differential tests check the same
// answers against independent references.

#include "../common/locales.h"
#include "conversion.h"
#include "formulas.h"
#include "numbertext.h"
#include "samples.h"

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#endif

using namespace zelmora;
using namespace zelmora::testing;

namespace {

void put(const std::string &line)
{
    std::fputs(line.c_str(), stdout);
    std::fputc('\n', stdout);
}

std::string hex(double value)
{
    char buffer[20];
    std::snprintf(buffer, sizeof buffer, "%016llx",
        static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(value)));
    return buffer;
}

// UTF-16 to UTF-8, lone surrogates as U+FFFD; enough to show a text.
std::string utf8(const std::u16string &text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00
            && text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (char32_t(text[++i]) - 0xDC00);
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::string answer(const NumberResult &result)
{
    return result.ok() ? hex(result.value) : "error " + std::to_string(int(result.error));
}

std::string answer(const ConversionResult &result)
{
    if (result.ok())
        return utf8(result.text());
    const std::optional<ConversionStage> stage = result.failedStage();
    return "error " + std::to_string(int(result.error())) + " at stage "
        + (stage ? std::to_string(int(*stage)) : "none");
}

// Shown whole up to 80 characters, else its length and both ends.
std::string shown(const std::u16string &text)
{
    if (text.size() <= 80)
        return utf8(text);
    std::string out = "[";
    out.append(std::to_string(text.size())).append(" units] ");
    return out.append(utf8(text.substr(0, 30)))
        .append("...")
        .append(utf8(text.substr(text.size() - 30)));
}

} // namespace

int main(int argc, char **argv)
{
#if defined(_WIN32)
    // The same bytes as on every other platform: no CR before each LF.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    const int count = argc > 1 ? std::atoi(argv[1]) : 100'000;
    const NumberSymbols *const locales[] = {&cLocale, &germany, &sweden, &egypt, &iran, &israel};
    constexpr std::size_t localeCount = std::size(locales);

    put("== formulas: value, C to F, F to C");
    Random random(1);
    ValueSource values(random);
    for (int i = 0; i < count; ++i) {
        const double value = values.next();
        put(hex(value) + " " + answer(celsiusToFahrenheit(value)) + " "
            + answer(fahrenheitToCelsius(value)));
    }

    put("== writing: value, in C, with a comma");
    for (int i = 0; i < count; ++i) {
        const double value = values.next();
        put(hex(value) + " " + utf8(numberToText(value, cLocale)) + " "
            + utf8(numberToText(value, germany)));
    }

    put("== reading: text, value");
    Random textRandom(2);
    for (int i = 0; i < count; ++i) {
        const NumberSymbols &symbols = *locales[static_cast<std::size_t>(i) % localeCount];
        const std::u16string text = inReadingForm(randomDecimal(textRandom), symbols, textRandom);
        put(shown(text) + " -> " + answer(textToNumber(text, symbols)));
    }

    put("== long readings: text, value");
    const std::u16string exponents[] = {u"2147483647", u"2147483648", u"4294967296",
        u"9223372036854775807", u"9223372036854775808", u"18446744073709551616",
        u"99999999999999999999999999999", std::u16string(20'000, u'9')};
    const std::u16string signs[] = {u"", u"-", u"+"};
    const std::u16string mantissas[] = {u"1", u"0", u"0.000001", u"123456789"};
    for (const std::u16string &exponent : exponents) {
        for (const std::u16string &sign : signs) {
            for (const std::u16string &mantissa : mantissas) {
                std::u16string text = mantissa;
                text.append(u"E").append(sign).append(exponent);
                put(shown(text) + " -> " + answer(textToNumber(text, cLocale)));
            }
        }
    }
    Random digitRandom(3);
    for (int i = 0; i < 200; ++i) {
        std::string ascii(static_cast<std::size_t>(1 + digitRandom.below(60'000)), '0');
        for (char &digit : ascii)
            digit = static_cast<char>('0' + digitRandom.below(10));
        ascii.insert(
            static_cast<std::size_t>(digitRandom.below(static_cast<int>(ascii.size()))), 1, '.');
        ascii.append("E").append(std::to_string(digitRandom.below(120'000) - 60'000));
        const NumberSymbols &symbols = *locales[static_cast<std::size_t>(i) % localeCount];
        const std::u16string text = inReadingForm(ascii, symbols, digitRandom);
        put(shown(text) + " -> " + answer(textToNumber(text, symbols)));
    }

    put("== presses: text, scale, result");
    Random pressRandom(4);
    for (int i = 0; i < count / 4; ++i) {
        const NumberSymbols &symbols = *locales[static_cast<std::size_t>(i) % localeCount];
        const std::u16string text = inReadingForm(randomDecimal(pressRandom), symbols, pressRandom);
        const Scale from = pressRandom.coin() ? Scale::Celsius : Scale::Fahrenheit;
        put(shown(text) + (from == Scale::Celsius ? " > " : " < ")
            + answer(convertReading(text, from, symbols)));
    }
    return std::fflush(stdout) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
