// SPDX-License-Identifier: GPL-3.0-or-later
// The guards around the toolkit's start and end (startupmessages.h), on a Unix
// desktop.
#include "startupmessages.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <QScopedPointer>

#include <X11/Xlib.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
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
        const QString unset = QStringLiteral(" unset");
        return Setting {
            value, QLatin1StringView(variable) + (value.isEmpty() ? unset : u'=' + value)};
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

// A stream socket connected, without blocking, to the local socket at `path`
// (abstract where it starts with a nul); -1 where that fails (errno says why).
// The caller closes it.
int connectLocalSocket(const QByteArray &path)
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const auto size = static_cast<std::size_t>(path.size());
    if (size == 0 || size >= sizeof address.sun_path) {
        errno = ENAMETOOLONG;
        return -1;
    }
    std::memcpy(address.sun_path, path.constData(), size);
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + size);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr *>(&address), length) != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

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
    // report still goes where stderr went.
    XConnection x;
    int kept[2];
    if (::pipe2(kept, O_CLOEXEC | O_NONBLOCK) != 0)
        return x;
    const int stderrCopy = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    ::dup2(kept[1], STDERR_FILENO);
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    __sanitizer_set_report_fd(reinterpret_cast<void *>(static_cast<long>(stderrCopy)));
#endif
    x.connection.reset(xcb_connect(display.toLocal8Bit().constData(), &x.screen));
    ::dup2(stderrCopy, STDERR_FILENO);
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    __sanitizer_set_report_fd(reinterpret_cast<void *>(static_cast<long>(STDERR_FILENO)));
#endif
    ::close(stderrCopy);
    ::close(kept[1]);
    char said[512];
    const ssize_t length = ::read(kept[0], said, sizeof said);
    ::close(kept[0]);
    x.refusal = QByteArray(said, length > 0 ? length : 0).trimmed();
    if (xcb_connection_has_error(x.connection.get()) != 0)
        x.connection.reset();
    return x;
}

QString refusalLine(const XConnection &x)
{
    const QString refusal = QStringLiteral("the X server at %1 refused the connection (%2); "
                                           "run Zelmora as the user whose desktop it is, or "
                                           "give it that user's XAUTHORITY");
    return refusal.arg(toolkit.xDisplay.named, QString::fromLocal8Bit(x.refusal));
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
    if (!installed.split(QStringLiteral(", ")).contains(name)) {
        const QString missing = QStringLiteral("there is no Qt platform plugin \"%1\" (%2); "
                                               "the platform plugins installed are: %3");
        return {missing.arg(name, toolkit.platform.named, installed)};
    }
    // The dynamic loader's own reason, asked afresh: the toolkit keeps none
    // for a plugin it failed to load.
    const QByteArray file = QFile::encodeName(pluginFile(name));
    if (!file.isEmpty() && !::dlopen(file.constData(), RTLD_LAZY | RTLD_LOCAL)) {
        const QString cannotLoad
            = QStringLiteral("the Qt platform plugin \"%1\" is installed but cannot be loaded: %2");
        return {cannotLoad.arg(name, QString::fromLocal8Bit(::dlerror()))};
    }
    const Setting &display = toolkit.xDisplay;
    if (name == u"xcb" && display.value.isEmpty()) {
        const bool onlyX11 = toolkit.platform.value.isEmpty() && toolkit.platforms.size() == 1;
        const QString unset = onlyX11 ? QStringLiteral("neither DISPLAY nor WAYLAND_DISPLAY is set")
                                      : QStringLiteral("DISPLAY is not set");
        return {unset, true};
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
        const XConnection x = connectToXServer(display.value);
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
    const QString noCompositor = QStringLiteral("no Wayland compositor at %1 (%2)");
    const QString where = socket.isEmpty() ? QStringLiteral("XDG_RUNTIME_DIR unset") : socket;
    return {noCompositor.arg(toolkit.waylandDisplay.named, where), true};
}

// The one line for a toolkit that could not start, with what only the program
// can find out: which display is not there, or refuses it, and the dynamic
// loader's reason for refusing a plugin. The rest is the toolkit's own words
// (`said`): the plugins installed, and all there is where no cause is found.
QString failureLine(const QString &fatalText, const QString &said)
{
    const QString couldNotStart
        = QStringLiteral("the toolkit could not start (%1, %2, %3) and said: %4");
    QString unknownCause = couldNotStart.arg(
        toolkit.platform.named, toolkit.xDisplay.named, toolkit.waylandDisplay.named, said);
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

// Qt's AT-SPI bridge (Qt 6.4 to 6.8, by their sources) connects to the
// accessibility bus on the GUI thread, and waits without end on a bus that
// accepts the connection and never answers: the window never comes, or stops
// answering. It takes the first of three buses: the one AT_SPI_BUS_ADDRESS
// names; on X11, the one the root window's AT_SPI_BUS property names, while
// QApplication is made; else, where a screen reader's status is on, the one
// the session bus's org.a11y.Bus names, once the event loop runs. A bus that
// does not answer is set aside through AT_SPI_BUS_ADDRESS, which the bridge
// takes over the others. This guard can go once the toolkit connects with a
// time limit or off the GUI thread.

// How long a bus has to answer, paid only where it does not.
constexpr int answerTimeoutMs = 1000;

// The bus address in the AT_SPI_BUS property of the X server's root window,
// or nothing.
QString addressOnRootWindow(const XConnection &x)
{
    xcb_connection_t *const connection = x.connection.get();
    xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < x.screen && screen.rem > 0; ++i)
        xcb_screen_next(&screen);
    if (screen.rem == 0)
        return {};
    constexpr std::string_view name = "AT_SPI_BUS";
    const QScopedPointer<xcb_intern_atom_reply_t, QScopedPointerPodDeleter> atom(
        xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 1, name.size(), name.data()), nullptr));
    if (atom == nullptr || atom->atom == XCB_ATOM_NONE)
        return {};
    const QScopedPointer<xcb_get_property_reply_t, QScopedPointerPodDeleter> property(
        xcb_get_property_reply(connection,
            xcb_get_property(
                connection, 0, screen.data->root, atom->atom, XCB_ATOM_STRING, 0, 1024),
            nullptr));
    if (property == nullptr || property->format != 8)
        return {};
    return QString::fromLatin1(static_cast<const char *>(xcb_get_property_value(property.get())),
        xcb_get_property_value_length(property.get()));
}

// The bus address that the session bus's org.a11y.Bus gives, where the bridge
// would ask for it: a screen reader's status on, or accessibility's, or the
// toolkit's QT_LINUX_ACCESSIBILITY_ALWAYS_ON. The connection to the session
// bus is the one the toolkit makes, made a little earlier, and kept for it.
QString addressFromSessionBus()
{
    const QString service = QStringLiteral("org.a11y.Bus");
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface()->isServiceRegistered(service))
        return {};
    const QString path = QStringLiteral("/org/a11y/bus");
    const auto ask = [&](const QDBusMessage &message) {
        return bus.call(message, QDBus::Block, answerTimeoutMs).arguments().value(0);
    };
    const auto status = [&](const QString &name) {
        QDBusMessage get = QDBusMessage::createMethodCall(service, path,
            QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
        get << QStringLiteral("org.a11y.Status") << name;
        return ask(get).value<QDBusVariant>().variant().toBool();
    };
    if (!qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON")
        && !status(QStringLiteral("ScreenReaderEnabled")) && !status(QStringLiteral("IsEnabled")))
        return {};
    const QString getAddress = QStringLiteral("GetAddress");
    return ask(QDBusMessage::createMethodCall(service, path, service, getAddress)).toString();
}

// Whether a bus that accepts connections at `address` (its first local socket,
// "unix:path=…" or "unix:abstract=…") leaves them unanswered: it is asked, as
// a client first asks, which ways of authenticating it takes, and any answer
// at all will do. A bus that is not there, or not local, is the toolkit's to
// meet: it fails at once.
bool busDoesNotAnswer(const QString &address)
{
    const QString first = address.section(u';', 0, 0);
    if (!first.startsWith(u"unix:"))
        return false;
    for (const QString &entry : first.mid(5).split(u',')) {
        const bool abstract = entry.startsWith(u"abstract=");
        if (!abstract && !entry.startsWith(u"path="))
            continue;
        const QByteArray path = QByteArray::fromPercentEncoding(entry.section(u'=', 1).toLatin1());
        const int fd = connectLocalSocket(QByteArray(abstract ? 1 : 0, '\0') + path);
        if (fd < 0)
            return errno == EAGAIN; // a listening socket whose queue is full
        // The credentials byte first, as every client sends it.
        constexpr std::string_view question("\0AUTH\r\n", 7);
        pollfd answer {fd, POLLIN, 0};
        const bool stalled = ::send(fd, question.data(), question.size(), MSG_NOSIGNAL)
                == static_cast<ssize_t>(question.size())
            && ::poll(&answer, 1, answerTimeoutMs) == 0;
        ::close(fd);
        return stalled;
    }
    return false;
}

// `x`: the connection to the X server the toolkit will draw on, on X11.
void setAsideStalledAccessibilityBus(const QString &platform, const XConnection &x)
{
    QString address = qEnvironmentVariable("AT_SPI_BUS_ADDRESS");
    if (address.isEmpty() && platform == u"xcb") {
        if (!x.connection)
            return; // the toolkit will not start there
        address = addressOnRootWindow(x);
    }
    if (address.isEmpty())
        address = addressFromSessionBus();
    if (address.isEmpty() || !busDoesNotAnswer(address))
        return;
    // No bus at all: the bridge's connection fails at once, and the program
    // runs as it does where there is no accessibility bus.
    ::setenv("AT_SPI_BUS_ADDRESS", "unix:path=/dev/null", 1);
    std::fprintf(stderr,
        "zelmora: accessibility set aside for this run: the accessibility bus (%s) does not "
        "answer\n",
        qPrintable(address));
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
    // vkkhrdisplay (Qt 6.4 to 6.8) shows nothing but Vulkan surfaces, and
    // widgets paint none: the window would never be seen.
    const QString vulkanOnly = QStringLiteral(
        "the Qt platform plugin \"vkkhrdisplay\" (%1) shows only Vulkan surfaces, and the "
        "window is not one");
    if (platform == u"vkkhrdisplay")
        endStart(vulkanOnly.arg(toolkit.platform.named));
    XConnection x;
    if (platform == u"xcb" && !toolkit.xDisplay.value.isEmpty()) {
        x = connectToXServer(toolkit.xDisplay.value);
        // Where X11 is the one platform, a server that refuses the program is
        // named before the toolkit meets it: libxcb would print its reason
        // once for each of the toolkit's connections, then the toolkit its
        // advice to reinstall.
        if (!x.refusal.isEmpty() && toolkit.platforms.size() == 1)
            endStart(refusalLine(x));
    }
    // The accessibility bridge comes with the X11 and Wayland platforms.
    if (platform == u"xcb" || platform.startsWith(u"wayland"))
        setAsideStalledAccessibilityBus(platform, x);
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

// Xlib's handler for a connection that broke. The toolkit's (Qt 6.4 to 6.8)
// prints a line and then calls Xlib's default one, which prints two more
// before it ends the process; where the toolkit's event reader notices first,
// it says one line of its own and exits. This says the one line in Xlib's case.
void endInOneLineWhenTheXServerGoes()
{
    if (QGuiApplication::platformName() != QLatin1StringView("xcb"))
        return;
    const auto connectionBroke = [](Display *display) -> int {
        const QString server = QString::fromLocal8Bit(DisplayString(display));
        endStart(QStringLiteral("the connection to the X server at %1 broke").arg(server));
    };
    XSetIOErrorHandler(connectionBroke);
}

} // namespace zelmora
