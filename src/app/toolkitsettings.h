// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <string_view>

namespace zelmora {

// What the toolkit will start with, read before it starts, as QGuiApplication
// and its platform plugins read it (Qt 6.4 to 6.8): the program's arguments as
// it received them, over the environment. Each setting comes with the words a
// user would know it by, for the messages.
struct ToolkitSettings {
    // The platforms in the order the toolkit tries them, each "name" or
    // "name:options": -platform, else QT_QPA_PLATFORM, else the session's
    // (Wayland where WAYLAND_DISPLAY is set or XDG_SESSION_TYPE says so, then
    // X11, the toolkit's default as Debian builds it).
    QStringList platforms;
    QString platformsNamed;
    bool platformsAsked = false;
    // The X display: -display, else DISPLAY.
    QString xDisplay;
    QString xDisplayNamed;
    // The Wayland compositor's socket: WAYLAND_DISPLAY (wayland-0 where it is
    // unset), in XDG_RUNTIME_DIR unless it is a full path; empty where
    // XDG_RUNTIME_DIR is unset too. Nothing to look for where the compositor
    // hands its connection over (WAYLAND_SOCKET).
    QString waylandSocket;
    QString waylandDisplayNamed;
    bool waylandHandedOver = false;
    // The folder of platform plugins looked in after the toolkit's library
    // paths: -platformpluginpath, else QT_QPA_PLATFORM_PLUGIN_PATH.
    QString pluginPath;

    static QString key(const QString &platform) { return platform.section(u':', 0, 0).toLower(); }
    QString firstPlatform() const { return key(platforms.value(0)); }
};

inline ToolkitSettings toolkitSettings(int argc, const char *const *argv)
{
    // "-name value" or "--name value"; the last one given counts.
    const auto option = [&](std::string_view name) {
        QString value;
        for (int i = 1; i + 1 < argc; ++i) {
            std::string_view argument(argv[i]);
            if (argument.starts_with("--"))
                argument.remove_prefix(1);
            if (argument.starts_with('-') && argument.substr(1) == name)
                value = QString::fromLocal8Bit(argv[i + 1]);
        }
        return value;
    };
    const auto named = [](const char *name, const QString &value) {
        return QLatin1StringView(name)
            + (value.isEmpty() ? QStringLiteral(" unset") : u'=' + value);
    };
    ToolkitSettings settings;
    const QString platform = option("platform");
    const QString environment = qEnvironmentVariable("QT_QPA_PLATFORM");
    settings.platforms
        = (platform.isEmpty() ? environment : platform).split(u';', Qt::SkipEmptyParts);
    settings.platformsNamed
        = platform.isEmpty() ? named("QT_QPA_PLATFORM", environment) : "-platform " + platform;
    settings.platformsAsked = !settings.platforms.isEmpty();
    if (!settings.platformsAsked) {
        if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY")
            || qEnvironmentVariable("XDG_SESSION_TYPE") == u"wayland")
            settings.platforms.append(QStringLiteral("wayland"));
        settings.platforms.append(QStringLiteral("xcb"));
    }
    settings.xDisplay = option("display");
    settings.xDisplayNamed = "-display " + settings.xDisplay;
    if (settings.xDisplay.isEmpty()) {
        settings.xDisplay = qEnvironmentVariable("DISPLAY");
        settings.xDisplayNamed = named("DISPLAY", settings.xDisplay);
    }
    const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    settings.waylandSocket = wayland.isEmpty() ? QStringLiteral("wayland-0") : wayland;
    if (!settings.waylandSocket.startsWith(u'/'))
        settings.waylandSocket
            = runtime.isEmpty() ? QString() : runtime + u'/' + settings.waylandSocket;
    settings.waylandDisplayNamed = named("WAYLAND_DISPLAY", wayland);
    settings.waylandHandedOver = !qEnvironmentVariableIsEmpty("WAYLAND_SOCKET");
    settings.pluginPath = option("platformpluginpath");
    if (settings.pluginPath.isEmpty())
        settings.pluginPath = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    return settings;
}

} // namespace zelmora
