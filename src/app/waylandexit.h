// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace zelmora {

// What main returns once the event loop has ended with `status`. On Wayland,
// with Qt 6.4 to 6.8, the process ends here instead, without the toolkit's
// teardown (waylandexit.cpp says why); in an AddressSanitizer build, its
// leak check still runs first.
[[nodiscard]] int endWithoutWaylandTeardown(int status);

} // namespace zelmora
