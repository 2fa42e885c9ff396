// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace zelmora {

// Until the window is shown, the toolkit's messages are held back: where it
// cannot start or show the window (no display, a display that refuses the
// program, a platform plugin missing or failing to load, a platform without
// a screen) it would end the process with several lines, advice to reinstall
// and a core dump. Instead the program says what went wrong in one line and
// exits with status 1. `argc` and `argv` are the program's, as it received
// them.
#ifdef ZELMORA_STARTUP_GUARDS
void holdStartupMessages(int argc, const char *const *argv);

// The window is shown: the messages held are passed on as they came, and
// every later one goes straight through.
void releaseStartupMessages();
#elif defined(_WIN32)
// On Windows, a failure that ends the start is shown in a message box
// (windows/startupmessagebox.cpp); everything else goes on as it came.
void holdStartupMessages(int argc, const char *const *argv);
void releaseStartupMessages();
#else
// Where the guards do not apply (src/app/CMakeLists.txt), they do nothing.
inline void holdStartupMessages(int, const char *const *) { }
inline void releaseStartupMessages() { }
#endif

} // namespace zelmora
