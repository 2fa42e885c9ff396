// SPDX-License-Identifier: GPL-3.0-or-later
#include "startupmessages.h"
#include "localsocket.h"
#include "toolkitoption.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QPluginLoader>

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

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
// The command line's choices, which the toolkit prefers to the environment's.
QString platformArgument;
QString displayArgument;
QString pluginPath;

void passOn(const HeldMessage &m)
{
    // The context as it came: no file or function where the toolkit gave none.
    const auto orNull
        = [](const QByteArray &bytes) { return bytes.isNull() ? nullptr : bytes.constData(); };
    const QMessageLogContext context(
        orNull(m.file), m.line, orNull(m.function), orNull(m.category));
    toolkitHandler(m.type, context, m.text);
}

// "NAME=value", or "NAME unset".
QString setting(const char *name)
{
    const QString value = qEnvironmentVariable(name);
    return QLatin1StringView(name) + (value.isEmpty() ? QStringLiteral(" unset") : u'=' + value);
}

// Whether anything takes connections on the local socket at `path`, or on
// the abstract socket of that name.
bool listens(const QString &path, bool abstract)
{
    const int fd = connectLocalSocket(QFile::encodeName(path).toStdString(), abstract);
    if (fd >= 0)
        ::close(fd);
    return fd >= 0;
}

// Why the display that the platform `key` draws on does not answer; nothing
// where it answers, or where the platform needs none.
QString displayFault(const QString &key)
{
    if (key == u"xcb") {
        const QString display
            = displayArgument.isEmpty() ? qEnvironmentVariable("DISPLAY") : displayArgument;
        const QString named
            = displayArgument.isEmpty() ? "DISPLAY=" + display : "-display " + display;
        if (display.isEmpty())
            return QStringLiteral("DISPLAY is not set");
        // A display on this machine is ":n" or "unix:n"; one elsewhere is
        // named as it stands, not probed over the network.
        const QString host = display.section(u':', 0, 0);
        if (!host.isEmpty() && host != QLatin1StringView("unix"))
            return QStringLiteral("the X server at %1 cannot be reached").arg(named);
        // X servers open an abstract socket too, which may be all a container sees.
        const QString path = "/tmp/.X11-unix/X" + display.section(u':', 1).section(u'.', 0, 0);
        return listens(path, true) || listens(path, false)
            ? QString()
            : QStringLiteral("no X server at %1").arg(named);
    }
    // A socket handed over by the compositor (WAYLAND_SOCKET) is taken as it is.
    if (!key.startsWith(u"wayland") || !qEnvironmentVariableIsEmpty("WAYLAND_SOCKET"))
        return {};
    // WAYLAND_DISPLAY (wayland-0 by default), in XDG_RUNTIME_DIR unless it is
    // a full path.
    QString path = qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!path.startsWith(u'/') && !runtime.isEmpty())
        path = runtime + u'/' + path;
    return path.startsWith(u'/') && listens(path, false)
        ? QString()
        : QStringLiteral("no Wayland compositor at %1 (%2)")
              .arg(setting("WAYLAND_DISPLAY"),
                  runtime.isEmpty() ? setting("XDG_RUNTIME_DIR") : path);
}

// The platform plugins by key, each the first file found where the toolkit
// looks, in its order: its library paths, then -platformpluginpath or else
// QT_QPA_PLATFORM_PLUGIN_PATH. The keys are those the files' metadata gives,
// read without loading them.
QMap<QString, QString> installedPlatforms()
{
    QStringList folders;
    for (const QString &path : QCoreApplication::libraryPaths())
        folders.append(path + QStringLiteral("/platforms"));
    if (!pluginPath.isEmpty())
        folders.append(pluginPath);
    QMap<QString, QString> plugins;
    for (const QString &folder : std::as_const(folders)) {
        const QDir dir(folder);
        for (const QString &name : dir.entryList(QDir::Files)) {
            const QJsonObject metaData = QPluginLoader(dir.filePath(name)).metaData();
            if (!metaData[u"IID"].toString().startsWith(
                    u"org.qt-project.Qt.QPA.QPlatformIntegrationFactory"))
                continue;
            for (const QJsonValue key : metaData[u"MetaData"][u"Keys"].toArray()) {
                if (!plugins.contains(key.toString().toLower()))
                    plugins.insert(key.toString().toLower(), dir.filePath(name));
            }
        }
    }
    return plugins;
}

// The one line for a toolkit that could not start, from facts the program
// checks itself, never from the toolkit's words: those can be switched off,
// and may change. Where no cause is found, the toolkit's own text follows.
QString failureLine(const QString &fatalText)
{
    const bool onCommandLine = !platformArgument.isEmpty();
    QStringList platforms
        = (onCommandLine ? platformArgument : qEnvironmentVariable("QT_QPA_PLATFORM"))
              .split(u';', Qt::SkipEmptyParts);
    const QString asked
        = onCommandLine ? "-platform " + platformArgument : setting("QT_QPA_PLATFORM");
    QStringList faults;
    QStringList noDisplay;
    if (platforms.isEmpty()) { // the toolkit's choice: what the session offers
        if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
            || qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1StringView("wayland"))
            platforms.append(QStringLiteral("wayland"));
        if (!qEnvironmentVariableIsEmpty("DISPLAY") || !displayArgument.isEmpty())
            platforms.append(QStringLiteral("xcb"));
        if (platforms.isEmpty())
            noDisplay.append(QStringLiteral("neither DISPLAY nor WAYLAND_DISPLAY is set"));
    }
    const QMap<QString, QString> installed = installedPlatforms();
    bool unknown = false;
    for (const QString &entry : std::as_const(platforms)) {
        const QString key = entry.section(u':', 0, 0).toLower();
        const QString file = installed.value(key);
        if (file.isEmpty()) {
            const QString missing = QStringLiteral("there is no Qt platform plugin \"%1\" (%2); "
                                                   "the platform plugins installed are: %3");
            faults.append(missing.arg(key, asked, installed.keys().join(QStringLiteral(", "))));
        } else if (!::dlopen(QFile::encodeName(file).constData(), RTLD_LAZY | RTLD_LOCAL)) {
            // The dynamic loader's own reason, asked afresh: the toolkit
            // keeps none for a plugin it failed to load.
            const QString refused = QStringLiteral(
                "the Qt platform plugin \"%1\" is installed but cannot be loaded: %2");
            faults.append(refused.arg(key, QString::fromLocal8Bit(::dlerror())));
        } else if (const QString display = displayFault(key); !display.isEmpty()) {
            noDisplay.append(display);
        } else {
            unknown = true;
        }
    }
    if (!noDisplay.isEmpty())
        faults.append("cannot open a display: " + noDisplay.join(QStringLiteral(", and ")));
    if (!noDisplay.isEmpty() && !unknown)
        faults.append(QStringLiteral("Zelmora is a desktop program and needs a graphical session"));
    if (unknown) {
        const QString toolkitFailed
            = QStringLiteral("the toolkit could not start (%1, %2, %3) and said: %4");
        faults.append(toolkitFailed.arg(
            asked, setting("DISPLAY"), setting("WAYLAND_DISPLAY"), fatalText.simplified()));
    }
    return faults.join(QStringLiteral("; "));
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
        // Copied, not shared: ThreadSanitizer cannot see the toolkit's atomic
        // reference counts, and would take the sharing for a race.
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
    const auto option
        = [&](const char *name) { return QString::fromLocal8Bit(toolkitOption(argc, argv, name)); };
    platformArgument = option("platform");
    displayArgument = option("display");
    pluginPath = option("platformpluginpath");
    if (pluginPath.isEmpty())
        pluginPath = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    const std::lock_guard lock(heldLock);
    holding = true;
    toolkitHandler = qInstallMessageHandler(holdingHandler);
}

// The handler stays installed: taking it out could race with a thread that
// logs meanwhile.
void releaseStartupMessages()
{
    std::unique_lock lock(heldLock);
    holding = false;
    const QList<HeldMessage> messages = std::exchange(held, {});
    lock.unlock();
    for (const HeldMessage &message : messages)
        passOn(message);
}

} // namespace zelmora
