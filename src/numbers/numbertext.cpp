// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbertext.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <system_error>

// The quick path below multiplies or divides by an exact power of ten once,
// which is the correctly rounded result only when that is one double
// operation: never in the x87 unit's wider registers.
static_assert(FLT_EVAL_METHOD == 0, "double arithmetic must round to double: on x86, use SSE2");
static_assert(DBL_MANT_DIG == 53 && DBL_MAX_EXP == 1024, "double must be IEEE binary64");

namespace zelmora {

namespace {

constexpr std::array<char32_t, 68> decimalDigitZeros {
#include "decimaldigits.inc"
};

// The zero of the run of decimal digits that `c` belongs to, or 0 if `c` is
// not a decimal digit. Every run is ten code points long.
char32_t digitZeroOf(char32_t c) noexcept
{
    if (c >= U'0' && c <= U'9')
        return U'0';
    if (c < decimalDigitZeros[1])
        return 0;
    const auto after = std::ranges::upper_bound(decimalDigitZeros, c);
    const char32_t zero = *(after - 1);
    return c - zero < 10 ? zero : 0;
}

// Characters that a pasted or typed reading may carry without showing them.
// None comes before the soft hyphen, and no full-width form either.
constexpr char16_t firstIgnored = 0x00AD;
bool isIgnored(char32_t c) noexcept
{
    return c == 0x200E || c == 0x200F || c == 0x061C // LRM, RLM, ALM
        || (c >= 0x202A && c <= 0x202E)              // embeddings and overrides
        || (c >= 0x2066 && c <= 0x2069)              // isolates
        || c == 0x00AD                               // soft hyphen
        || (c >= 0x200B && c <= 0x200D)              // zero-width space, non-joiner, joiner
        || c == 0x2060                               // word joiner
        || c == 0xFEFF;                              // byte order mark, zero-width no-break space
}

// The full-width forms that an East Asian input method types for the
// characters of a number, read as the ASCII ones. (Full-width digits are a
// script of their own, like any other.)
char32_t foldFullWidth(char32_t c) noexcept
{
    switch (c) {
    case U'\uFF0B': // ＋
    case U'\uFF0C': // ，
    case U'\uFF0D': // －
    case U'\uFF0E': // ．
    case U'\uFF25': // Ｅ
    case U'\uFF45': // ｅ
        return c - 0xFEE0;
    default:
        return c;
    }
}

bool isBlank(char32_t c) noexcept
{
    // The blanks of Unicode that a pasted reading may carry, as QChar::isSpace.
    constexpr std::array<char32_t, 14> blanks {0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x20, 0x85, 0xA0,
        0x1680, 0x2028, 0x2029, 0x202F, 0x205F, 0x3000};
    if (c > 0x20 && c < 0x85) // the printable ASCII of a number
        return false;
    return (c >= 0x2000 && c <= 0x200A) || std::ranges::find(blanks, c) != blanks.end();
}

// The two ways of walking a reading's text. Both give the grammar below one
// character at a time (atEnd, peek, advance, and digit, its value as a
// decimal digit); they differ in what they make of the text.

// Walks the text one UTF-16 unit at a time, as it stands: nothing decoded,
// nothing stepped over, nothing folded, and only ASCII digits are digits.
// Quick, and enough for a reading typed on a keyboard.
class Utf16Units {
public:
    explicit Utf16Units(std::u16string_view text) noexcept
        : m_at(text.data()), m_end(text.data() + text.size())
    {
    }

    [[nodiscard]] bool atEnd() const noexcept { return m_at == m_end; }
    [[nodiscard]] char32_t peek() const noexcept { return *m_at; }
    void advance() noexcept { ++m_at; }
    [[nodiscard]] int digit(char32_t & /*script's zero*/) const noexcept
    {
        const unsigned value = *m_at - 0x30U;
        return value < 10 ? static_cast<int>(value) : -1;
    }

private:
    const char16_t *m_at;
    const char16_t *m_end;
};

// Walks any UTF-16 text by code point, stepping over the invisible characters
// and folding full-width forms, so that the grammar never sees them; the
// digits are those of any script. An unpaired surrogate is returned as it
// is; it matches nothing and so ends up as a type mismatch.
class CodePoints {
public:
    explicit CodePoints(std::u16string_view text) noexcept : m_text(text) { load(); }

    [[nodiscard]] bool atEnd() const noexcept { return m_pos >= m_text.size(); }
    [[nodiscard]] char32_t peek() const noexcept { return m_current; }
    void advance() noexcept
    {
        m_pos += m_width;
        load();
    }
    // The value of the digit here, or -1. The first digit of a reading sets
    // `zero`, its script's zero; every later one must be of the same script.
    [[nodiscard]] int digit(char32_t &zero) const noexcept
    {
        if (zero == 0)
            zero = digitZeroOf(m_current);
        return zero != 0 && m_current >= zero && m_current - zero < 10
            ? static_cast<int>(m_current - zero)
            : -1;
    }

private:
    // Decodes the code point at m_pos, first stepping over any ignored ones.
    void load() noexcept
    {
        for (; m_pos < m_text.size(); m_pos += m_width) {
            const char16_t unit = m_text[m_pos];
            m_current = unit;
            m_width = 1;
            if (unit < firstIgnored) // ASCII and most of Latin-1, as they are
                return;
            if (unit >= 0xD800 && unit <= 0xDBFF && m_pos + 1 < m_text.size()) {
                const char16_t low = m_text[m_pos + 1];
                if (low >= 0xDC00 && low <= 0xDFFF) {
                    m_current
                        = 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(low) - 0xDC00);
                    m_width = 2;
                }
            }
            if (!isIgnored(m_current)) {
                m_current = foldFullWidth(m_current);
                return;
            }
        }
        m_current = 0;
        m_width = 0;
    }

    std::u16string_view m_text;
    std::size_t m_pos = 0;
    char32_t m_current = 0;
    std::size_t m_width = 0;
};

// Consumes a locale's symbol, read as a reading is (ignored characters
// skipped, full-width forms folded), if the text continues with it: a symbol
// that carries a bidirectional mark matches the text with or without it. An
// empty symbol, or one of ignored characters alone, never matches.
template<typename Text> bool consumeDecodedSymbol(Text &in, std::u16string_view symbol) noexcept
{
    CodePoints wanted(symbol);
    if (wanted.atEnd())
        return false;
    Text here = in;
    for (; !wanted.atEnd(); wanted.advance(), here.advance()) {
        if (here.atEnd() || here.peek() != wanted.peek())
            return false;
    }
    in = here;
    return true;
}

// The same, with the usual symbol (one character that is neither ignored nor
// folded) compared as it stands.
template<typename Text> bool consumeSymbol(Text &in, std::u16string_view symbol) noexcept
{
    if (symbol.size() != 1 || symbol[0] >= firstIgnored)
        return consumeDecodedSymbol(in, symbol);
    if (in.atEnd() || in.peek() != symbol[0])
        return false;
    in.advance();
    return true;
}

// Which sign, if any, starts here. Returns -1, +1, or 0 for none.
template<typename Text> int consumeSign(Text &in, const NumberSymbols &symbols) noexcept
{
    if (in.atEnd())
        return 0;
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
    std::uint64_t leading19 = 0;                 // the first up to 19 digits, as a number
    std::int64_t leadingExponent = 0;
    bool negative = false;
    bool significant = false; // any nonzero digit at all

    // 19 decimal digits always fit in 64 bits; 20 may not.
    static constexpr std::size_t digitsInUint64 = 19;

    // Takes the next significant digit.
    void keep(int digit) noexcept
    {
        if (kept < maxKeptDigits) {
            digits[kept++] = static_cast<char>('0' + digit);
            if (kept <= digitsInUint64)
                leading19 = leading19 * 10 + static_cast<unsigned>(digit);
        } else if (digit != 0) {
            sticky = true;
        }
    }

    // Ends the scan: where the leading digit stands, from the digits before
    // the separator (or the zeros after it) and the exponent part.
    void finish(std::int64_t integerDigits, std::int64_t fractionLeadingZeros,
        std::int64_t exponent) noexcept
    {
        significant = kept > 0;
        leadingExponent = (integerDigits > 0 ? integerDigits : -fractionLeadingZeros) + exponent;
    }
};

// The exponent with one more digit, saturating.
constexpr std::int64_t withExponentDigit(std::int64_t exponent, int digit) noexcept
{
    return exponent < exponentSaturation ? exponent * 10 + digit : exponent;
}

// The grammar of a reading, the one place that says what is a number. Fills
// `number` or says why not. One pass over the text; each character is looked
// at once, but for a locale's symbol that is tried and does not match.
template<typename Text>
ErrorNumber scan(Text in, const NumberSymbols &symbols, ScannedNumber &number) noexcept
{
    while (!in.atEnd() && isBlank(in.peek()))
        in.advance();

    number.negative = consumeSign(in, symbols) < 0;

    // All digits of one reading come from the script of its first digit.
    char32_t zero = 0;
    const auto nextDigit = [&]() -> int { return in.atEnd() ? -1 : in.digit(zero); };
    bool anyDigit = false;

    // Whole part: leading zeros, then digits that count towards the exponent.
    int d = nextDigit();
    for (; d == 0; d = nextDigit()) {
        anyDigit = true;
        in.advance();
    }
    std::int64_t integerDigits = 0;
    for (; d >= 0; d = nextDigit()) {
        anyDigit = true;
        number.keep(d);
        ++integerDigits;
        in.advance();
    }
    // Fraction: zeros before the first significant digit move the exponent.
    std::int64_t fractionLeadingZeros = 0;
    if (consumeSymbol(in, symbols.decimalPoint)) {
        d = nextDigit();
        for (; number.kept == 0 && d == 0; d = nextDigit()) {
            anyDigit = true;
            ++fractionLeadingZeros;
            in.advance();
        }
        for (; d >= 0; d = nextDigit()) {
            anyDigit = true;
            number.keep(d);
            in.advance();
        }
    }
    if (!anyDigit)
        return ErrorNumber::TypeMismatch;

    std::int64_t exponent = 0;
    if (!in.atEnd()) {
        const char32_t c = in.peek();
        bool marker = false;
        if (c == U'E' || c == U'e') {
            in.advance();
            marker = true;
        } else {
            marker = consumeSymbol(in, symbols.exponential);
        }
        if (marker) {
            const int sign = consumeSign(in, symbols);
            bool exponentDigit = false;
            for (d = nextDigit(); d >= 0; d = nextDigit()) {
                exponentDigit = true;
                exponent = withExponentDigit(exponent, d);
                in.advance();
            }
            if (!exponentDigit)
                return ErrorNumber::TypeMismatch;
            if (sign < 0)
                exponent = -exponent;
        }
    }

    while (!in.atEnd() && isBlank(in.peek()))
        in.advance();
    if (!in.atEnd())
        return ErrorNumber::TypeMismatch;

    number.finish(integerDigits, fractionLeadingZeros, exponent);
    return ErrorNumber::None;
}

// The powers of ten that a double holds exactly.
constexpr std::array<double, 23> exactPowersOfTen {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9,
    1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The nearest double to what the grammar found, whichever way it walked.
NumberResult round(ScannedNumber &number) noexcept
{
    const double signedZero = number.negative ? -0.0 : 0.0;
    if (!number.significant)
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
    if (number.kept <= ScannedNumber::digitsInUint64 && number.leading19 <= exactInDouble
        && scale >= -largestExactPower && scale <= largestExactPower) {
        const auto whole = static_cast<double>(number.leading19);
        const double power = exactPowersOfTen[static_cast<std::size_t>(scale < 0 ? -scale : scale)];
        const double magnitude = scale < 0 ? whole / power : whole * power;
        return {number.negative ? -magnitude : magnitude, ErrorNumber::None};
    }

    // Otherwise from_chars rounds the kept digits correctly; the sticky digit
    // is one more position.
    std::size_t length = number.kept;
    if (number.sticky)
        number.digits[length++] = '1';
    char *end = number.digits.data() + length;
    *end++ = 'e';
    end = std::to_chars(end, number.digits.data() + number.digits.size(),
        number.leadingExponent - static_cast<std::int64_t>(length))
              .ptr;

    double magnitude = 0;
    const auto [ptr, ec] = std::from_chars(number.digits.data(), end, magnitude);
    if (ec == std::errc::result_out_of_range) {
        if (number.leadingExponent > 0)
            return {0, ErrorNumber::Overflow};
        return {signedZero, ErrorNumber::None};
    }
    if (ec != std::errc() || ptr != end) // cannot happen: only checked digits are there
        return {0, ErrorNumber::TypeMismatch};
    return {number.negative ? -magnitude : magnitude, ErrorNumber::None};
}

} // namespace

NumberResult textToNumber(std::u16string_view text, const NumberSymbols &symbols) noexcept
{
    // The one place that picks a way through the text. Walked unit by unit,
    // a text is taken only if every unit was a blank, a sign, an ASCII digit
    // or part of a symbol: never an invisible character, a full-width form,
    // a surrogate or another script's digit, the only units the code-point
    // walk reads differently. So a text taken that way reads the same by
    // code point, and a text refused is walked again by code point, which
    // decides. The usual reading is walked once, quickly.
    ScannedNumber number;
    if (scan(Utf16Units(text), symbols, number) == ErrorNumber::None)
        return round(number);
    ScannedNumber decoded;
    if (const ErrorNumber error = scan(CodePoints(text), symbols, decoded);
        error != ErrorNumber::None)
        return {0, error};
    return round(decoded);
}

TextResult numberToText(double value, const NumberSymbols &symbols)
{
    if (!std::isfinite(value))
        return {{}, ErrorNumber::Overflow};
    if (value == 0)
        return {u"0", ErrorNumber::None};

    // The largest doubles round up to 1.79769313486232E+308, which is beyond
    // the range and would not read back. Those few values are written cut to
    // 15 digits instead, the largest text that reads back.
    constexpr double largestWritten = 1.79769313486231e308;
    if (std::abs(value) > largestWritten)
        value = std::copysign(largestWritten, value);

    // printf's "%.15g" in the "C" locale, correctly rounded; then 'E' for
    // 'e' and the locale's separator, of any length, for '.', widened into
    // the returned string made once, at its size.
    std::array<char, 32> ascii;
    const char *const end = std::to_chars(
        ascii.data(), ascii.data() + ascii.size(), value, std::chars_format::general, 15)
                                .ptr;
    // Widened and laid out once, with the locale's separator in place of the
    // point; a separator of more than one character (the interface allows
    // it, though no locale of Qt 6.4 has one) then takes the room it needs.
    const std::u16string_view decimalPoint = symbols.decimalPoint;
    const char16_t firstOfSeparator = decimalPoint.empty() ? u'.' : decimalPoint.front();
    std::array<char16_t, ascii.size()> wide;
    std::size_t length = 0;
    std::size_t point = 0; // never 0 where there is one: a digit or '-' comes first
    for (const char *from = ascii.data(); from != end; ++from, ++length) {
        const char c = *from;
        wide[length] = c == 'e' ? u'E' : static_cast<char16_t>(c);
        if (c == '.') {
            wide[length] = firstOfSeparator;
            point = length;
        }
    }
    TextResult result {std::u16string(wide.data(), length), ErrorNumber::None};
    if (point != 0 && decimalPoint.size() != 1)
        result.text.replace(point, 1, decimalPoint);
    return result;
}

} // namespace zelmora
