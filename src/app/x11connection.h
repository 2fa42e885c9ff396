// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace zelmora {

// On X11, the X server going away ends the program with one line on stderr
// and status 1, whichever of the toolkit's two connections to it notices
// first. Called once the application exists.
#ifdef ZELMORA_STARTUP_GUARDS
void endInOneLineWhenTheXServerGoes();
#else
// Where the guards do not apply (src/app/CMakeLists.txt), it does nothing.
inline void endInOneLineWhenTheXServerGoes() { }
#endif

} // namespace zelmora
