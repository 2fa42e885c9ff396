// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// References for the number core that do not use it: the C library's printf
// and strtod in the "C" locale, whatever locale the test program runs in.
// Shared by the core's tests (no Qt) and the window's (Qt, which sets the
// process locale from the environment).

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#if defined(__GLIBC__)
#include <locale.h> // NOLINT(modernize-deprecated-headers): newlocale, uselocale
#define ZELMORA_HAS_C_LIBRARY_REFERENCE 1
#else
#define ZELMORA_HAS_C_LIBRARY_REFERENCE 0
#endif

namespace zelmora::testing {

// The largest text that number to text writes: 15 digits of the largest
// double, cut rather than rounded up past the range.
inline constexpr double largestWrittenNumber = 1.79769313486231e308;

#if ZELMORA_HAS_C_LIBRARY_REFERENCE

// Runs `work` with the "C" locale as the thread's locale.
template<typename Work> auto inCLocale(Work work)
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    const locale_t previous = uselocale(c);
    auto result = work();
    uselocale(previous);
    return result;
}

// printf's "%.15G" in the "C" locale.
inline std::string printf15G(double value)
{
    return inCLocale([value] {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.15G", value);
        return std::string(buffer);
    });
}

// The value rounded to 15 significant digits, as number to text writes it
// (with its cut at the top of the range).
inline double roundedTo15Digits(double value)
{
    const double rounded = inCLocale([value] {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.14e", value);
        return std::strtod(buffer, nullptr);
    });
    if (std::isinf(rounded))
        return std::copysign(largestWrittenNumber, value);
    return rounded;
}

// strtod in the "C" locale: the value, and whether it overflowed.
struct StrtodResult {
    double value;
    bool overflow;
    const char *end; // where strtod stopped in `text`
};
inline StrtodResult strtodC(const std::string &text)
{
    return inCLocale([&text] {
        errno = 0;
        char *end = nullptr;
        const double value = std::strtod(text.c_str(), &end);
        return StrtodResult {value, errno == ERANGE && std::isinf(value), end};
    });
}

#endif

} // namespace zelmora::testing
