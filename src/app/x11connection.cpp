// SPDX-License-Identifier: GPL-3.0-or-later
#include "x11connection.h"

#include <QGuiApplication>

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

namespace zelmora {

namespace {

// Xlib's handler for a connection that broke. The toolkit's (Qt 6.4 to 6.8)
// prints a line and then calls Xlib's default one, which prints two more
// before it ends the process; where the toolkit's event reader notices first,
// it says one line of its own and exits. This says the one line in Xlib's case.
int connectionBroke(Display *display)
{
    std::fprintf(
        stderr, "zelmora: the connection to the X server at %s broke\n", DisplayString(display));
    std::_Exit(EXIT_FAILURE);
}

} // namespace

void endInOneLineWhenTheXServerGoes()
{
    if (QGuiApplication::platformName() == QLatin1StringView("xcb"))
        XSetIOErrorHandler(connectionBroke);
}

} // namespace zelmora
