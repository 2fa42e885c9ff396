// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The readings whose answers every user of a thermometer knows, in the "C"
// locale: one press of an arrow must give exactly these texts. The core's
// tests press through the core, the window's through its widgets.

#include "conversion.h"

#include <string_view>

namespace zelmora::testing {

struct KnownAnswer {
    const char *name;
    Scale from;
    std::u16string_view reading;
    std::u16string_view answer;
};

// clang-format off
inline constexpr KnownAnswer knownAnswers[] = {
    // name         from                 reading      answer
    {"37 C",        Scale::Celsius,      u"37",       u"98.6"},
    {"100 C",       Scale::Celsius,      u"100",      u"212"},
    {"0 C",         Scale::Celsius,      u"0",        u"32"},
    {"-40 C",       Scale::Celsius,      u"-40",      u"-40"},
    {"36.6 C",      Scale::Celsius,      u"36.6",     u"97.88"},
    {"-273.15 C",   Scale::Celsius,      u"-273.15",  u"-459.67"},
    {"212 F",       Scale::Fahrenheit,   u"212",      u"100"},
    {"32 F",        Scale::Fahrenheit,   u"32",       u"0"},
    {"98.6 F",      Scale::Fahrenheit,   u"98.6",     u"37"},
    {"-40 F",       Scale::Fahrenheit,   u"-40",      u"-40"},
    {"100 F",       Scale::Fahrenheit,   u"100",      u"37.7777777777778"},
    {"0 F",         Scale::Fahrenheit,   u"0",        u"-17.7777777777778"},
    {"-459.67 F",   Scale::Fahrenheit,   u"-459.67",  u"-273.15"},
};
// clang-format on

} // namespace zelmora::testing
