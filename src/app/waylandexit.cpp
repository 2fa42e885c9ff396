// SPDX-License-Identifier: GPL-3.0-or-later
#include "waylandexit.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

int zelmora::endWithoutWaylandTeardown(int status)
{
    // Qt's Wayland plugin (6.4 to 6.8) now and then never finishes tearing its
    // connection down: its event thread waits for a read that the GUI thread
    // prepared and will not make. The window is closed, and on Wayland
    // nothing is handed over at exit, so the process can end here.
#if QT_VERSION < QT_VERSION_CHECK(6, 9, 0)
    if (QGuiApplication::platformName().startsWith(QLatin1StringView("wayland"))) {
#ifdef __SANITIZE_ADDRESS__
        // What the sanitizer would have checked at exit, checked now: a leak
        // ends the process with its report and a failure.
        __lsan_do_leak_check();
#endif
        std::fflush(nullptr);
        std::_Exit(status);
    }
#endif
    return status;
}
