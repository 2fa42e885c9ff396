// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace zelmora {

// Before the application object exists: where the accessibility bus that the
// toolkit's AT-SPI bridge would connect to, by whichever route, accepts
// connections but does not answer (its daemon stopped), the bridge is pointed
// at no bus for this run and one line on stderr says so; the window opens
// without accessibility. Where the bus answers, or there is none, nothing
// changes. `argc` and `argv` are the program's, as it received them.
#ifdef ZELMORA_STARTUP_GUARDS
void setAsideStalledAccessibilityBus(int argc, const char *const *argv);
#else
// Where the guards do not apply (src/app/CMakeLists.txt), they do nothing.
inline void setAsideStalledAccessibilityBus(int, const char *const *) { }
#endif

} // namespace zelmora
