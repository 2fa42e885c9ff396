// SPDX-License-Identifier: GPL-3.0-or-later
#include "startfailures.h"

#include "accessibilitybus.h"
#include "localsocket.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QPluginLoader>

#include <fcntl.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <utility>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace zelmora {

namespace {

// A setting's value and the words a user knows it by: "-display :1",
// "DISPLAY=:1", "DISPLAY unset".
struct Setting {
    QString value;
    QString named;
};

// What the toolkit will start with, read as QGuiApplication and its platform
// plugins read it (Qt 6.4 to 6.8): the program's arguments over the
// environment.
struct ToolkitSettings {
    Setting platform; // -platform, else QT_QPA_PLATFORM
    // The platforms in the order the toolkit tries them, "name[:options]":
    // those asked for, else the session's (Wayland where WAYLAND_DISPLAY is
    // set or XDG_SESSION_TYPE says so, then X11, Debian's default).
    QStringList platforms;
    Setting xDisplay; // -display, else DISPLAY
    Setting waylandDisplay;
    Setting pluginPath; // -platformpluginpath, else QT_QPA_PLATFORM_PLUGIN_PATH
};

QString key(const QString &platform)
{
    return platform.section(u':', 0, 0).toLower();
}

ToolkitSettings toolkitSettings(int argc, const char *const *argv)
{
    const auto fromEnvironment = [](const char *variable) {
        const QString value = qEnvironmentVariable(variable);
        return Setting {value,
            QLatin1StringView(variable)
                + (value.isEmpty() ? QStringLiteral(" unset") : u'=' + value)};
    };
    // "-option value" or "--option value", the last one given; else the
    // environment's.
    const auto setting = [&](std::string_view option, const char *variable) {
        for (int i = argc - 2; i > 0; --i) {
            std::string_view argument(argv[i]);
            if (argument.starts_with("--"))
                argument.remove_prefix(1);
            if (argument.starts_with('-') && argument.substr(1) == option && *argv[i + 1] != '\0') {
                const QString value = QString::fromLocal8Bit(argv[i + 1]);
                return Setting {value, u'-' + QString::fromLatin1(option) + u' ' + value};
            }
        }
        return fromEnvironment(variable);
    };
    ToolkitSettings toolkit;
    toolkit.platform = setting("platform", "QT_QPA_PLATFORM");
    toolkit.xDisplay = setting("display", "DISPLAY");
    toolkit.waylandDisplay = fromEnvironment("WAYLAND_DISPLAY");
    toolkit.pluginPath = setting("platformpluginpath", "QT_QPA_PLATFORM_PLUGIN_PATH");
    toolkit.platforms = toolkit.platform.value.split(u';', Qt::SkipEmptyParts);
    if (toolkit.platforms.isEmpty()) {
        if (!toolkit.waylandDisplay.value.isEmpty()
            || qEnvironmentVariable("XDG_SESSION_TYPE") == u"wayland")
            toolkit.platforms.append(QStringLiteral("wayland"));
        toolkit.platforms.append(QStringLiteral("xcb"));
    }
    return toolkit;
}

// The toolkit's settings, read once before it starts.
ToolkitSettings toolkit;

bool listens(const QByteArray &path)
{
    const int fd = connectLocalSocket(path);
    if (fd >= 0)
        ::close(fd);
    return fd >= 0;
}

// A connection to the X server at `display`, made as the toolkit makes its
// own, and the server's reason where it refused it: libxcb prints that on
// stderr, once for each connection; here it is kept for the program to say
// once.
struct XConnection {
    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection {
        nullptr, xcb_disconnect};
    int screen = 0;
    QByteArray refusal;
};
XConnection connectToXServer(const QString &display)
{
    // While libxcb connects, stderr is a pipe, read afterwards; a sanitizer's
    // report still goes where stderr went. Where either cannot be had,
    // stderr stays as it is, and libxcb says its reason itself.
    XConnection x;
    const int stderrCopy = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    int kept[2] = {-1, -1};
    const bool keeping = stderrCopy >= 0 && ::pipe2(kept, O_CLOEXEC | O_NONBLOCK) == 0;
    if (keeping) {
        ::dup2(kept[1], STDERR_FILENO);
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
        __sanitizer_set_report_fd(reinterpret_cast<void *>(static_cast<long>(stderrCopy)));
#endif
    }
    x.connection.reset(xcb_connect(display.toLocal8Bit().constData(), &x.screen));
    if (keeping) {
        ::dup2(stderrCopy, STDERR_FILENO);
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
        __sanitizer_set_report_fd(reinterpret_cast<void *>(static_cast<long>(STDERR_FILENO)));
#endif
        ::close(kept[1]);
        char said[512];
        const ssize_t length = ::read(kept[0], said, sizeof said);
        ::close(kept[0]);
        x.refusal = QByteArray(said, length > 0 ? length : 0).trimmed();
    }
    if (stderrCopy >= 0)
        ::close(stderrCopy);
    if (xcb_connection_has_error(x.connection.get()) != 0)
        x.connection.reset();
    return x;
}

// The connection to the X server the toolkit will use, made once when first
// needed (before the toolkit starts on X11, else where it failed to) and
// given up once the window is shown.
std::optional<XConnection> xServerConnection;
const XConnection &xServer()
{
    if (!xServerConnection)
        xServerConnection = connectToXServer(toolkit.xDisplay.value);
    return *xServerConnection;
}

QString refusalLine(const XConnection &x)
{
    return QStringLiteral("the X server at %1 refused the connection (%2); run Zelmora as the user "
                          "whose desktop it is, or give it that user's XAUTHORITY")
        .arg(toolkit.xDisplay.named, QString::fromLocal8Bit(x.refusal));
}

[[noreturn]] void endStart(const QString &line)
{
    std::fprintf(stderr, "zelmora: %s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}

// The file the toolkit loads for the platform `name`: the first that names it
// in its folders, in its order (its library paths, then the plugin path), by
// the files' metadata, read without loading them.
QString pluginFile(const QString &name)
{
    QStringList folders;
    for (const QString &path : QCoreApplication::libraryPaths())
        folders.append(path + QStringLiteral("/platforms"));
    if (!toolkit.pluginPath.value.isEmpty())
        folders.append(toolkit.pluginPath.value);
    for (const QString &folder : std::as_const(folders)) {
        const QDir dir(folder);
        for (const QString &file : dir.entryList(QDir::Files)) {
            const QJsonObject metaData = QPluginLoader(dir.filePath(file)).metaData();
            if (metaData[u"IID"].toString().startsWith(
                    u"org.qt-project.Qt.QPA.QPlatformIntegrationFactory")
                && metaData[u"MetaData"][u"Keys"].toArray().contains(name))
                return dir.filePath(file);
        }
    }
    return {};
}

// Why the platform `name` could not start, as far as the program can find
// out, with `installed` the plugins the toolkit found; `noDisplay` where there
// is no display for it to draw on. Empty where no cause is found.
struct Fault {
    QString text;
    bool noDisplay = false;
};
Fault platformFault(const QString &name, const QString &installed)
{
    if (!installed.split(QStringLiteral(", ")).contains(name))
        return {QStringLiteral("there is no Qt platform plugin \"%1\" (%2); the platform plugins "
                               "installed are: %3")
                    .arg(name, toolkit.platform.named, installed)};
    // The loader's reason, asked afresh: the toolkit keeps none for a plugin
    // it failed to load (and its QPluginLoader, sharing that state, answers
    // "Unknown error").
    QLibrary plugin(pluginFile(name));
    if (!plugin.fileName().isEmpty() && !plugin.load())
        return {
            QStringLiteral("the Qt platform plugin \"%1\" is installed but cannot be loaded: %2")
                .arg(name, plugin.errorString())};
    const Setting &display = toolkit.xDisplay;
    if (name == u"xcb" && display.value.isEmpty()) {
        const bool onlyX11 = toolkit.platform.value.isEmpty() && toolkit.platforms.size() == 1;
        return {onlyX11 ? QStringLiteral("neither DISPLAY nor WAYLAND_DISPLAY is set")
                        : QStringLiteral("DISPLAY is not set"),
            true};
    }
    if (name == u"xcb") {
        // A display on this machine is ":n" or "unix:n", with an abstract
        // socket too, which may be all a container sees. One elsewhere is
        // named as it stands.
        const QString host = display.value.section(u':', 0, 0);
        const bool here = host.isEmpty() || host == u"unix";
        const QByteArray socket
            = "/tmp/.X11-unix/X" + display.value.section(u':', 1).section(u'.', 0, 0).toLocal8Bit();
        if (here && !listens(QByteArray(1, '\0') + socket) && !listens(socket))
            return {QStringLiteral("no X server at %1").arg(display.named), true};
        const XConnection &x = xServer();
        if (!x.refusal.isEmpty())
            return {refusalLine(x)};
        if (here || x.connection)
            return {};
        return {QStringLiteral("the X server at %1 cannot be reached").arg(display.named), true};
    }
    // Where the compositor handed its connection over (WAYLAND_SOCKET) there
    // is none to look for. Else WAYLAND_DISPLAY, or wayland-0, in
    // XDG_RUNTIME_DIR unless it is a full path.
    if (!name.startsWith(u"wayland") || qEnvironmentVariableIsSet("WAYLAND_SOCKET"))
        return {};
    QString socket = toolkit.waylandDisplay.value;
    if (socket.isEmpty())
        socket = QStringLiteral("wayland-0");
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!socket.startsWith(u'/'))
        socket = runtime.isEmpty() ? QString() : runtime + u'/' + socket;
    if (!socket.isEmpty() && listens(QFile::encodeName(socket)))
        return {};
    return {QStringLiteral("no Wayland compositor at %1 (%2)")
                .arg(toolkit.waylandDisplay.named,
                    socket.isEmpty() ? QStringLiteral("XDG_RUNTIME_DIR unset") : socket),
        true};
}

// The one line for a toolkit that could not start, with what only the program
// can find out: which display is not there, or refuses it, and the dynamic
// loader's reason for refusing a plugin. The rest is the toolkit's own words
// (`said`): the plugins installed, and all there is where no cause is found.
QString failureLine(const QString &fatalText, const QString &said)
{
    QString unknownCause = QStringLiteral("the toolkit could not start (%1, %2, %3) and said: %4")
                               .arg(toolkit.platform.named, toolkit.xDisplay.named,
                                   toolkit.waylandDisplay.named, said);
    // The toolkit lists the plugins installed where none of the platforms
    // could start; any other fatal message ends a start that went further.
    const QString listed = QStringLiteral("Available platform plugins are: ");
    if (!fatalText.contains(listed))
        return unknownCause;
    const QString installed = fatalText.section(listed, 1).section(QStringLiteral(".\n"), 0, 0);
    QStringList faults;
    QStringList noDisplay;
    bool unknown = false;
    for (const QString &platform : std::as_const(toolkit.platforms)) {
        const Fault fault = platformFault(key(platform), installed);
        unknown |= fault.text.isEmpty();
        if (!fault.text.isEmpty())
            (fault.noDisplay ? noDisplay : faults).append(fault.text);
    }
    if (!noDisplay.isEmpty())
        faults.append("cannot open a display: " + noDisplay.join(QStringLiteral(", and ")));
    if (!noDisplay.isEmpty() && !unknown)
        faults.append(QStringLiteral("Zelmora is a desktop program and needs a graphical session"));
    if (unknown)
        faults.append(unknownCause);
    return faults.join(QStringLiteral("; "));
}

// The toolkit's messages while it starts, held until the window is shown. It
// may log from its own threads meanwhile.
struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};
std::mutex heldLock;
bool holding = false;
QList<HeldMessage> held;
QtMessageHandler toolkitHandler = nullptr;

void passOn(const HeldMessage &m)
{
    // The context as it came: no file or function where the toolkit gave none.
    const auto orNull
        = [](const QByteArray &bytes) { return bytes.isNull() ? nullptr : bytes.constData(); };
    const QMessageLogContext context(
        orNull(m.file), m.line, orNull(m.function), orNull(m.category));
    toolkitHandler(m.type, context, m.text);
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
    // What the user asked to see (debug output) still comes, before the line;
    // the rest is what the toolkit said.
    QStringList said;
    for (const HeldMessage &message : messages) {
        if (message.type == QtDebugMsg)
            passOn(message);
        else
            said.append(message.text);
    }
    said.append(text);
    endStart(failureLine(text, said.join(u' ').simplified()));
}

} // namespace

void guardStart(int argc, const char *const *argv)
{
    toolkit = toolkitSettings(argc, argv);
    {
        const std::lock_guard lock(heldLock);
        holding = true;
        toolkitHandler = qInstallMessageHandler(holdingHandler);
    }
    const QString platform = key(toolkit.platforms.constFirst());
    xcb_connection_t *x = nullptr;
    int screen = 0;
    if (platform == u"xcb" && !toolkit.xDisplay.value.isEmpty()) {
        const XConnection &server = xServer();
        // Where X11 is the one platform, a server that refuses the program is
        // named before the toolkit meets it: libxcb would print its reason
        // once for each of the toolkit's connections, then the toolkit its
        // advice to reinstall.
        if (!server.refusal.isEmpty() && toolkit.platforms.size() == 1)
            endStart(refusalLine(server));
        x = server.connection.get();
        screen = server.screen;
    }
    // The accessibility bridge comes with the X11 and Wayland platforms.
    if (platform == u"xcb" || platform.startsWith(u"wayland"))
        setAsideStalledAccessibilityBus(platform, x, screen);
}

// The handler stays installed: taking it out could race with a thread that
// logs meanwhile.
void releaseStartupMessages()
{
    std::unique_lock lock(heldLock);
    holding = false;
    const QList<HeldMessage> messages = std::exchange(held, {});
    lock.unlock();
    xServerConnection.reset();
    for (const HeldMessage &message : messages)
        passOn(message);
}

} // namespace zelmora
