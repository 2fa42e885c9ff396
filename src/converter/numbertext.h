#pragma once

#include <string>
#include <string_view>

namespace zelmora {

// The parts of a locale that text to number and number to text look at. The
// defaults are those of the "C" locale; localesymbols.h fills them from a
// QLocale. Texts may carry bidirectional marks (as Qt's Hebrew and Arabic
// locales do); they are ignored when reading.
struct NumberSymbols {
    std::u16string decimalPoint {u"."};
    std::u16string negativeSign {u"-"};
    std::u16string positiveSign {u"+"};
    std::u16string exponential {u"E"};
    char32_t zeroDigit = U'0';
};

// Reads a degree value. Accepted: blanks before and after; one leading sign
// ('+', '-', U+2212 MINUS SIGN or the locale's own); digits, ASCII or the
// locale's native ones; the locale's decimal separator; an exponent part
// introduced by 'E', 'e' or the locale's exponential symbol. The result is the
// double nearest to the decimal value; one too small for a double reads as a
// zero of its sign.
// Throws ConversionError: TypeMismatch for anything else (the empty text,
// digit grouping, "inf", "nan", hexadecimal), Overflow for a magnitude beyond
// the largest double.
[[nodiscard]] double textToNumber(std::u16string_view text, const NumberSymbols &symbols);

// Writes a value as printf's "%.15G" would in the "C" locale, but with the
// locale's decimal separator: at most 15 significant digits, no grouping, no
// trailing zeros, a leading '-' for negatives, exponent form ("1.8E+300",
// "1E-05") below 1E-4 and from 1E+15 on. Zero is "0" whatever its sign, and
// the largest doubles, which %.15G rounds beyond the range, are written as
// 1.79769313486231E+308 so that every text written reads back.
// Throws ConversionError(Overflow) for a value that is not finite.
[[nodiscard]] std::u16string numberToText(double value, const NumberSymbols &symbols);

} // namespace zelmora
