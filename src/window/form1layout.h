// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <array>
#include <cstddef>
#include <string_view>

namespace zelmora {

// The converter window as data: one row per control, positions and sizes in
// twips from the top-left corner of the client area. Form1 builds itself from
// this table and the tests check the window against it.

inline constexpr int twipsPerPixel = 15; // at 96 dots per inch

[[nodiscard]] constexpr int twipsToPixels(int twips)
{
    return twips / twipsPerPixel;
}

enum class ControlKind { Label, TextField, PushButton };

struct ControlFont {
    double pointSize;
    int weight; // 400 regular, 700 bold
};

inline constexpr ControlFont regular12 {12, 400};
inline constexpr ControlFont bold12 {12, 700};
inline constexpr ControlFont bold975 {9.75, 700};

struct ControlRow {
    std::string_view name;
    ControlKind kind;
    std::string_view caption;
    int left;
    int top;
    int width;
    int height;
    ControlFont font;
    int tabPosition;
    // What a screen reader says for the control (and its tooltip) where the
    // caption alone does not tell; empty where it does. Translated in the
    // context "zelmora::Form1".
    std::string_view accessibleName;
    // For a label: the field it names.
    std::string_view buddy;
};

inline constexpr std::string_view form1Caption = "Zelmora";
inline constexpr std::string_view form1FontFace = "MS Sans Serif";
inline constexpr int form1ClientWidth = 4050;
inline constexpr int form1ClientHeight = 2085;

// clang-format off
inline constexpr std::array<ControlRow, 7> form1Layout{{
    // name     kind                     caption       left   top width height font       tab accessible name (translated)                                      buddy
    {"Label1",   ControlKind::Label,      "Celsius",     240,  360, 1095,   375, bold12,    0,  "",                                                                   "txtC"},
    {"Label2",   ControlKind::Label,      "Fahrenheit", 2160,  360, 1575,   375, bold12,    1,  "",                                                                   "txtF"},
    //: the name a screen reader says for the Celsius text field, and its tooltip
    {"txtC",     ControlKind::TextField,  "",            480,  840,  855,   375, regular12, 2,  QT_TRANSLATE_NOOP("zelmora::Form1", "Celsius"),                       ""},
    //: the name a screen reader says for the Fahrenheit text field, and its tooltip
    {"txtF",     ControlKind::TextField,  "",           2160,  840,  975,   375, regular12, 3,  QT_TRANSLATE_NOOP("zelmora::Form1", "Fahrenheit"),                    ""},
    //: the name a screen reader says for the > button, and its tooltip
    {"cmdC2F",   ControlKind::PushButton, ">",          1560,  720,  375,   255, bold975,   4,  QT_TRANSLATE_NOOP("zelmora::Form1", "Convert Celsius to Fahrenheit"), ""},
    //: the name a screen reader says for the < button, and its tooltip
    {"cmdF2C",   ControlKind::PushButton, "<",          1560, 1080,  375,   255, bold975,   5,  QT_TRANSLATE_NOOP("zelmora::Form1", "Convert Fahrenheit to Celsius"), ""},
    {"Command3", ControlKind::PushButton, "Quit",       2520, 1440,  975,   375, regular12, 6,  "",                                                                   ""},
}};
// clang-format on

// The row of the control named `name`, or the table's size if there is none.
// The window finds the controls it keeps and the labels' fields this way,
// checked when it is compiled.
[[nodiscard]] constexpr std::size_t rowOf(std::string_view name)
{
    for (std::size_t row = 0; row < form1Layout.size(); ++row) {
        if (form1Layout[row].name == name)
            return row;
    }
    return form1Layout.size();
}

// Every label's field is a text field of the table.
static_assert([] {
    for (const ControlRow &row : form1Layout) {
        if (!row.buddy.empty()
            && (row.kind != ControlKind::Label || rowOf(row.buddy) == form1Layout.size()
                || form1Layout[rowOf(row.buddy)].kind != ControlKind::TextField))
            return false;
    }
    return true;
}());

// The tab positions are 0 to the table's size less one, each once: every
// control has its place in the focus order, and no two share one.
static_assert([] {
    std::array<bool, form1Layout.size()> taken {};
    for (const ControlRow &row : form1Layout) {
        if (row.tabPosition < 0 || static_cast<std::size_t>(row.tabPosition) >= taken.size()
            || taken[static_cast<std::size_t>(row.tabPosition)])
            return false;
        taken[static_cast<std::size_t>(row.tabPosition)] = true;
    }
    return true;
}());

// Every position and size lands on a whole pixel.
static_assert([] {
    for (const ControlRow &row : form1Layout) {
        for (const int twips : {row.left, row.top, row.width, row.height}) {
            if (twips % twipsPerPixel != 0)
                return false;
        }
    }
    return form1ClientWidth % twipsPerPixel == 0 && form1ClientHeight % twipsPerPixel == 0;
}());

} // namespace zelmora
