// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbertext.h"

#include "charactersets.h"
#include "ieeedouble.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <system_error>

namespace zelmora {

namespace {

// Below this, every UTF-16 unit is a code point of its own that is neither
// ignored nor folded: the cursor takes it as it is.
constexpr char32_t firstSpecialUnit = 0x00AD;
static_assert(std::ranges::min(characters::ignored) >= firstSpecialUnit);
static_assert(std::ranges::min(characters::fullWidthForms, {}, &characters::FullWidthForm::fullWidth)
                  .fullWidth
    >= firstSpecialUnit);
static_assert(std::ranges::is_sorted(characters::ignored));
static_assert(std::ranges::is_sorted(characters::digitZeros));
static_assert(std::ranges::is_sorted(characters::blanks));

// What the cursor gives at the end of the text: no code point, so it
// matches no character the grammar looks for and no symbol.
constexpr char32_t endOfText = 0x110000;

// The zero of the run of decimal digits that `c` belongs to, or 0 if `c` is
// not a decimal digit. Every run is ten code points long.
char32_t digitZeroOf(char32_t c) noexcept
{
    if (c - U'0' < 10)
        return U'0';
    if (c < characters::digitZeros[1])
        return 0;
    const auto after = std::ranges::upper_bound(characters::digitZeros, c);
    const char32_t zero = *(after - 1);
    return c - zero < 10 ? zero : 0;
}

bool isIgnored(char32_t c) noexcept
{
    return std::ranges::binary_search(characters::ignored, c);
}

char32_t foldFullWidth(char32_t c) noexcept
{
    for (const characters::FullWidthForm &form : characters::fullWidthForms) {
        if (form.fullWidth == c)
            return form.ascii;
    }
    return c;
}

bool isBlank(char32_t c) noexcept
{
    // The printable ASCII of a number, and the end, in one or two looks.
    if ((c > 0x20 && c < 0x85) || c > std::ranges::max(characters::blanks))
        return false;
    return std::ranges::find(characters::blanks, c) != std::end(characters::blanks);
}

// The one way through a text: code point by code point, with the ignored
// ones stepped over and the full-width forms folded, so that the grammar
// never sees them. A surrogate pair is one code point; an unpaired surrogate
// is given as it is, matches nothing but a symbol holding the same and so
// mostly ends as a type mismatch. Readings and symbols are walked alike.
class Cursor {
public:
    explicit Cursor(std::u16string_view text) noexcept
        : m_next(text.data()), m_end(text.data() + text.size())
    {
        advance();
    }

    [[nodiscard]] bool atEnd() const noexcept { return m_current == endOfText; }
    // The code point here, or endOfText.
    [[nodiscard]] char32_t peek() const noexcept { return m_current; }
    void advance() noexcept
    {
        // Most units are taken as they are, in one look.
        if (m_next != m_end && *m_next < firstSpecialUnit) {
            m_current = *m_next++;
            return;
        }
        decode();
    }

private:
    void decode() noexcept
    {
        while (m_next != m_end) {
            char32_t c = *m_next++;
            if (c >= 0xD800 && c <= 0xDBFF && m_next != m_end && *m_next >= 0xDC00
                && *m_next <= 0xDFFF) {
                c = 0x10000 + ((c - 0xD800) << 10) + (char32_t(*m_next++) - 0xDC00);
            }
            if (!isIgnored(c)) {
                m_current = foldFullWidth(c);
                return;
            }
        }
        m_current = endOfText;
    }

    const char16_t *m_next; // just after the code point here
    const char16_t *m_end;
    char32_t m_current = endOfText;
};

// Consumes a locale's symbol if the text continues with it, each walked as
// the cursor walks. The usual symbol, one unit taken as it is, is one
// comparison.
bool consumeSymbol(Cursor &in, std::u16string_view symbol) noexcept
{
    if (symbol.size() == 1 && symbol[0] < firstSpecialUnit) {
        if (in.peek() != symbol[0])
            return false;
        in.advance();
        return true;
    }
    Cursor wanted(symbol);
    if (wanted.atEnd())
        return false;
    Cursor here = in;
    for (; !wanted.atEnd(); wanted.advance(), here.advance()) {
        if (here.peek() != wanted.peek())
            return false;
    }
    in = here;
    return true;
}

// Which sign, if any, starts here. Returns -1, +1, or 0 for none.
int consumeSign(Cursor &in, const NumberSymbols &symbols) noexcept
{
    const char32_t c = in.peek();
    if (c == U'-' || c == U'\u2212') {
        in.advance();
        return -1;
    }
    if (c == U'+') {
        in.advance();
        return +1;
    }
    if (consumeSymbol(in, symbols.negativeSign))
        return -1;
    if (consumeSymbol(in, symbols.positiveSign))
        return +1;
    return 0;
}

// 767 significant digits decide the rounding of any double (the exact
// midpoint between the largest subnormal and DBL_MIN has 768, the last a 5
// that must be kept); what lies beyond only matters as "zero or not", which
// one sticky digit keeps.
constexpr std::size_t maxKeptDigits = 768;
// A reading is 0.d1d2d3... times ten to the power of its leading exponent.
// From 310 on it is at least 1E+309, beyond the largest double however its
// digits go; below -323 it is under 1E-324, less than half the smallest
// subnormal, and rounds to zero. Neither needs from_chars.
constexpr std::int64_t largestFiniteLeadingExponent = 309;
constexpr std::int64_t smallestNonzeroLeadingExponent = -323;
// An exponent stops growing here: far beyond any text's length plus the range
// of a double, so a saturated one still overflows or underflows as it should,
// and far below where adding a count of digit positions (at most the text's
// length) could overflow 64 bits. Counts and exponents are 64-bit on every
// target, whatever the width of long.
constexpr std::int64_t exponentSaturation = 100'000'000'000'000'000;

// What the grammar finds in a reading: the value is
// 0.d1d2d3... times ten to the power `leadingExponent`, negated if `negative`.
struct ScannedNumber {
    std::array<char, maxKeptDigits + 32> digits; // + sticky digit and exponent
    std::size_t kept = 0;                        // significant digits in `digits`
    bool sticky = false;                         // a nonzero digit beyond them
    std::uint64_t leading = 0; // the kept digits as a number, exact up to 19 of them
    std::int64_t leadingExponent = 0;
    bool negative = false;

    // 19 decimal digits always fit in 64 bits; 20 may not.
    static constexpr std::size_t digitsInUint64 = 19;

    // Takes the next significant digit.
    void keep(int digit) noexcept
    {
        if (kept < maxKeptDigits) {
            digits[kept++] = static_cast<char>('0' + digit);
            leading = leading * 10 + static_cast<unsigned>(digit); // wraps past 19 digits, unused then
        } else if (digit != 0) {
            sticky = true;
        }
    }
};

// The exponent with one more digit, saturating.
constexpr std::int64_t withExponentDigit(std::int64_t exponent, int digit) noexcept
{
    return exponent < exponentSaturation ? exponent * 10 + digit : exponent;
}

// The value of the digit `c`, or -1. The first digit of a reading sets
// `zero`, its script's zero; every later one must be of the same script.
int digitValue(char32_t c, char32_t &zero) noexcept
{
    if (zero == 0)
        zero = digitZeroOf(c);
    const char32_t value = c - zero;
    return zero != 0 && value < 10 ? static_cast<int>(value) : -1;
}

// The grammar of a reading, the one place that says what is a number. Fills
// `number` or says why not. One walk over the text; each code point is
// looked at once, but for a locale's symbol that is tried and does not
// match.
ErrorNumber scan(std::u16string_view text, const NumberSymbols &symbols, ScannedNumber &number) noexcept
{
    Cursor in(text);
    while (isBlank(in.peek()))
        in.advance();

    number.negative = consumeSign(in, symbols) < 0;

    // All digits of one reading come from the script of its first digit.
    char32_t zero = 0;
    bool anyDigit = false;

    // Whole part: leading zeros, then digits that count towards the exponent.
    int d = digitValue(in.peek(), zero);
    for (; d == 0; d = digitValue(in.peek(), zero)) {
        anyDigit = true;
        in.advance();
    }
    std::int64_t integerDigits = 0;
    for (; d >= 0; d = digitValue(in.peek(), zero)) {
        anyDigit = true;
        number.keep(d);
        ++integerDigits;
        in.advance();
    }
    // Fraction: zeros before the first significant digit move the exponent.
    std::int64_t fractionLeadingZeros = 0;
    if (consumeSymbol(in, symbols.decimalPoint)) {
        d = digitValue(in.peek(), zero);
        for (; number.kept == 0 && d == 0; d = digitValue(in.peek(), zero)) {
            anyDigit = true;
            ++fractionLeadingZeros;
            in.advance();
        }
        for (; d >= 0; d = digitValue(in.peek(), zero)) {
            anyDigit = true;
            number.keep(d);
            in.advance();
        }
    }
    if (!anyDigit)
        return ErrorNumber::TypeMismatch;

    std::int64_t exponent = 0;
    const char32_t c = in.peek();
    bool marker = false;
    if (c == U'E' || c == U'e') {
        in.advance();
        marker = true;
    } else if (!in.atEnd()) {
        marker = consumeSymbol(in, symbols.exponential);
    }
    if (marker) {
        const int sign = consumeSign(in, symbols);
        bool exponentDigit = false;
        for (d = digitValue(in.peek(), zero); d >= 0; d = digitValue(in.peek(), zero)) {
            exponentDigit = true;
            exponent = withExponentDigit(exponent, d);
            in.advance();
        }
        if (!exponentDigit)
            return ErrorNumber::TypeMismatch;
        if (sign < 0)
            exponent = -exponent;
    }

    while (isBlank(in.peek()))
        in.advance();
    if (!in.atEnd())
        return ErrorNumber::TypeMismatch;

    // Where the leading digit stands, from the digits before the separator
    // (or the zeros after it) and the exponent part.
    number.leadingExponent
        = (integerDigits > 0 ? integerDigits : -fractionLeadingZeros) + exponent;
    return ErrorNumber::None;
}

// The powers of ten that a double holds exactly.
constexpr std::array<double, 23> exactPowersOfTen {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9,
    1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Writes `value` (of at most four digits) in decimal at `out`; returns the end.
char *writeSmallInteger(char *out, std::int64_t value) noexcept
{
    if (value < 0) {
        *out++ = '-';
        value = -value;
    }
    char reversed[20];
    int count = 0;
    do {
        reversed[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (count > 0)
        *out++ = reversed[--count];
    return out;
}

// The double nearest to what the grammar found.
NumberResult nearestDouble(ScannedNumber &number) noexcept
{
    const double signedZero = number.negative ? -0.0 : 0.0;
    if (number.kept == 0)
        return {signedZero, ErrorNumber::None};
    if (number.leadingExponent > largestFiniteLeadingExponent)
        return {0, ErrorNumber::Overflow};
    if (number.leadingExponent < smallestNonzeroLeadingExponent)
        return {signedZero, ErrorNumber::None};

    // Clinger's quick path: a whole number of at most 53 bits, times or over
    // an exact power of ten, is one correctly rounded operation. Most
    // readings people type ("37", "-17.7777777777778") take it.
    constexpr std::uint64_t exactInDouble = std::uint64_t {1} << 53;
    constexpr std::int64_t largestExactPower = std::ssize(exactPowersOfTen) - 1;
    const std::int64_t scale = number.leadingExponent - static_cast<std::int64_t>(number.kept);
    if (number.kept <= ScannedNumber::digitsInUint64 && number.leading <= exactInDouble
        && scale >= -largestExactPower && scale <= largestExactPower) {
        const auto whole = static_cast<double>(number.leading);
        const double power = exactPowersOfTen[static_cast<std::size_t>(scale < 0 ? -scale : scale)];
        const double magnitude = scale < 0 ? whole / power : whole * power;
        return {number.negative ? -magnitude : magnitude, ErrorNumber::None};
    }

    // Otherwise from_chars rounds the kept digits correctly; the sticky digit
    // is one more position. The exponent is within a few thousand.
    std::size_t length = number.kept;
    if (number.sticky)
        number.digits[length++] = '1';
    char *end = number.digits.data() + length;
    *end++ = 'e';
    end = writeSmallInteger(end, number.leadingExponent - static_cast<std::int64_t>(length));

    double magnitude = 0;
    // Only digits, 'e' and an exponent are there: nothing is refused.
    if (std::from_chars(number.digits.data(), end, magnitude).ec == std::errc::result_out_of_range) {
        if (number.leadingExponent > 0)
            return {0, ErrorNumber::Overflow};
        return {signedZero, ErrorNumber::None};
    }
    return {number.negative ? -magnitude : magnitude, ErrorNumber::None};
}

} // namespace

NumberResult textToNumber(std::u16string_view text, const NumberSymbols &symbols) noexcept
{
    ScannedNumber number;
    if (const ErrorNumber error = scan(text, symbols, number); error != ErrorNumber::None)
        return {0, error};
    return nearestDouble(number);
}

std::u16string numberToText(double value, const NumberSymbols &symbols)
{
    assert(std::isfinite(value));
    if (value == 0)
        return u"0";

    // The largest doubles round up to 1.79769313486232E+308, which is beyond
    // the range and would not read back. Those few values are written cut to
    // 15 digits instead, the largest text that reads back.
    constexpr double largestWritten = 1.79769313486231e308;
    if (std::abs(value) > largestWritten)
        value = std::copysign(largestWritten, value);

    // printf's "%.15g" in the "C" locale, correctly rounded; then 'E' for
    // 'e' and the locale's separator, of any length, for '.'.
    std::array<char, 32> ascii;
    const char *const end = std::to_chars(
        ascii.data(), ascii.data() + ascii.size(), value, std::chars_format::general, 15)
                                .ptr;
    const auto length = static_cast<std::size_t>(end - ascii.data());
    std::array<char16_t, ascii.size()> wide;
    std::size_t point = 0; // never 0 where there is one: a digit or '-' comes first
    for (std::size_t at = 0; at < length; ++at) {
        const char c = ascii[at];
        wide[at] = static_cast<char16_t>(c);
        point = c == '.' ? at : point;
    }
    // The exponent, where there is one, is 'e', a sign and two or three digits.
    for (const std::size_t fromEnd : {4U, 5U}) {
        if (length > fromEnd && wide[length - fromEnd] == u'e')
            wide[length - fromEnd] = u'E';
    }
    const std::u16string_view decimalPoint = symbols.decimalPoint;
    if (point != 0 && decimalPoint.size() == 1)
        wide[point] = decimalPoint.front();
    std::u16string text(wide.data(), length);
    // A separator of another length (the interface allows it, though no
    // locale of Qt has one) takes the room it needs.
    if (point != 0 && decimalPoint.size() != 1)
        text.replace(point, 1, decimalPoint);
    return text;
}

} // namespace zelmora
