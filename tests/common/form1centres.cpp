// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the centre of each control of the window's layout table, in pixels
// at 96 dots per inch from the client area's top-left corner, one
// "name x y" a line: tests that click the real window take the positions
// from the table itself.
#include "form1layout.h"

#include <cstdio>

int main()
{
    for (const zelmora::ControlRow &row : zelmora::form1Layout) {
        std::printf("%.*s %d %d\n", static_cast<int>(row.name.size()), row.name.data(),
            zelmora::twipsToPixels(row.left + row.width / 2),
            zelmora::twipsToPixels(row.top + row.height / 2));
    }
    return 0;
}
