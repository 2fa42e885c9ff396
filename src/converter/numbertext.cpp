#include "numbertext.h"

#include "conversionerror.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstring>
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
constexpr long exponentSaturation = 1'000'000;

} // namespace

double textToNumber(std::u16string_view text, const NumberSymbols &symbols)
{
    CodePoints in(text);
    while (!in.atEnd() && isBlank(in.peek()))
        in.advance();

    const bool negative = consumeSign(in, symbols) < 0;

    // The significant digits go into `digits` (leading zeros dropped); the
    // value is 0.d1d2d3... times ten to the power `leadingExponent`.
    std::array<char, maxKeptDigits + 32> digits; // + sticky digit and exponent
    std::size_t kept = 0;
    bool sticky = false;
    bool anyDigit = false;
    bool significant = false;
    long integerDigits = 0;
    long fractionLeadingZeros = 0;
    bool afterPoint = false;

    for (;;) {
        if (in.atEnd())
            break;
        const int d = digitValue(in.peek(), symbols.zeroDigit);
        if (d >= 0) {
            in.advance();
            anyDigit = true;
            if (!significant && d == 0) {
                if (afterPoint)
                    ++fractionLeadingZeros;
                continue;
            }
            significant = true;
            if (kept < maxKeptDigits)
                digits[kept++] = static_cast<char>('0' + d);
            else if (d != 0)
                sticky = true;
            if (!afterPoint && integerDigits < exponentSaturation)
                ++integerDigits;
            continue;
        }
        if (!afterPoint && in.consume(symbols.decimalPoint)) {
            afterPoint = true;
            continue;
        }
        break;
    }
    if (!anyDigit)
        typeMismatch();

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
            while (!in.atEnd()) {
                const int d = digitValue(in.peek(), symbols.zeroDigit);
                if (d < 0)
                    break;
                in.advance();
                exponentDigit = true;
                if (exponent < exponentSaturation)
                    exponent = exponent * 10 + d;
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

namespace {

// A finite, non-zero value rounded to 15 significant digits: the digits
// without trailing zeros, and the decimal exponent of the first one.
struct RoundedDecimal {
    std::array<char, 17> digits;
    std::size_t count = 0;
    int exponent = 0;
    bool negative = false;
};

constexpr int significantDigits = 15;

// Reads std::to_chars' scientific form "-d.ddde+dd", ended by a NUL.
RoundedDecimal parseScientific(const char *p)
{
    RoundedDecimal decimal;
    decimal.negative = *p == '-';
    if (decimal.negative)
        ++p;
    // "d" or "d.ddd", then 'e'
    const auto mantissa = std::string_view(p, static_cast<std::size_t>(std::strchr(p, 'e') - p));
    decimal.digits[0] = mantissa.front();
    decimal.count = 1;
    if (mantissa.size() > 2) {
        const std::size_t fraction = std::min(mantissa.size() - 2, decimal.digits.size() - 1);
        std::memcpy(decimal.digits.data() + 1, mantissa.data() + 2, fraction);
        decimal.count += fraction;
    }
    p += mantissa.size() + 1;
    const bool negativeExponent = *p++ == '-';
    for (; *p >= '0' && *p <= '9'; ++p)
        decimal.exponent = decimal.exponent * 10 + (*p - '0');
    if (negativeExponent)
        decimal.exponent = -decimal.exponent;
    return decimal;
}

// Rounds shortest digits that are longer than 15 to 15. Returns false where
// they end in a lone 5 past the 15th digit: a tie, which only the exact value
// can settle.
bool roundShortestTo15(RoundedDecimal &decimal)
{
    const auto dropped = std::string_view(decimal.digits.data(), decimal.count)
                             .substr(static_cast<std::size_t>(significantDigits));
    if (dropped == "5")
        return false;
    decimal.count = significantDigits;
    if (dropped.front() < '5')
        return true;
    for (std::size_t i = decimal.count; i-- > 0;) {
        if (decimal.digits[i] != '9') {
            ++decimal.digits[i];
            return true;
        }
        decimal.digits[i] = '0';
    }
    decimal.digits[0] = '1'; // 999...9 carried into a new leading digit
    ++decimal.exponent;
    return true;
}

// std::to_chars' scientific form, shortest or to the given precision, ended
// by a NUL.
template<typename... Precision>
const char *scientific(std::array<char, 32> &buffer, double value, Precision... precision)
{
    char *const end = std::to_chars(buffer.data(), buffer.data() + buffer.size() - 1, value,
        std::chars_format::scientific, precision...)
                          .ptr;
    *end = '\0';
    return buffer.data();
}

RoundedDecimal roundTo15Digits(double value)
{
    // The quick way starts from the shortest digits that read back. For a
    // normal double, half its ulp is less than half a unit in the 15th digit,
    // so up to 15 of them are the 15-digit rounding; and no 15-digit rounding
    // boundary can lie between the value and longer shortest digits (it would
    // itself be shorter or closer), so rounding those gives the same result,
    // but for an exact tie. The exact rounding of all the binary digits covers
    // the rest.
    std::array<char, 32> buffer;
    RoundedDecimal decimal = parseScientific(scientific(buffer, value));
    const bool normal = std::abs(value) >= DBL_MIN;
    const bool quick = normal
        && (decimal.count <= static_cast<std::size_t>(significantDigits)
            || roundShortestTo15(decimal));
    if (!quick)
        decimal = parseScientific(scientific(buffer, value, significantDigits - 1));
    // The largest doubles round up to 1.79769313486232E+308, which is beyond
    // the range and would not read back. Those few values are written cut to
    // 15 digits instead, the largest text that reads back.
    constexpr std::string_view largestDigits = "179769313486231";
    if (decimal.exponent == 308
        && std::string_view(decimal.digits.data(), decimal.count) > largestDigits) {
        std::copy(largestDigits.begin(), largestDigits.end(), decimal.digits.begin());
        decimal.count = largestDigits.size();
    }
    while (decimal.count > 1 && decimal.digits[decimal.count - 1] == '0')
        --decimal.count;
    return decimal;
}

} // namespace

std::u16string numberToText(double value, const NumberSymbols &symbols)
{
    if (!std::isfinite(value))
        throw ConversionError(ErrorNumber::Overflow);
    if (value == 0)
        return u"0";
    const RoundedDecimal decimal = roundTo15Digits(value);
    const auto digits = std::string_view(decimal.digits.data(), decimal.count);
    const int exponent = decimal.exponent;

    // Laid out in ASCII first, '.' standing for the locale's separator, so that
    // the returned string is made once, at its size.
    std::array<char, 32> ascii;
    char *out = ascii.data();
    const auto put = [&](std::string_view part) { out = std::copy(part.begin(), part.end(), out); };
    if (decimal.negative)
        *out++ = '-';
    if (exponent < -4 || exponent >= significantDigits) {
        put(digits.substr(0, 1));
        if (digits.size() > 1) {
            *out++ = '.';
            put(digits.substr(1));
        }
        *out++ = 'E';
        *out++ = exponent < 0 ? '-' : '+';
        const int magnitude = exponent < 0 ? -exponent : exponent;
        if (magnitude < 10)
            *out++ = '0';
        out = std::to_chars(out, ascii.data() + ascii.size(), magnitude).ptr;
    } else if (exponent >= 0) {
        const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
        put(digits.substr(0, integerDigits));
        for (std::size_t i = digits.size(); i < integerDigits; ++i)
            *out++ = '0';
        if (digits.size() > integerDigits) {
            *out++ = '.';
            put(digits.substr(integerDigits));
        }
    } else {
        put("0.");
        for (int i = exponent + 1; i < 0; ++i)
            *out++ = '0';
        put(digits);
    }

    const auto laidOut
        = std::string_view(ascii.data(), static_cast<std::size_t>(out - ascii.data()));
    const std::size_t point = laidOut.find('.');
    if (point == std::string_view::npos)
        return {laidOut.begin(), laidOut.end()};
    std::u16string text(laidOut.size() - 1 + symbols.decimalPoint.size(), u'0');
    auto to = std::copy(
        laidOut.begin(), laidOut.begin() + static_cast<std::ptrdiff_t>(point), text.begin());
    to = std::copy(symbols.decimalPoint.begin(), symbols.decimalPoint.end(), to);
    std::copy(laidOut.begin() + static_cast<std::ptrdiff_t>(point) + 1, laidOut.end(), to);
    return text;
}

} // namespace zelmora
