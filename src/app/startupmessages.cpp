// SPDX-License-Identifier: GPL-3.0-or-later
#include "startupmessages.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QLibraryInfo>
#include <QList>
#include <QPluginLoader>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <dlfcn.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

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
QtMessageHandler toolkitHandler = nullptr;
QList<HeldMessage> held;
// The platform named on the command line, which the toolkit takes over
// QT_QPA_PLATFORM.
QString platformArgument;

void passOn(const HeldMessage &message)
{
    const QMessageLogContext context(message.file.constData(), message.line,
        message.function.constData(), message.category.constData());
    toolkitHandler(message.type, context, message.text);
}

QString variable(const char *name)
{
    return qEnvironmentVariable(name);
}

// "NAME=value", or "NAME unset".
QString setting(const char *name)
{
    const QString value = variable(name);
    return value.isEmpty() ? QStringLiteral("%1 unset").arg(QLatin1StringView(name))
                           : QStringLiteral("%1=%2").arg(QLatin1StringView(name), value);
}

// A platform plugin installed where the toolkit looks for them, by the key
// its metadata gives.
struct PlatformPlugin {
    QString key;
    QString file;
};

QList<PlatformPlugin> installedPlatformPlugins()
{
    QStringList folders;
    if (const QString own = variable("QT_QPA_PLATFORM_PLUGIN_PATH"); !own.isEmpty())
        folders.append(own);
    for (const QString &path : variable("QT_PLUGIN_PATH").split(u':', Qt::SkipEmptyParts))
        folders.append(path + QStringLiteral("/platforms"));
    folders.append(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));

    QList<PlatformPlugin> plugins;
    for (const QString &folder : std::as_const(folders)) {
        const QDir dir(folder);
        for (const QString &name : dir.entryList(QDir::Files)) {
            const QString file = dir.filePath(name);
            if (!QLibrary::isLibrary(file))
                continue;
            // The metadata is read from the file; nothing is loaded.
            const QJsonObject metaData = QPluginLoader(file).metaData();
            if (!metaData.value(QStringLiteral("IID"))
                     .toString()
                     .startsWith(
                         QStringLiteral("org.qt-project.Qt.QPA.QPlatformIntegrationFactory")))
                continue;
            const QJsonArray keys = metaData.value(QStringLiteral("MetaData"))
                                        .toObject()
                                        .value(QStringLiteral("Keys"))
                                        .toArray();
            for (const auto &key : keys)
                plugins.append({key.toString(), file});
        }
    }
    return plugins;
}

enum class Listener { Nobody, Somebody, Unknown };

Listener connectsTo(const sockaddr *address, socklen_t length, int family)
{
    const int socket = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socket < 0)
        return Listener::Nobody;
    int result = ::connect(socket, address, length);
    if (result != 0 && errno == EINPROGRESS) {
        // A remote display gets two seconds to answer.
        pollfd waiting {socket, POLLOUT, 0};
        int error = 0;
        socklen_t size = sizeof error;
        result = ::poll(&waiting, 1, 2000) == 1
                && ::getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0
            ? 0
            : -1;
    }
    ::close(socket);
    return result == 0 ? Listener::Somebody : Listener::Nobody;
}

// Whether anything listens on the local socket at `path`; on Linux, also on
// the abstract socket of that name, which X servers open too.
Listener localSocketListens(const QByteArray &path)
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const auto size = static_cast<std::size_t>(path.size());
    if (size == 0 || size >= sizeof address.sun_path)
        return Listener::Nobody;
    // The abstract name first: a nul, then the path, and no terminator.
    std::memcpy(address.sun_path + 1, path.constData(), size);
    const auto abstractLength = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + size);
    if (connectsTo(reinterpret_cast<const sockaddr *>(&address), abstractLength, AF_UNIX)
        == Listener::Somebody)
        return Listener::Somebody;
    std::memmove(address.sun_path, address.sun_path + 1, size);
    address.sun_path[size] = 0;
    return connectsTo(reinterpret_cast<const sockaddr *>(&address), sizeof address, AF_UNIX);
}

// Whether an X server answers at DISPLAY ("[host]:number[.screen]"): on this
// machine by its socket, elsewhere on TCP port 6000 + number.
Listener xServerListens(const QString &display)
{
    const qsizetype colon = display.lastIndexOf(u':');
    if (colon < 0)
        return Listener::Nobody;
    const QString host = display.left(colon);
    bool isNumber = false;
    const int number = display.mid(colon + 1).section(u'.', 0, 0).toInt(&isNumber);
    if (!isNumber || number < 0)
        return Listener::Nobody;
    if (host.isEmpty() || host == QLatin1StringView("unix"))
        return localSocketListens(
            QByteArrayLiteral("/tmp/.X11-unix/X") + QByteArray::number(number));
    // Only an address this machine can reach without a name lookup, which
    // could take the resolver's time: any other host is left unknown.
    addrinfo hints {};
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = host == QLatin1StringView("localhost") ? 0 : AI_NUMERICHOST;
    addrinfo *addresses = nullptr;
    if (::getaddrinfo(host.toLocal8Bit().constData(), QByteArray::number(6000 + number).constData(),
            &hints, &addresses)
        != 0)
        return hints.ai_flags == AI_NUMERICHOST ? Listener::Unknown : Listener::Nobody;
    Listener found = Listener::Nobody;
    for (const addrinfo *at = addresses; at != nullptr && found == Listener::Nobody;
         at = at->ai_next)
        found = connectsTo(at->ai_addr, at->ai_addrlen, at->ai_family);
    ::freeaddrinfo(addresses);
    return found;
}

// Where a Wayland client connects: WAYLAND_DISPLAY (wayland-0 by default),
// inside XDG_RUNTIME_DIR unless it is a full path.
QString waylandSocketPath()
{
    QString name = variable("WAYLAND_DISPLAY");
    if (name.isEmpty())
        name = QStringLiteral("wayland-0");
    if (name.startsWith(u'/'))
        return name;
    const QString runtime = variable("XDG_RUNTIME_DIR");
    return runtime.isEmpty() ? QString() : runtime + u'/' + name;
}

// Why a platform could not start, as found on this machine: no display
// there (said together with any others), or something about its plugin.
struct Fault {
    QString text; // empty where no cause was found
    bool noDisplay = false;
};

// What keeps the X11 plugin from starting, if anything.
Fault x11Fault()
{
    const QString display = variable("DISPLAY");
    if (display.isEmpty())
        return {QStringLiteral("DISPLAY is not set"), true};
    if (xServerListens(display) == Listener::Nobody)
        return {QStringLiteral("no X server at DISPLAY=%1").arg(display), true};
    return {};
}

// What keeps a Wayland plugin from starting, if anything.
Fault waylandFault()
{
    if (!variable("WAYLAND_SOCKET").isEmpty())
        return {}; // a socket handed over by the compositor
    const QString path = waylandSocketPath();
    if (path.isEmpty()) {
        return {QStringLiteral("no Wayland compositor can be found, XDG_RUNTIME_DIR is not set "
                               "(%1)")
                    .arg(setting("WAYLAND_DISPLAY")),
            true};
    }
    if (localSocketListens(path.toLocal8Bit()) == Listener::Nobody) {
        return {QStringLiteral("no Wayland compositor at %1 (%2)")
                    .arg(setting("WAYLAND_DISPLAY"), path),
            true};
    }
    return {};
}

// What keeps the platform plugin `key` from starting, if anything.
Fault pluginFault(const QString &key, const QList<PlatformPlugin> &installed)
{
    const auto plugin = std::ranges::find_if(installed,
        [&](const PlatformPlugin &p) { return p.key.compare(key, Qt::CaseInsensitive) == 0; });
    if (plugin == installed.end()) {
        QStringList keys;
        for (const PlatformPlugin &p : installed)
            keys.append(p.key);
        keys.sort();
        keys.removeDuplicates();
        return {QStringLiteral("there is no Qt platform plugin \"%1\" (%2); the platform plugins "
                               "installed are: %3")
                    .arg(key, setting("QT_QPA_PLATFORM"), keys.join(QStringLiteral(", ")))};
    }
    // The dynamic loader's own reason, asked afresh and as the toolkit loads
    // plugins (lazily): it keeps no reason for a plugin it failed to load.
    // One the toolkit holds loaded already is no cause; nothing is unloaded
    // on the way out.
    const QByteArray file = QFile::encodeName(plugin->file);
    if (::dlopen(file.constData(), RTLD_LAZY | RTLD_NOLOAD) == nullptr
        && ::dlopen(file.constData(), RTLD_LAZY | RTLD_LOCAL) == nullptr) {
        return {
            QStringLiteral("the Qt platform plugin \"%1\" is installed but cannot be loaded: %2")
                .arg(key, QString::fromLocal8Bit(::dlerror()))};
    }
    if (key.compare(QLatin1StringView("xcb"), Qt::CaseInsensitive) == 0)
        return x11Fault();
    if (key.startsWith(QLatin1StringView("wayland"), Qt::CaseInsensitive))
        return waylandFault();
    return {};
}

// The platforms asked for, in the order the toolkit tries them; none if the
// toolkit is left to choose.
QStringList requestedPlatforms()
{
    const QString asked
        = platformArgument.isEmpty() ? variable("QT_QPA_PLATFORM") : platformArgument;
    QStringList keys;
    for (const QString &entry : asked.split(u';', Qt::SkipEmptyParts))
        keys.append(entry.section(u':', 0, 0).trimmed());
    keys.removeAll(QString());
    return keys;
}

// The one line for a toolkit that could not start, from facts this program
// checks itself, never from the toolkit's words: those can be switched off,
// and may change. Where no cause is found for a platform that was tried, the
// toolkit's own text follows what is known.
QString failureLine(const QString &fatalText)
{
    const bool x11 = !variable("DISPLAY").isEmpty();
    // A Wayland session, which the toolkit follows where nothing else is
    // asked for: its compositor may be found without WAYLAND_DISPLAY.
    const bool wayland = !variable("WAYLAND_DISPLAY").isEmpty()
        || variable("XDG_SESSION_TYPE") == QLatin1StringView("wayland");
    QList<Fault> faults;
    if (const QStringList requested = requestedPlatforms(); !requested.isEmpty()) {
        const QList<PlatformPlugin> installed = installedPlatformPlugins();
        for (const QString &key : requested)
            faults.append(pluginFault(key, installed));
    } else if (!x11 && !wayland) {
        faults.append({QStringLiteral("neither DISPLAY nor WAYLAND_DISPLAY is set"), true});
    } else {
        if (x11)
            faults.append(x11Fault());
        if (wayland)
            faults.append(waylandFault());
    }

    QStringList parts;
    QStringList noDisplay;
    bool unknown = false;
    for (const Fault &fault : std::as_const(faults)) {
        if (fault.text.isEmpty())
            unknown = true;
        else
            (fault.noDisplay ? noDisplay : parts).append(fault.text);
    }
    if (!noDisplay.isEmpty()) {
        parts.append(QStringLiteral("cannot open a display: %1%2")
                         .arg(noDisplay.join(QStringLiteral(", and ")),
                             unknown ? QString()
                                     : QStringLiteral("; Zelmora is a desktop program and needs "
                                                      "a graphical session")));
    }
    if (unknown) {
        QString platform = setting("QT_QPA_PLATFORM");
        if (!platformArgument.isEmpty())
            platform = QStringLiteral("-platform %1").arg(platformArgument);
        parts.append(QStringLiteral("the toolkit could not start (%1, %2, %3) and said: %4")
                         .arg(platform, setting("DISPLAY"), setting("WAYLAND_DISPLAY"),
                             fatalText.simplified()));
    }
    return parts.join(QStringLiteral("; "));
}

[[noreturn]] void failToStart(const QString &fatalText)
{
    QList<HeldMessage> messages;
    {
        const std::lock_guard lock(heldLock);
        messages = held;
    }
    // What the user asked to see (debug output) still comes, before the line.
    for (const HeldMessage &message : std::as_const(messages)) {
        if (message.type == QtDebugMsg)
            passOn(message);
    }
    const QString line = failureLine(fatalText);
    std::fprintf(stderr, "zelmora: %s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}

void holdingHandler(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    {
        const std::lock_guard lock(heldLock);
        if (holding && type != QtFatalMsg) {
            held.append({type, QByteArray(context.file), context.line, QByteArray(context.function),
                QByteArray(context.category), text});
            return;
        }
    }
    if (holding)
        failToStart(text);
    toolkitHandler(type, context, text);
}

} // namespace

void holdStartupMessages(int argc, const char *const *argv)
{
    // "-platform name", or "--platform name", as the toolkit reads it.
    for (int i = 1; i + 1 < argc; ++i) {
        const QByteArrayView argument(argv[i]);
        if (argument == "-platform" || argument == "--platform")
            platformArgument = QString::fromLocal8Bit(argv[i + 1]);
    }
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
