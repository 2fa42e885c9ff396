#include "numbertext.h"

#include "conversionerror.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <string_view>
#include <system_error>

namespace zelmora {

namespace {

[[noreturn]] void typeMismatch()
{
    throw ConversionError(ErrorNumber::TypeMismatch);
}

bool isBidiMark(char32_t c)
{
    return c == 0x200E || c == 0x200F || c == 0x061C // LRM, RLM, ALM
        || (c >= 0x202A && c <= 0x202E)              // embeddings and overrides
        || (c >= 0x2066 && c <= 0x2069);             // isolates
}

bool isBlank(char32_t c)
{
    // The blanks of Unicode that a pasted reading may carry, as QChar::isSpace.
    constexpr std::array<char32_t, 14> blanks {0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x20, 0x85, 0xA0,
        0x1680, 0x2028, 0x2029, 0x202F, 0x205F, 0x3000};
    if (c > 0x20 && c < 0x85) // the printable ASCII of a number
        return false;
    return (c >= 0x2000 && c <= 0x200A) || std::ranges::find(blanks, c) != blanks.end();
}

// Walks a UTF-16 text by code point, stepping over bidirectional marks so that
// the grammar below never sees them. An unpaired surrogate is returned as it
// is; it matches nothing and so ends up as a type mismatch.
class CodePoints {
public:
    explicit CodePoints(std::u16string_view text) : m_text(text) { load(); }

    [[nodiscard]] bool atEnd() const { return m_pos >= m_text.size(); }
    [[nodiscard]] char32_t peek() const { return m_current; }
    void advance()
    {
        m_pos += m_width;
        load();
    }

    // Consumes `symbol` if the text continues with it (marks ignored on both
    // sides). An empty symbol, or one of marks alone, never matches.
    bool consume(std::u16string_view symbol)
    {
        CodePoints wanted(symbol);
        if (wanted.atEnd())
            return false;
        CodePoints here = *this;
        while (!wanted.atEnd()) {
            if (here.atEnd() || here.peek() != wanted.peek())
                return false;
            here.advance();
            wanted.advance();
        }
        *this = here;
        return true;
    }

private:
    // Decodes the code point at m_pos, first stepping over any marks there.
    void load()
    {
        for (; m_pos < m_text.size(); m_pos += m_width) {
            const char16_t unit = m_text[m_pos];
            m_current = unit;
            m_width = 1;
            if (unit < 0x061C) // digits, signs, separators: the usual case
                return;
            if (unit >= 0xD800 && unit <= 0xDBFF && m_pos + 1 < m_text.size()) {
                const char16_t low = m_text[m_pos + 1];
                if (low >= 0xDC00 && low <= 0xDFFF) {
                    m_current
                        = 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(low) - 0xDC00);
                    m_width = 2;
                }
            }
            if (!isBidiMark(m_current))
                return;
        }
        m_current = 0;
        m_width = 0;
    }

    std::u16string_view m_text;
    std::size_t m_pos = 0;
    char32_t m_current = 0;
    std::size_t m_width = 0;
};

// Which sign, if any, starts here. Returns -1, +1, or 0 for none.
int consumeSign(CodePoints &in, const NumberSymbols &symbols)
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
    if (in.consume(symbols.negativeSign))
        return -1;
    if (in.consume(symbols.positiveSign))
        return +1;
    return 0;
}

// The value of the digit that starts here, ASCII or native, or -1.
int digitValue(char32_t c, char32_t zeroDigit)
{
    if (c >= U'0' && c <= U'9')
        return static_cast<int>(c - U'0');
    if (c >= zeroDigit && c <= zeroDigit + 9)
        return static_cast<int>(c - zeroDigit);
    return -1;
}

// 767 significant digits decide the rounding of any double; what lies beyond
// only matters as "zero or not", which one sticky digit keeps.
constexpr std::size_t maxKeptDigits = 800;
// Beyond these decimal exponents of the leading digit the result is infinite
// or zero however the digits go, so from_chars need not be asked.
constexpr long leadingExponentOverflows = 310;
constexpr long leadingExponentUnderflows = -330;
// An exponent stops growing here: far beyond any text's length plus the range
// of a double, so a saturated one still overflows or underflows as it should,
// and far below where adding the digit positions could overflow a long.
constexpr long exponentSaturation = 100'000'000'000'000'000;

// The grammar of a reading.
double readNumber(CodePoints in, const NumberSymbols &symbols)
{
    while (!in.atEnd() && isBlank(in.peek()))
        in.advance();

    const bool negative = consumeSign(in, symbols) < 0;

    // The significant digits go into `digits` (leading zeros dropped); the
    // value is 0.d1d2d3... times ten to the power `leadingExponent`.
    std::array<char, maxKeptDigits + 32> digits; // + sticky digit and exponent
    std::size_t kept = 0;
    bool sticky = false;
    bool anyDigit = false;
    const auto keep = [&](int d) {
        if (kept < maxKeptDigits)
            digits[kept++] = static_cast<char>('0' + d);
        else if (d != 0)
            sticky = true;
    };
    const auto nextDigit
        = [&] { return in.atEnd() ? -1 : digitValue(in.peek(), symbols.zeroDigit); };

    // Whole part: leading zeros, then digits that count towards the exponent.
    int d = nextDigit();
    for (; d == 0; d = nextDigit()) {
        anyDigit = true;
        in.advance();
    }
    long integerDigits = 0;
    for (; d >= 0; d = nextDigit()) {
        anyDigit = true;
        keep(d);
        ++integerDigits;
        in.advance();
    }
    // Fraction: zeros before the first significant digit move the exponent.
    long fractionLeadingZeros = 0;
    if (!in.atEnd() && in.consume(symbols.decimalPoint)) {
        d = nextDigit();
        for (; kept == 0 && d == 0; d = nextDigit()) {
            anyDigit = true;
            ++fractionLeadingZeros;
            in.advance();
        }
        for (; d >= 0; d = nextDigit()) {
            anyDigit = true;
            keep(d);
            in.advance();
        }
    }
    if (!anyDigit)
        typeMismatch();
    const bool significant = kept > 0;

    long exponent = 0;
    if (!in.atEnd()) {
        const char32_t c = in.peek();
        bool marker = false;
        if (c == U'E' || c == U'e') {
            in.advance();
            marker = true;
        } else {
            marker = in.consume(symbols.exponential);
        }
        if (marker) {
            const int sign = consumeSign(in, symbols);
            bool exponentDigit = false;
            for (d = nextDigit(); d >= 0; d = nextDigit()) {
                exponentDigit = true;
                if (exponent < exponentSaturation)
                    exponent = exponent * 10 + d;
                in.advance();
            }
            if (!exponentDigit)
                typeMismatch();
            if (sign < 0)
                exponent = -exponent;
        }
    }

    while (!in.atEnd() && isBlank(in.peek()))
        in.advance();
    if (!in.atEnd())
        typeMismatch();

    const double signedZero = negative ? -0.0 : 0.0;
    if (!significant)
        return signedZero;

    const long leadingExponent
        = (integerDigits > 0 ? integerDigits : -fractionLeadingZeros) + exponent;
    if (leadingExponent > leadingExponentOverflows)
        throw ConversionError(ErrorNumber::Overflow);
    if (leadingExponent < leadingExponentUnderflows)
        return signedZero;

    if (sticky)
        digits[kept++] = '1';
    char *end = digits.data() + kept;
    *end++ = 'e';
    const auto written = std::to_chars(
        end, digits.data() + digits.size(), leadingExponent - static_cast<long>(kept));
    end = written.ptr;

    double magnitude = 0;
    const auto [ptr, ec] = std::from_chars(digits.data(), end, magnitude);
    if (ec == std::errc::result_out_of_range) {
        if (leadingExponent > 0)
            throw ConversionError(ErrorNumber::Overflow);
        return signedZero;
    }
    if (ec != std::errc() || ptr != end)
        typeMismatch(); // cannot happen: the buffer holds only what was checked above
    return negative ? -magnitude : magnitude;
}

} // namespace

double textToNumber(std::u16string_view text, const NumberSymbols &symbols)
{
    return readNumber(CodePoints(text), symbols);
}

std::u16string numberToText(double value, const NumberSymbols &symbols)
{
    if (!std::isfinite(value))
        throw ConversionError(ErrorNumber::Overflow);
    if (value == 0)
        return u"0";

    // The largest doubles round up to 1.79769313486232E+308, which is beyond
    // the range and would not read back. Those few values are written cut to
    // 15 digits instead, the largest text that reads back.
    constexpr double largestWritten = 1.79769313486231e308;
    if (std::abs(value) > largestWritten)
        value = std::copysign(largestWritten, value);

    // printf's "%.15g" in the "C" locale, correctly rounded; then 'E' and the
    // locale's separator, and the returned string made once, at its size.
    std::array<char, 32> ascii;
    const char *const end = std::to_chars(
        ascii.data(), ascii.data() + ascii.size(), value, std::chars_format::general, 15)
                                .ptr;
    const auto laidOut
        = std::string_view(ascii.data(), static_cast<std::size_t>(end - ascii.data()));
    const std::size_t point = laidOut.find('.');
    std::u16string text(point == std::string_view::npos
            ? laidOut.size()
            : laidOut.size() - 1 + symbols.decimalPoint.size(),
        u'0');
    auto to = text.begin();
    for (std::size_t i = 0; i < laidOut.size(); ++i) {
        if (i == point)
            to = std::copy(symbols.decimalPoint.begin(), symbols.decimalPoint.end(), to);
        else
            *to++ = laidOut[i] == 'e' ? u'E' : static_cast<char16_t>(laidOut[i]);
    }
    return text;
}

} // namespace zelmora
