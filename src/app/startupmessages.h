// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace zelmora {

// While the toolkit starts, its messages are held back: if it cannot start
// (no display, a platform plugin missing or failing to load) it ends the
// process with a fatal message of several lines and a core dump, and advises
// reinstalling. Instead the program says what went wrong in one line and
// exits with status 1. `argc` and `argv` are the program's, for the platform
// the toolkit will be asked for.
#ifdef ZELMORA_STARTUP_GUARDS
void holdStartupMessages(int argc, const char *const *argv);

// The toolkit has started: the messages held are passed on as they came, and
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
