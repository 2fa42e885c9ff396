// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <xcb/xcb.h>

class QString;

namespace zelmora {

// Qt's AT-SPI bridge (Qt 6.4 to 6.8, by their sources) connects to the
// accessibility bus on the GUI thread, and waits without end on a bus that
// accepts the connection and never answers: the window never comes, or stops
// answering. Before the toolkit starts on `platform` ("xcb" or "wayland..."),
// a bus that does not answer within a second, by whichever route the bridge
// would find it, is set aside for this run, and one line on stderr says so.
// `x` is the connection to the X server the toolkit will draw on, on X11 (null
// where there is none), on `screen`. This guard can go once the toolkit
// connects with a time limit or off the GUI thread.
void setAsideStalledAccessibilityBus(const QString &platform, xcb_connection_t *x, int screen);

} // namespace zelmora
