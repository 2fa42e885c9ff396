// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "errornumber.h"

#include <string>
#include <string_view>

namespace zelmora {

// The parts of a locale that text to number and number to text look at. The
// defaults are those of the "C" locale; the window fills them from its
// QLocale. Symbols may carry bidirectional marks (as Qt's Hebrew and Arabic
// locales do); they are ignored when reading.
struct NumberSymbols {
    std::u16string decimalPoint {u"."};
    std::u16string negativeSign {u"-"};
    std::u16string positiveSign {u"+"};
    std::u16string exponential {u"E"};
};

// Reads a degree value, as a person types or pastes it. Accepted:
// - blanks before and after;
// - one leading sign: '+', '-', U+2212 MINUS SIGN, the locale's own, or the
//   full-width '+' and '-';
// - decimal digits of any one script that Unicode knows (ASCII, Arabic-Indic,
//   Devanagari, full-width and the rest of category Nd), all digits of the
//   number from the same script;
// - the locale's decimal separator, or its full-width form;
// - an exponent part introduced by 'E', 'e', their full-width forms or the
//   locale's exponential symbol;
// - bidirectional marks and invisible format characters (zero-width space,
//   joiners, word joiner, byte order mark, soft hyphen) anywhere: ignored.
// The value is the double nearest to the decimal number, however many digits
// and however long an exponent it has; one too small for a double reads as a
// zero of its sign.
// Errors: TypeMismatch for anything else (the empty text, digit grouping,
// "inf", "nan", hexadecimal, mixed scripts), Overflow for a magnitude beyond
// the largest double.
// One grammar reads every text, walking it unit by unit and, where that
// refuses it, by code point. Allocates nothing; costs one pass over the text
// (two for a text that needs decoding or is refused), plus std::from_chars on
// at most 768 digits where the value cannot be computed exactly in one double
// operation.
[[nodiscard]] NumberResult textToNumber(
    std::u16string_view text, const NumberSymbols &symbols) noexcept;

// A text, or the error that stopped the stage that was to give it.
struct TextResult {
    std::u16string text;
    ErrorNumber error = ErrorNumber::None;

    [[nodiscard]] bool ok() const noexcept { return error == ErrorNumber::None; }
};

// Writes a value as printf's "%.15G" would in the "C" locale, but with the
// locale's decimal separator (of any length): at most 15 significant digits, no grouping, no
// trailing zeros, a leading '-' for negatives, exponent form ("1.8E+300",
// "1E-05") below 1E-4 and from 1E+15 on. Zero is "0" whatever its sign, and
// the largest doubles, which %.15G rounds beyond the range, are written as
// 1.79769313486231E+308 so that every text written reads back.
// Errors: Overflow for a value that is not finite.
// Allocates the returned string only (nothing when it fits in the string's
// own buffer).
[[nodiscard]] TextResult numberToText(double value, const NumberSymbols &symbols);

} // namespace zelmora
