// SPDX-License-Identifier: GPL-3.0-or-later
#include "startupmessages.h"
#include "localsocket.h"
#include "toolkitoption.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QPluginLoader>

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string_view>

namespace zelmora {

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

// The toolkit may log from its own threads while it starts.
std::mutex heldLock;
bool holding = false;
QList<HeldMessage> held;
QtMessageHandler toolkitHandler = nullptr;
// What the command line asks of the toolkit, which takes it over the
// environment.
QString platformArgument;
QString pluginPathArgument;

void passOn(const HeldMessage &m)
{
    const QMessageLogContext context(
        m.file.constData(), m.line, m.function.constData(), m.category.constData());
    toolkitHandler(m.type, context, m.text);
}

// "NAME=value", or "NAME unset".
QString setting(const char *name)
{
    const QString value = qEnvironmentVariable(name);
    return value.isEmpty() ? QStringLiteral("%1 unset").arg(QLatin1StringView(name))
                           : QStringLiteral("%1=%2").arg(QLatin1StringView(name), value);
}

// Whether anything takes connections on the local socket at `path`, or on
// the abstract socket of that name, which X servers open too.
bool listens(const QByteArray &path, bool abstract)
{
    const int fd = connectLocalSocket(path.toStdString(), abstract);
    if (fd >= 0)
        ::close(fd);
    return fd >= 0;
}

// Why a platform could not start, as found on this machine: no display
// there (said together with any others), or something about its plugin.
struct Fault {
    QString text; // empty where no cause is found
    bool noDisplay = true;
};

Fault x11Fault()
{
    const QString display = qEnvironmentVariable("DISPLAY");
    if (display.isEmpty())
        return {QStringLiteral("DISPLAY is not set")};
    // A display on this machine is ":n" or "unix:n"; one elsewhere is named
    // as it stands, not probed over the network.
    const QString host = display.section(u':', 0, 0);
    const QString number = display.section(u':', 1).section(u'.', 0, 0);
    if (!host.isEmpty() && host != QLatin1StringView("unix"))
        return {QStringLiteral("the X server at DISPLAY=%1 cannot be reached").arg(display)};
    const QByteArray path = "/tmp/.X11-unix/X" + number.toLatin1();
    if (listens(path, true) || listens(path, false))
        return {};
    return {QStringLiteral("no X server at DISPLAY=%1").arg(display)};
}

Fault waylandFault()
{
    if (!qEnvironmentVariableIsEmpty("WAYLAND_SOCKET"))
        return {}; // a socket handed over by the compositor
    // WAYLAND_DISPLAY (wayland-0 by default), in XDG_RUNTIME_DIR unless it is
    // a full path.
    QString path = qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
    if (const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR"); !path.startsWith(u'/'))
        path = runtime.isEmpty() ? setting("XDG_RUNTIME_DIR") : runtime + u'/' + path;
    if (path.startsWith(u'/') && listens(QFile::encodeName(path), false))
        return {};
    return {
        QStringLiteral("no Wayland compositor at %1 (%2)").arg(setting("WAYLAND_DISPLAY"), path)};
}

// The fault of the platform `key`: no plugin of that name where the toolkit
// looks for them (its library paths, QT_QPA_PLATFORM_PLUGIN_PATH and
// -platformpluginpath), a plugin the dynamic loader refuses, or no display
// for it; no text where none is found. A plugin's key is the one its
// metadata gives, read from the file without loading it.
Fault pluginFault(const QString &key, const QString &asked)
{
    QStringList folders {pluginPathArgument, qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH")};
    for (const QString &path : QCoreApplication::libraryPaths())
        folders.append(path + QStringLiteral("/platforms"));
    QStringList keys;
    for (const QString &folder : std::as_const(folders)) {
        const QDir dir(folder);
        for (const QString &name : folder.isEmpty() ? QStringList() : dir.entryList(QDir::Files)) {
            const QString file = dir.filePath(name);
            const QJsonObject metaData = QPluginLoader(file).metaData();
            const QString interfaceId = metaData.value(QStringLiteral("IID")).toString();
            if (!QLibrary::isLibrary(file)
                || !interfaceId.startsWith(
                    QStringLiteral("org.qt-project.Qt.QPA.QPlatformIntegrationFactory")))
                continue;
            for (const auto &each :
                metaData.value(QStringLiteral("MetaData"))[QStringLiteral("Keys")].toArray()) {
                if (each.toString().compare(key, Qt::CaseInsensitive) != 0) {
                    keys.append(each.toString());
                    continue;
                }
                // The dynamic loader's own reason, asked afresh: the toolkit
                // keeps none for a plugin it failed to load.
                if (::dlopen(QFile::encodeName(file).constData(), RTLD_LAZY | RTLD_LOCAL)
                    == nullptr) {
                    return {QStringLiteral("the Qt platform plugin \"%1\" is installed but "
                                           "cannot be loaded: %2")
                                .arg(key, QString::fromLocal8Bit(::dlerror())),
                        false};
                }
                if (key.compare(QLatin1StringView("xcb"), Qt::CaseInsensitive) == 0)
                    return x11Fault();
                return key.startsWith(QLatin1StringView("wayland")) ? waylandFault() : Fault();
            }
        }
    }
    keys.sort();
    keys.removeDuplicates();
    return {
        QStringLiteral(
            "there is no Qt platform plugin \"%1\" (%2); the platform plugins installed are: %3")
            .arg(key, asked, keys.join(QStringLiteral(", "))),
        false};
}

// The one line for a toolkit that could not start, from facts the program
// checks itself, never from the toolkit's words: those can be switched off,
// and may change. Where no cause is found, the toolkit's own text follows.
QString failureLine(const QString &fatalText)
{
    const QString asked = platformArgument.isEmpty()
        ? setting("QT_QPA_PLATFORM")
        : QStringLiteral("-platform %1").arg(platformArgument);
    const QString platforms
        = platformArgument.isEmpty() ? qEnvironmentVariable("QT_QPA_PLATFORM") : platformArgument;
    QStringList parts;
    QStringList noDisplay;
    bool unknown = false;
    const auto add = [&](const Fault &fault) {
        unknown = unknown || fault.text.isEmpty();
        if (!fault.text.isEmpty())
            (fault.noDisplay ? noDisplay : parts).append(fault.text);
    };
    const bool x11 = !qEnvironmentVariableIsEmpty("DISPLAY");
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        || qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1StringView("wayland");
    if (!platforms.isEmpty()) {
        for (const QString &entry : platforms.split(u';', Qt::SkipEmptyParts))
            add(pluginFault(entry.section(u':', 0, 0).trimmed(), asked));
    } else if (!x11 && !wayland) {
        add({QStringLiteral("neither DISPLAY nor WAYLAND_DISPLAY is set")});
    } else {
        if (x11)
            add(x11Fault());
        if (wayland)
            add(waylandFault());
    }
    if (!noDisplay.isEmpty()) {
        parts.append(QStringLiteral("cannot open a display: ")
            + noDisplay.join(QStringLiteral(", and "))
            + (unknown ? QString()
                       : QStringLiteral("; Zelmora is a desktop program and needs a graphical "
                                        "session")));
    }
    if (unknown) {
        const QString toolkitFailed
            = QStringLiteral("the toolkit could not start (%1, %2, %3) and said: %4");
        parts.append(toolkitFailed.arg(
            asked, setting("DISPLAY"), setting("WAYLAND_DISPLAY"), fatalText.simplified()));
    }
    return parts.join(QStringLiteral("; "));
}

void holdingHandler(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    std::unique_lock lock(heldLock);
    if (!holding) {
        lock.unlock();
        toolkitHandler(type, context, text);
        return;
    }
    if (type != QtFatalMsg) {
        // The text copied, not shared: the logging thread's own copy then
        // never meets this one in the toolkit's reference count.
        held.append({type, QByteArray(context.file), context.line, QByteArray(context.function),
            QByteArray(context.category), QString(text.constData(), text.size())});
        return;
    }
    const QList<HeldMessage> messages = held;
    lock.unlock();
    // What the user asked to see (debug output) still comes, before the line.
    for (const HeldMessage &message : messages) {
        if (message.type == QtDebugMsg)
            passOn(message);
    }
    std::fprintf(stderr, "zelmora: %s\n", failureLine(text).toLocal8Bit().constData());
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}

} // namespace

void holdStartupMessages(int argc, const char *const *argv)
{
    const auto argument = [&](std::string_view name) {
        const std::string_view value = toolkitOption(argc, argv, name);
        return QString::fromLocal8Bit(value.data(), static_cast<qsizetype>(value.size()));
    };
    platformArgument = argument("platform");
    pluginPathArgument = argument("platformpluginpath");
    holding = true;
    toolkitHandler = qInstallMessageHandler(holdingHandler);
}

void releaseStartupMessages()
{
    QList<HeldMessage> messages;
    {
        const std::lock_guard lock(heldLock);
        holding = false;
        messages.swap(held);
    }
    for (const HeldMessage &message : std::as_const(messages))
        passOn(message);
}

} // namespace zelmora
