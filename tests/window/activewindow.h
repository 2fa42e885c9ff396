// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace zelmora::testing {

// Shows `window` and waits until it is the active window, as it is when the
// program starts on a desktop. A Wayland compositor activates a window only
// on the user's input, which a headless compositor never has; there the
// toolkit is told directly, so that the focus and keyboard checks still run
// through the toolkit's own focus handling. QApplication::setActiveWindow is
// the one public way to tell it: deprecated since Qt 6.5 for programs, which
// should ask the window system instead (and do: Form1 never calls it), but
// still what a test on a seatless compositor needs.
[[nodiscard]] inline bool showActive(QWidget *window)
{
    window->show();
    if (QGuiApplication::platformName() != QLatin1StringView("wayland"))
        return QTest::qWaitForWindowActive(window);
    if (!QTest::qWaitForWindowExposed(window))
        return false;
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QApplication::setActiveWindow(window);
    QT_WARNING_POP
    return QApplication::activeWindow() == window;
}

} // namespace zelmora::testing
