// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

#include <array>
#include <string_view>

namespace zelmora::testing {

struct ExpectedPlace {
    std::string_view name;
    QRect pixels;
};

// Where each control stands, in pixels of 15 twips, worked out by hand from
// the twips each control is given, rather than by the code under test.
inline constexpr std::array<ExpectedPlace, 7> expectedPlaces {{
    {"Label1", QRect(16, 24, 73, 25)},
    {"Label2", QRect(144, 24, 105, 25)},
    {"txtC", QRect(32, 56, 57, 25)},
    {"txtF", QRect(144, 56, 65, 25)},
    {"cmdC2F", QRect(104, 48, 25, 17)},
    {"cmdF2C", QRect(104, 72, 25, 17)},
    {"Command3", QRect(168, 96, 65, 25)},
}};

[[nodiscard]] constexpr QRect expectedPlaceOf(std::string_view name)
{
    for (const ExpectedPlace &place : expectedPlaces) {
        if (place.name == name)
            return place.pixels;
    }
    return {};
}

} // namespace zelmora::testing
