// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <xcb/xcb.h>

#include <memory>

// What the start-up guards (startupmessages.cpp, accessibilitybus.cpp) share.

namespace zelmora {

// What the toolkit will start with, read before it starts, as QGuiApplication
// and its platform plugins read it (Qt 6.4 to 6.8): the program's arguments as
// it received them over the environment. Each setting comes with the words a
// user knows it by.
struct ToolkitSettings {
    // The platforms in the order the toolkit tries them, each "name" or
    // "name:options": -platform, else QT_QPA_PLATFORM, else the session's
    // (Wayland where WAYLAND_DISPLAY is set or XDG_SESSION_TYPE says so), then
    // X11, the toolkit's default as Debian builds it.
    QStringList platforms;
    QString platformsNamed;
    bool platformsAsked = false;
    // The X display: -display, else DISPLAY.
    QString xDisplay;
    QString xDisplayNamed;
    // The Wayland compositor's socket: WAYLAND_DISPLAY (wayland-0 where it is
    // unset) in XDG_RUNTIME_DIR unless it is a full path; empty without
    // XDG_RUNTIME_DIR. There is none to look for where the compositor hands
    // its connection over (WAYLAND_SOCKET).
    QString waylandSocket;
    QString waylandDisplayNamed;
    bool waylandHandedOver = false;
    // Where platform plugins are looked for after the toolkit's library
    // paths: -platformpluginpath, else QT_QPA_PLATFORM_PLUGIN_PATH.
    QString pluginPath;

    static QString key(const QString &platform) { return platform.section(u':', 0, 0).toLower(); }
    QString firstPlatform() const { return key(platforms.value(0)); }
};
ToolkitSettings toolkitSettings(int argc, const char *const *argv);

// A stream socket connected, without blocking, to the local socket at `path`,
// or to the abstract one of that name; -1 where that fails (errno says why).
// The caller closes it.
int connectLocalSocket(const QByteArray &path, bool abstract);

// A connection to the X server at `display`, made as the toolkit makes its
// own, and the server's reason where it refused it: libxcb prints that on
// stderr, once for each connection, and here it is kept from there for the
// program to say once.
struct XConnection {
    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection {
        nullptr, xcb_disconnect};
    int screen = 0;
    QByteArray refusal;
};
XConnection connectToXServer(const QString &display);

} // namespace zelmora
