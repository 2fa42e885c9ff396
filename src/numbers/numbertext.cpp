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
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace zelmora {

namespace {

// Below this, every UTF-16 unit is a code point of its own that is neither
// ignored nor folded: the cursor takes it as it is.
constexpr char32_t firstSpecialUnit = 0x00AD;
static_assert(std::ranges::min(characters::ignored) >= firstSpecialUnit);
static_assert(
    std::ranges::min(characters::fullWidthForms, {}, &characters::FullWidthForm::fullWidth)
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
    static_assert(characters::digitZeros[0] == U'0', "ASCII is the first script, looked at first");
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

// No blank lies between the space and the next line, which lets isBlank turn
// away the printable ASCII of a number in one look.
constexpr bool noBlankBetween(char32_t after, char32_t before)
{
    return std::ranges::none_of(
        characters::blanks, [&](char32_t c) { return c > after && c < before; });
}
static_assert(noBlankBetween(0x20, 0x85));

bool isBlank(char32_t c) noexcept
{
    // The printable ASCII of a number, and the end, in one or two looks.
    constexpr char32_t lastBlank = std::ranges::max(characters::blanks);
    static_assert(endOfText > lastBlank);
    if ((c > 0x20 && c < 0x85) || c > lastBlank)
        return false;
    return std::ranges::find(characters::blanks, c) != std::end(characters::blanks);
}

// A code point and where the next one starts.
struct Decoded {
    char32_t codePoint;
    const char16_t *next;
};

// The code point at `at`, after stepping over ignored ones: a surrogate pair
// is one code point, an unpaired surrogate is given as it is, a full-width
// form as its ASCII character; endOfText where only ignored ones are left.
// Kept out of line, like every step off the usual path, so that the walk's
// state stays in registers.
[[gnu::noinline]] Decoded decode(const char16_t *at, const char16_t *end) noexcept
{
    while (at != end) {
        char32_t c = *at++;
        if (c >= 0xD800 && c <= 0xDBFF && at != end && *at >= 0xDC00 && *at <= 0xDFFF)
            c = 0x10000 + ((c - 0xD800) << 10) + (char32_t(*at++) - 0xDC00);
        if (!isIgnored(c))
            return {foldFullWidth(c), at};
    }
    return {endOfText, end};
}

// The one way through a text: code point by code point, with the ignored
// ones stepped over and the full-width forms folded, so that the grammar
// never sees them. Readings and symbols are walked alike, so an unpaired
// surrogate matches nothing but a symbol holding the same.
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
        if (m_next != m_end && *m_next < firstSpecialUnit) [[likely]] {
            m_current = *m_next++;
            return;
        }
        const Decoded decoded = decode(m_next, m_end);
        m_current = decoded.codePoint;
        m_next = decoded.next;
    }

    // Two cursors over one text are equal where they stand on one code point.
    friend bool operator==(const Cursor &, const Cursor &) = default;

private:
    const char16_t *m_next; // just after the code point here
    const char16_t *m_end;
    char32_t m_current = endOfText;
};

// The cursor just past `symbol` if the text continues with it, each walked
// as the cursor walks; else nothing. An empty symbol, or one of ignored
// characters alone, matches nothing.
[[gnu::noinline]] std::optional<Cursor> pastSymbol(Cursor here, std::u16string_view symbol) noexcept
{
    Cursor wanted(symbol);
    if (wanted.atEnd())
        return std::nullopt;
    for (; !wanted.atEnd(); wanted.advance(), here.advance()) {
        if (here.peek() != wanted.peek())
            return std::nullopt;
    }
    return here;
}

// Consumes a locale's symbol if the text continues with it. The usual
// symbol, one unit taken as it is, is one comparison, made where the walk
// is (so that its state stays in registers).
[[gnu::always_inline]] inline bool consumeSymbol(Cursor &in, std::u16string_view symbol) noexcept
{
    if (symbol.size() == 1 && symbol[0] < firstSpecialUnit) {
        if (in.peek() != symbol[0])
            return false;
        in.advance();
        return true;
    }
    const std::optional<Cursor> past = pastSymbol(in, symbol);
    if (past)
        in = *past;
    return past.has_value();
}

// Which sign, if any, starts here. Returns -1, +1, or 0 for none.
[[gnu::always_inline]] inline int consumeSign(Cursor &in, const NumberSymbols &symbols) noexcept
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
// An exponent stops growing here: far beyond any text's length plus the range
// of a double, so a saturated one still overflows or underflows as it should,
// and far below where adding a count of digit positions (at most the text's
// length) could overflow 64 bits. Counts and exponents are 64-bit on every
// target, whatever the width of long.
constexpr std::int64_t exponentSaturation = 100'000'000'000'000'000;

// What the grammar finds in a reading: the value is
// 0.d1d2d3... times ten to the power `leadingExponent`, negated if `negative`.
struct ScannedNumber {
    // The kept digits in ASCII, with room for the sticky digit and the
    // exponent that from_chars reads after them.
    std::array<char, maxKeptDigits + 32> digits;
    std::size_t kept = 0; // significant digits in `digits`
    bool sticky = false;  // a nonzero digit beyond them
    std::int64_t leadingExponent = 0;
    bool negative = false;
};

// The exponent with one more digit, saturating.
constexpr std::int64_t withExponentDigit(std::int64_t exponent, unsigned digit) noexcept
{
    return exponent < exponentSaturation ? exponent * 10 + digit : exponent;
}

// The grammar of a reading, the one place that says what is a number. Fills
// `number` or says why not, and leaves `in` where it stopped, which is what a
// diagnosis tells. One walk over the text; each code point is looked at
// once, but for a locale's symbol that is tried and does not match. Inlined
// into the press, so that the cursor's state stays in registers.
[[gnu::always_inline]] inline ErrorNumber scan(
    Cursor &in, const NumberSymbols &symbols, ScannedNumber &number) noexcept
{
    while (isBlank(in.peek()))
        in.advance();

    const bool negative = consumeSign(in, symbols) < 0;

    // The significant digits, kept in ASCII for from_chars.
    char *const digits = number.digits.data();
    std::size_t significant = 0; // digits from the first nonzero one, kept or not
    bool sticky = false;
    const auto keep = [&](unsigned digit) {
        if (significant < maxKeptDigits) [[likely]] {
            digits[significant] = static_cast<char>('0' + digit);
        } else {
            sticky = sticky || digit != 0;
        }
        ++significant;
    };

    // All digits of one reading come from the script of its first digit,
    // whose zero this becomes. Until then it is no code point at all, so
    // that a digit is one subtraction and one comparison either way.
    constexpr char32_t noScriptYet = 0x200000;
    static_assert(noScriptYet - endOfText >= 10);
    char32_t zero = noScriptYet;
    constexpr unsigned notADigit = 10;
    // The value of the digit here, or notADigit.
    const auto digit = [&]() -> unsigned {
        const char32_t c = in.peek();
        if (c - zero < 10)
            return c - zero;
        if (zero != noScriptYet)
            return notADigit;
        const char32_t scriptZero = digitZeroOf(c);
        if (scriptZero == 0)
            return notADigit;
        zero = scriptZero;
        return c - zero;
    };
    bool anyDigit = false;

    // Whole part: leading zeros, then digits that count towards the exponent.
    unsigned d = digit();
    for (; d == 0; d = digit()) {
        anyDigit = true;
        in.advance();
    }
    for (; d < notADigit; d = digit()) {
        anyDigit = true;
        keep(d);
        in.advance();
    }
    const auto integerDigits = static_cast<std::int64_t>(significant);
    // Fraction: zeros before the first significant digit move the exponent.
    std::int64_t fractionLeadingZeros = 0;
    if (consumeSymbol(in, symbols.decimalPoint)) {
        d = digit();
        for (; significant == 0 && d == 0; d = digit()) {
            anyDigit = true;
            ++fractionLeadingZeros;
            in.advance();
        }
        for (; d < notADigit; d = digit()) {
            anyDigit = true;
            keep(d);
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
        for (d = digit(); d < notADigit; d = digit()) {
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

    number.kept = std::min(significant, maxKeptDigits);
    number.sticky = sticky;
    number.negative = negative;
    // Where the leading digit stands, from the digits before the separator
    // (or the zeros after it) and the exponent part.
    number.leadingExponent = (integerDigits > 0 ? integerDigits : -fractionLeadingZeros) + exponent;
    return ErrorNumber::None;
}

// The double nearest to what the grammar found: from_chars reads the kept
// digits, the sticky one as one more, and the exponent.
[[gnu::always_inline]] inline NumberResult nearestDouble(ScannedNumber &number) noexcept
{
    const double signedZero = number.negative ? -0.0 : 0.0;
    if (number.kept == 0)
        return {signedZero, ErrorNumber::None};
    std::size_t length = number.kept;
    if (number.sticky)
        number.digits[length++] = '1';
    char *end = number.digits.data() + length;
    *end++ = 'e';
    end = std::to_chars(end, number.digits.data() + number.digits.size(),
        number.leadingExponent - static_cast<std::int64_t>(length))
              .ptr;
    double magnitude = 0;
    // Only digits, 'e' and an exponent are there: nothing is refused, and a
    // value out of range is infinite (from a leading exponent above 0) or zero.
    if (std::from_chars(number.digits.data(), end, magnitude).ec
        == std::errc::result_out_of_range) {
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
    Cursor in(text);
    if (const ErrorNumber error = scan(in, symbols, number); error != ErrorNumber::None)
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

    // The value rounded to 15 significant digits, correctly, as to_chars
    // writes it in scientific form ("-d.ddddddddddddddde-XX"), widened as it
    // stands; then laid out in place as printf's "%.15G" does in the "C"
    // locale: plain from 1E-4 up to 1E+15, else with an exponent of at least
    // two digits ('E' for 'e'); no trailing zeros. The point stands for the
    // locale's separator, put in last.
    constexpr int significantDigits = 15;
    std::array<char, 32> scientific {};
    const char *const end = std::to_chars(scientific.data(), scientific.data() + scientific.size(),
        value, std::chars_format::scientific, significantDigits - 1)
                                .ptr;
    std::array<char16_t, scientific.size() + 8> out; // room for "0.000" in front of the digits
    for (std::size_t at = 0; at < scientific.size(); ++at)
        out[at] = static_cast<char16_t>(scientific[at]);

    const std::size_t first = scientific[0] == '-' ? 1 : 0;      // the first digit
    const std::size_t fraction = first + 2;                      // its digits after the point
    const std::size_t marker = fraction + significantDigits - 1; // the 'e'
    int exponent = 0;
    for (const char *at = scientific.data() + marker + 2; at != end; ++at)
        exponent = exponent * 10 + (*at - '0');
    if (scientific[marker + 1] == '-')
        exponent = -exponent;
    // Past the last fraction digit that is not a trailing zero, from `from` on.
    const auto significantEnd = [&](std::size_t from) {
        std::size_t cut = marker;
        while (cut > from && scientific[cut - 1] == '0')
            --cut;
        return cut;
    };

    std::size_t length = 0;
    std::size_t point = 0; // where the separator goes; never 0 where there is one
    if (exponent < -4 || exponent >= significantDigits) {
        length = significantEnd(fraction);
        if (length > fraction)
            point = first + 1;
        else
            length = first + 1; // no fraction digits, no point
        out[length++] = u'E';
        // Its sign and two or three digits: four units moved whatever they are.
        for (std::size_t at = 0; at < 4; ++at)
            out[length + at] = out[marker + 1 + at];
        length += static_cast<std::size_t>(end - (scientific.data() + marker + 1));
    } else if (exponent >= 0) {
        // The point moves `exponent` digits to the right.
        point = first + 1 + static_cast<std::size_t>(exponent);
        for (std::size_t at = first + 1; at < point; ++at) // a few: no call to memmove
            out[at] = out[at + 1];
        out[point] = u'.';
        length = significantEnd(point + 1);
        if (length == point + 1) {
            length = point; // a whole number
            point = 0;
        }
    } else {
        // "0." and zeros come first, and every digit moves to the right.
        const auto zeros = static_cast<std::size_t>(-exponent - 1);
        const std::size_t cut = significantEnd(fraction);
        for (std::size_t at = cut; at-- > fraction;)
            out[at + zeros + 1] = out[at];
        out[fraction + zeros] = out[first];
        for (std::size_t at = fraction; at < fraction + zeros; ++at)
            out[at] = u'0';
        out[first] = u'0';
        point = first + 1;
        out[point] = u'.';
        length = cut + zeros + 1;
    }
    std::u16string text(out.data(), length);
    if (point == 0)
        return text;
    const std::u16string_view decimalPoint = symbols.decimalPoint;
    // Without one, 1.5 would be written "15" (numberSymbolsOf never gives one).
    assert(!decimalPoint.empty());
    if (decimalPoint.size() == 1)
        text[point] = decimalPoint.front();
    else // a separator of another length (no locale of Qt has one) takes the room it needs
        text.replace(point, 1, decimalPoint);
    return text;
}

namespace {

// A code point as a reading's diagnosis tells it: a full-width digit as its
// ASCII one, since a full-width digit is a full-width form too.
char32_t asDiagnosed(char32_t c) noexcept
{
    constexpr char32_t fullWidthZero = 0xFF10;
    return c - fullWidthZero < 10 ? c - fullWidthZero + U'0' : c;
}

void appendCodePoint(std::u16string &text, char32_t c)
{
    if (c < 0x10000) {
        text += static_cast<char16_t>(c); // a lone surrogate stays as it was
        return;
    }
    text += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
    text += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
}

} // namespace

ReadingDiagnosis diagnoseReading(std::u16string_view text, const NumberSymbols &symbols)
{
    ReadingDiagnosis diagnosis;
    // The walk of a press, left where it stopped.
    ScannedNumber number;
    Cursor stop(text);
    scan(stop, symbols, number);

    // The text's code points as the walk takes them, and where among them it
    // stopped; the reading is [first, last), and a blank after it is its end.
    std::u32string points;
    std::size_t stoppedAt = 0;
    for (Cursor in(text);; in.advance()) {
        if (in == stop)
            stoppedAt = points.size();
        if (in.atEnd())
            break;
        points += asDiagnosed(in.peek());
    }
    std::size_t first = 0;
    while (first < points.size() && isBlank(points[first]))
        ++first;
    std::size_t last = points.size();
    while (last > first && isBlank(points[last - 1]))
        --last;
    const std::u32string_view reading = std::u32string_view(points).substr(first, last - first);
    diagnosis.empty = reading.empty();
    diagnosis.stoppedAt = std::clamp(stoppedAt, first, last) - first;
    diagnosis.stoppedOn = diagnosis.stoppedAt < reading.size() ? reading[diagnosis.stoppedAt]
                                                               : ReadingDiagnosis::endOfReading;

    // The other usual separator, if that is what the walk stopped on.
    const char32_t other = diagnosis.stoppedOn;
    if (other != U'.' && other != U',')
        return diagnosis;
    std::u16string writtenPoint;
    for (Cursor in(symbols.decimalPoint); !in.atEnd(); in.advance())
        appendCodePoint(writtenPoint, asDiagnosed(in.peek()));
    if (writtenPoint.size() == 1 && writtenPoint.front() == other)
        return diagnosis;
    diagnosis.otherSeparator = static_cast<char16_t>(other);

    // The reading with the locale's separator in its place, and without it.
    for (std::size_t at = 0; at < reading.size(); ++at) {
        if (reading[at] != other) {
            appendCodePoint(diagnosis.asDecimal, reading[at]);
            appendCodePoint(diagnosis.withoutOther, reading[at]);
            continue;
        }
        std::size_t digits = 0;
        while (at + 1 + digits < reading.size() && digitZeroOf(reading[at + 1 + digits]) != 0)
            ++digits;
        diagnosis.otherSeparatorPlaces.push_back({at, digits});
        diagnosis.asDecimal += writtenPoint;
    }
    diagnosis.readsAsDecimal = textToNumber(diagnosis.asDecimal, symbols).ok();
    diagnosis.readsWithoutOther = textToNumber(diagnosis.withoutOther, symbols).ok();
    return diagnosis;
}

std::u16string_view withoutBlanksAround(std::u16string_view text) noexcept
{
    // Every blank is a code point of the BMP: unit by unit will do.
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace zelmora
