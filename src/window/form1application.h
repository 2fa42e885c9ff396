// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QApplication;
class QWidget;

namespace zelmora {

// The application as the window wants it, set once it exists: the messages in
// the user's language (numbers keep their own locale), its name and desktop
// entry, and the fonts of the window and of what the toolkit opens over it.
void prepareApplication(QApplication &application);

// Gives the application its window icon once `window` has painted itself for
// the first time, so that reading the icon does not delay that paint: a
// window manager shows the icon, if at all, only once the window is up.
void setWindowIconAfterFirstPaint(QWidget &window);

} // namespace zelmora
