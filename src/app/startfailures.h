// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace zelmora {

// The guards around the toolkit's start, on a Unix desktop
// (src/app/CMakeLists.txt); elsewhere they do nothing.
#ifdef ZELMORA_STARTUP_GUARDS
// Before the application object exists, with the program's arguments as it
// received them. Until the window is shown, the toolkit's messages are held
// back: where it cannot start or show the window (no display, one that
// refuses the program, a platform plugin missing or refused by the loader, a
// platform without a screen) it would end the process with several lines,
// advice to reinstall and a core dump; instead the program says what went
// wrong in one line and exits with status 1. A stalled accessibility bus is
// set aside here too (accessibilitybus.h).
void guardStart(int argc, const char *const *argv);

// The window is shown: the messages held are passed on as they came, and
// every later one goes straight through.
void releaseStartupMessages();
#else
inline void guardStart(int, const char *const *) { }
inline void releaseStartupMessages() { }
#endif

} // namespace zelmora
