// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The sets of characters the reader knows besides the locale's symbols, each
// written here and nowhere else: the reader draws on them, and so do the
// tests, their samples (tests/numbers/samples.h) and the fuzz seeds
// (fuzz/make_corpus.py reads this file; keep one list per array, and run it
// again after a change: the test seed_corpus_is_current says so). Every list
// is in ascending order. tests/window/tst_charactersets.cpp holds each set to
// what its comment says, by Qt's Unicode data.

namespace zelmora::characters {

// The blanks a reading may have before and after it: those of Unicode that
// QChar::isSpace takes, controls among them.
inline constexpr char32_t blanks[] = {
    0x0009, 0x000A, 0x000B, 0x000C, 0x000D, // tab, line feed, vertical tab, form feed, return
    0x0020, 0x0085, 0x00A0,                 // space, next line, no-break space
    0x1680,                                 // ogham space mark
    0x2000, 0x2001, 0x2002, 0x2003, 0x2004, 0x2005, // en quad to six-per-em space
    0x2006, 0x2007, 0x2008, 0x2009, 0x200A,         // four-per-em to hair space
    0x2028, 0x2029,                                 // line and paragraph separators
    0x202F, 0x205F, 0x3000, // narrow no-break, mathematical and ideographic space
};

// The invisible characters that a paste from a web page or a PDF brings
// along, ignored anywhere in a reading and in the locale's symbols: format
// characters (category Cf) that say nothing by themselves.
inline constexpr char32_t ignored[] = {
    0x00AD,                                 // soft hyphen
    0x061C,                                 // Arabic letter mark
    0x200B, 0x200C, 0x200D,                 // zero-width space, non-joiner, joiner
    0x200E, 0x200F,                         // left-to-right and right-to-left marks
    0x202A, 0x202B, 0x202C, 0x202D, 0x202E, // embeddings and overrides
    0x2060,                                 // word joiner
    0x2066, 0x2067, 0x2068, 0x2069,         // isolates
    0xFEFF,                                 // byte order mark, zero-width no-break space
};

// The full-width forms that an East Asian input method types for the
// characters of a number, read as the ASCII ones. (Full-width digits are a
// script of their own, among the digit scripts below.)
struct FullWidthForm {
    char32_t fullWidth;
    char32_t ascii;
};
inline constexpr FullWidthForm fullWidthForms[] = {
    {0xFF0B, U'+'},
    {0xFF0C, U','},
    {0xFF0D, U'-'},
    {0xFF0E, U'.'},
    {0xFF25, U'E'},
    {0xFF45, U'e'},
};

// The digit scripts: the zero of each run of ten decimal digits (general
// category Nd) that Unicode knows, generated from its data.
inline constexpr char32_t digitZeros[] = {
#include "decimaldigits.inc"
};

} // namespace zelmora::characters
