// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "errornumber.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zelmora {

// The parts of a locale that text to number and number to text look at. The
// defaults are those of the "C" locale; the window fills them from its
// QLocale.
//
// Any texts are accepted as symbols. A symbol is read as a reading is (see
// textToNumber: ignored characters dropped, full-width forms folded,
// surrogate pairs taken as one code point, a lone surrogate as itself) and
// matches where the reading's code points continue with the symbol's. So
// symbols may carry bidirectional marks, as Qt's Hebrew and Arabic locales'
// do, and be of several characters. An empty symbol, or one of ignored
// characters alone, matches nothing. Where a reading could be taken either
// way, the grammar's order decides, the same for every text: a digit before
// a decimal separator that starts with one, '-', U+2212 and '+' before the
// locale's signs, 'E' and 'e' before its exponential symbol. numberToText
// needs a decimal separator that is not empty.
struct NumberSymbols {
    std::u16string decimalPoint {u"."};
    std::u16string negativeSign {u"-"};
    std::u16string positiveSign {u"+"};
    std::u16string exponential {u"E"};
};

// Reads a degree value, as a person types or pastes it. The sets of
// characters named here are in charactersets.h, and only there. Accepted:
// - blanks before and after (characters::blanks);
// - one leading sign: '+', '-', U+2212 MINUS SIGN, the locale's own, or the
//   full-width '+' and '-';
// - decimal digits of any one script that Unicode knows
//   (characters::digitZeros), all digits of the number from the same script;
// - the locale's decimal separator, or its full-width form;
// - an exponent part introduced by 'E', 'e', their full-width forms or the
//   locale's exponential symbol;
// - invisible characters (characters::ignored) anywhere: ignored.
// The full-width forms read as ASCII are characters::fullWidthForms.
// The value is the double nearest to the decimal number, however many digits
// and however long an exponent it has; one too small for a double reads as a
// zero of its sign.
// Errors: TypeMismatch for anything else (the empty text, digit grouping,
// "inf", "nan", hexadecimal, mixed scripts), Overflow for a magnitude beyond
// the largest double.
// The text is read in one walk, code point by code point, by one grammar
// that gathers the sign, the significant digits (as many as can decide the
// rounding, and whether any beyond is not zero) and the exponent, which
// std::from_chars then reads.
// The answer depends only on the text's code points once the ignored ones
// are dropped, so an ignored character put before, after or between any two
// code points never changes it, whatever the symbols. Allocates nothing.
[[nodiscard]] NumberResult textToNumber(
    std::u16string_view text, const NumberSymbols &symbols) noexcept;

// Writes a finite value as printf's "%.15G" would in the "C" locale, but with
// the locale's decimal separator (of any length): at most 15 significant
// digits, no grouping, no trailing zeros, a leading '-' for negatives,
// exponent form ("1.8E+300", "1E-05") below 1E-4 and from 1E+15 on. Zero is
// "0" whatever its sign, and the largest doubles, which %.15G rounds beyond
// the range, are written as 1.79769313486231E+308 so that every text written
// reads back. Every finite value has a text, so this cannot fail; the reader
// and the formulas give only finite values, and a value that is not finite
// is outside its contract (a debug build stops on it).
// Allocates the returned string only (nothing when it fits in the string's
// own buffer).
[[nodiscard]] std::u16string numberToText(double value, const NumberSymbols &symbols);

// What the reader finds in a text, told in terms of its reading: the text's
// code points with the ignored ones dropped, every full-width form folded
// (full-width digits to ASCII ones, here only) and the blanks around it
// trimmed. Two texts that textToNumber takes alike (an ignored character
// anywhere, full-width forms for ASCII, blanks around) get the same
// diagnosis. Made from where textToNumber's own walk stops: asked for once a
// text is refused, so that a press pays nothing.
struct ReadingDiagnosis {
    // What stoppedOn holds where the reading ended before the walk stopped.
    static constexpr char32_t endOfReading = 0x110000;

    bool empty = false; // nothing but blanks and ignored characters
    // Where the walk stopped, in code points of the reading, and on what: the
    // reading's length and endOfReading where it took every code point.
    std::size_t stoppedAt = 0;
    char32_t stoppedOn = endOfReading;

    // The usual decimal separator ('.' or ',') the walk stopped on, where it
    // is not the locale's own; 0 for none, and then all below is empty.
    char16_t otherSeparator = 0;
    struct Place {
        std::size_t at;          // in code points of the reading
        std::size_t digitsAfter; // decimal digits, of any script, right after it
        friend bool operator==(const Place &, const Place &) = default;
    };
    std::vector<Place> otherSeparatorPlaces {}; // each one in the reading, in order
    // The reading with the locale's separator (without its ignored
    // characters) in place of the other, and without the other: what the
    // advice suggests typing. Digits stay in their script (a locale's symbol
    // may hold digits of its own, as fa_IR's exponential does), full-width
    // ones folded.
    std::u16string asDecimal {};
    std::u16string withoutOther {};
    // Whether textToNumber reads each of them.
    bool readsAsDecimal = false;
    bool readsWithoutOther = false;

    friend bool operator==(const ReadingDiagnosis &, const ReadingDiagnosis &) = default;
};

// Why `text` does or does not read under `symbols`; see ReadingDiagnosis.
// Allocates (its texts and places).
[[nodiscard]] ReadingDiagnosis diagnoseReading(
    std::u16string_view text, const NumberSymbols &symbols);

// The text without the blanks around it (characters::blanks), as typed:
// what a report quotes.
[[nodiscard]] std::u16string_view withoutBlanksAround(std::u16string_view text) noexcept;

} // namespace zelmora
