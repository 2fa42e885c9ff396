// SPDX-License-Identifier: GPL-3.0-or-later
#include "startupguard.h"
#include "startupmessages.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

// Qt's AT-SPI bridge (Qt 6.4 to 6.8, by their sources) connects to the
// accessibility bus on the GUI thread, and waits without end on a bus that
// accepts the connection and never answers: the window never comes, or stops
// answering. It takes the first of three buses: the one AT_SPI_BUS_ADDRESS
// names; on X11, the one the root window's AT_SPI_BUS property names, while
// QApplication is made; else, where a screen reader's status is on, the one
// the session bus's org.a11y.Bus names, once the event loop runs. That bus is
// checked here, before the toolkit starts; one that does not answer is set
// aside through AT_SPI_BUS_ADDRESS, which the bridge takes over the others.
// This file can go once the toolkit connects with a time limit or off the GUI
// thread.

namespace zelmora {

namespace {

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
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 1, name.size(), name.data()), nullptr),
        std::free);
    if (atom == nullptr || atom->atom == XCB_ATOM_NONE)
        return {};
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> property(
        xcb_get_property_reply(connection,
            xcb_get_property(
                connection, 0, screen.data->root, atom->atom, XCB_ATOM_STRING, 0, 1024),
            nullptr),
        std::free);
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
    const auto ask
        = [&](const QString &interface, const QString &method, const QVariantList &with) {
              QDBusMessage message = QDBusMessage::createMethodCall(
                  service, QStringLiteral("/org/a11y/bus"), interface, method);
              message.setArguments(with);
              return bus.call(message, QDBus::Block, answerTimeoutMs).arguments().value(0);
          };
    const auto status = [&](const QString &name) {
        return ask(QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
            {QStringLiteral("org.a11y.Status"), name})
            .value<QDBusVariant>()
            .variant()
            .toBool();
    };
    if (!qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON")
        && !status(QStringLiteral("ScreenReaderEnabled")) && !status(QStringLiteral("IsEnabled")))
        return {};
    return ask(service, QStringLiteral("GetAddress"), {}).toString();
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
        const int fd = connectLocalSocket(
            QByteArray::fromPercentEncoding(entry.section(u'=', 1).toLatin1()), abstract);
        if (fd < 0) {
            // A listening socket whose queue is full: nobody takes connections.
            return errno == EAGAIN;
        }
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

} // namespace

void setAsideStalledAccessibilityBus(int argc, const char *const *argv)
{
    const ToolkitSettings toolkit = toolkitSettings(argc, argv);
    const QString platform = toolkit.firstPlatform();
    // The bridge comes with the X11 and Wayland platforms.
    if (platform != u"xcb" && !platform.startsWith(u"wayland"))
        return;
    QString address = qEnvironmentVariable("AT_SPI_BUS_ADDRESS");
    if (address.isEmpty() && platform == u"xcb") {
        const XConnection x = connectToXServer(toolkit.xDisplay);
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

} // namespace zelmora
