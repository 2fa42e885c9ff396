// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace zelmora {

// The guards around the toolkit's start and end. The first reads the
// toolkit's settings from the program's arguments as it received them; the
// others, called after it, take them from there.
#ifdef ZELMORA_STARTUP_GUARDS
// Until the window is shown, the toolkit's messages are held back: where it
// cannot start or show the window (no display, one that refuses the program,
// a platform plugin missing or refused by the loader, a platform without a
// screen) it would end the process with several lines, advice to reinstall
// and a core dump. Instead the program says what went wrong in one line and
// exits with status 1.
void holdStartupMessages(int argc, const char *const *argv);

// The window is shown: the messages held are passed on as they came, and
// every later one goes straight through.
void releaseStartupMessages();

// Before the application object exists: where the accessibility bus that the
// toolkit's AT-SPI bridge would connect to, by whichever route, accepts
// connections but does not answer (its daemon stopped), the bridge is pointed
// at no bus for this run and one line on stderr says so; the window opens
// without accessibility.
void setAsideStalledAccessibilityBus();

// On X11, the X server going away ends the program with one line on stderr
// and status 1, whichever of the toolkit's two connections to it notices
// first. Called once the application exists.
void endInOneLineWhenTheXServerGoes();
#else
// Where the guards do not apply (src/app/CMakeLists.txt), they do nothing.
inline void holdStartupMessages(int, const char *const *) { }
inline void releaseStartupMessages() { }
inline void setAsideStalledAccessibilityBus() { }
inline void endInOneLineWhenTheXServerGoes() { }
#endif

} // namespace zelmora
