// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#ifdef ZELMORA_STARTUP_GUARDS
#include <QByteArray>

#include <xcb/xcb.h>

#include <memory>
#endif

namespace zelmora {

#ifdef ZELMORA_STARTUP_GUARDS
// A connection to the X server at `display` (-display or DISPLAY), made as the
// toolkit makes its own, and what the server said where it refused it: libxcb
// prints that reason on stderr, once for each connection, and here it is kept
// from there for the program to say once.
struct XConnection {
    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection {
        nullptr, xcb_disconnect};
    int screen = 0;
    QByteArray refusal;
};
XConnection connectToXServer(const QByteArray &display);

// On X11, the X server going away ends the program with one line on stderr
// and status 1, whichever of the toolkit's two connections to it notices
// first. Called once the application exists.
void endInOneLineWhenTheXServerGoes();
#else
// Where the guards do not apply (src/app/CMakeLists.txt), it does nothing.
inline void endInOneLineWhenTheXServerGoes() { }
#endif

} // namespace zelmora
