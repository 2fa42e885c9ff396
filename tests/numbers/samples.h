// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Values and texts for the differential tests and the answers that the cross
// builds compare: generated from a fixed seed the same way on every target
// (std::mt19937_64 is fully specified; nothing here depends on the C library).

#include "charactersets.h"
#include "numbertext.h"

#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <random>
#include <string>

namespace zelmora::testing {

class Random {
public:
    explicit Random(std::uint64_t seed) : m_engine(seed) { }

    std::uint64_t next64() { return m_engine(); }
    // 0 to n - 1; the bias of a modulo is of no concern for test data.
    int below(int n) { return static_cast<int>(m_engine() % static_cast<std::uint64_t>(n)); }
    bool coin() { return below(2) == 0; }

private:
    std::mt19937_64 m_engine;
};

// Everything where the formulas and the writer could go wrong: the whole
// range, the thresholds of overflow, subnormals, zeros, whole numbers,
// readings with one or two decimals, and values next to a tie in the 15th
// digit.
class ValueSource {
public:
    explicit ValueSource(Random &random) : m_random(random) { }

    double next()
    {
        switch (m_random.below(10)) {
        case 0:
        case 1: {
            double value = 0;
            do {
                value = std::bit_cast<double>(m_random.next64());
            } while (!std::isfinite(value));
            return value;
        }
        case 2:
            return nearThreshold();
        case 3: // subnormal
            return std::bit_cast<double>(m_random.next64() & 0x800F'FFFF'FFFF'FFFFull);
        case 4:
            return m_random.coin() ? 0.0 : -0.0;
        case 5:
            return static_cast<double>(
                static_cast<std::int64_t>(m_random.next64()) >> m_random.below(64));
        case 6:
            return (m_random.below(2'000'000) - 1'000'000) / 10.0;
        case 7:
            return (m_random.below(2'000'000) - 1'000'000) / 100.0;
        default:
            return nearRoundingTie();
        }
    }

private:
    // 15 digits and a 5 (and maybe more), or a run of nines: where rounding
    // to 15 digits is closest to a tie or carries into a new digit.
    double nearRoundingTie()
    {
        std::string text = m_random.coin() ? "-" : "";
        const bool nines = m_random.below(4) == 0;
        for (int i = 0; i < 15; ++i) {
            const int digit = nines ? 9 : (i == 0 ? 1 + m_random.below(9) : m_random.below(10));
            text += static_cast<char>('0' + digit);
        }
        text += nines ? static_cast<char>('5' + m_random.below(5)) : '5';
        if (m_random.coin())
            text += static_cast<char>('0' + m_random.below(10));
        text += 'e' + std::to_string(m_random.below(600) - 300);
        double value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        return value;
    }

    double nearThreshold()
    {
        static const double thresholds[]
            = {DBL_MAX / 9, DBL_MAX / 5 + 32, DBL_MAX / 5 - 32, DBL_MAX, DBL_MAX * 5 / 9, DBL_MIN};
        double value = thresholds[m_random.below(static_cast<int>(std::size(thresholds)))];
        for (int steps = m_random.below(8); steps > 0; --steps)
            value = std::nextafter(value, m_random.coin() ? HUGE_VAL : 0.0);
        return m_random.coin() ? value : -value;
    }

    Random &m_random;
};

// A random decimal in the "C" locale's form (blanks, sign, digits, point,
// exponent, sometimes a very long one), sometimes broken on purpose.
inline std::string randomDecimal(Random &random)
{
    std::string text;
    const auto blanks = [&] {
        for (int n = random.below(3); n > 0; --n)
            text += random.coin() ? ' ' : '\t';
    };
    const auto sign = [&] {
        static const char *const signs[] = {"-", "+", "", ""};
        text += signs[random.below(4)];
    };
    const auto digits = [&](int count) {
        for (int i = 0; i < count; ++i)
            text += static_cast<char>('0' + random.below(10));
    };
    blanks();
    sign();
    const int count = 1 + random.below(40);
    const int point = random.below(count + 2) - 1; // -1: no point
    if (random.below(4) == 0)
        text += std::string(static_cast<std::size_t>(random.below(30)), '0');
    if (point < 0) {
        digits(count);
    } else {
        digits(point);
        text += '.';
        digits(count - point);
    }
    if (random.below(3) != 0) {
        text += random.coin() ? 'E' : 'e';
        sign();
        if (random.below(10) == 0) // beyond 32 and 64 bits, maybe
            digits(1 + random.below(25));
        else
            text += std::to_string(random.below(401));
    }
    blanks();
    if (random.below(20) == 0) {
        static const char junk[] = {'x', ',', '.', ' ', 'E', '-', 'a'};
        const auto at = static_cast<std::size_t>(random.below(static_cast<int>(text.size()) + 1));
        text.insert(at, 1, junk[random.below(static_cast<int>(sizeof junk))]);
    }
    return text;
}

inline void appendCodePoint(std::u16string &text, char32_t c)
{
    if (c < 0x10000) {
        text += static_cast<char16_t>(c);
    } else {
        text += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
        text += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    }
}

// One member of a set of the reader's characters, at random.
template<typename Member, std::size_t size>
const Member &anyOf(const Member (&set)[size], Random &random)
{
    return set[static_cast<std::size_t>(random.below(static_cast<int>(size)))];
}

// `c` as typed, or now and then in its full-width form where it has one.
inline void appendMaybeFullWidth(std::u16string &out, char c, Random &random)
{
    for (const characters::FullWidthForm &form : characters::fullWidthForms) {
        if (form.ascii == static_cast<char32_t>(c) && random.coin()) {
            appendCodePoint(out, form.fullWidth);
            return;
        }
    }
    out += static_cast<char16_t>(c);
}

// A "C"-locale text as a person might type or paste it under `symbols`: the
// locale's separator (or its full-width form), digits of one script (any of
// the reader's), any of the accepted signs and exponent markers, and now and
// then an ignored character (any of the reader's) anywhere. It means what
// the "C"-locale text means.
inline std::u16string inReadingForm(
    const std::string &text, const NumberSymbols &symbols, Random &random)
{
    const char32_t zero = anyOf(characters::digitZeros, random);
    const bool withIgnored = random.below(4) == 0;
    std::u16string out;
    for (const char c : text) {
        if (withIgnored && random.below(4) == 0)
            appendCodePoint(out, anyOf(characters::ignored, random));
        if (c >= '0' && c <= '9') {
            appendCodePoint(out, zero + static_cast<char32_t>(c - '0'));
        } else if (c == '.') {
            if (symbols.decimalPoint.size() == 1 && symbols.decimalPoint[0] < 0x80)
                appendMaybeFullWidth(out, static_cast<char>(symbols.decimalPoint[0]), random);
            else
                out += symbols.decimalPoint;
        } else if (c == '-') {
            if (random.below(4) == 0)
                out += symbols.negativeSign;
            else if (random.below(3) == 0)
                out += u'\u2212';
            else
                appendMaybeFullWidth(out, '-', random);
        } else if (c == '+') {
            if (random.below(3) == 0)
                out += symbols.positiveSign;
            else
                appendMaybeFullWidth(out, '+', random);
        } else if (c == 'E' || c == 'e') {
            if (random.below(5) == 0)
                out += symbols.exponential;
            else
                appendMaybeFullWidth(out, random.coin() ? 'E' : 'e', random);
        } else {
            out += static_cast<char16_t>(c);
        }
    }
    return out;
}

} // namespace zelmora::testing
