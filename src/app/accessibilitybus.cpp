// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibilitybus.h"

#include "localsocket.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QScopedPointer>
#include <QString>

#include <poll.h>

#include <cstdio>
#include <string_view>

namespace zelmora {

namespace {

// The bridge takes the first of three buses: the one AT_SPI_BUS_ADDRESS
// names; on X11, the one the root window's AT_SPI_BUS property names, while
// QApplication is made; else, where a screen reader's status is on, the one
// the session bus's org.a11y.Bus names, once the event loop runs. A bus that
// does not answer is set aside through AT_SPI_BUS_ADDRESS, which the bridge
// takes over the others.

// How long a bus has to answer, paid only where it does not.
constexpr int answerTimeoutMs = 1000;

// The bus address in the AT_SPI_BUS property of the X server's root window,
// or nothing.
QString addressOnRootWindow(xcb_connection_t *x, int screenNumber)
{
    xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(x));
    for (int i = 0; i < screenNumber && screen.rem > 0; ++i)
        xcb_screen_next(&screen);
    if (screen.rem == 0)
        return {};
    constexpr std::string_view name = "AT_SPI_BUS";
    const QScopedPointer<xcb_intern_atom_reply_t, QScopedPointerPodDeleter> atom(
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 1, name.size(), name.data()), nullptr));
    if (atom == nullptr || atom->atom == XCB_ATOM_NONE)
        return {};
    const QScopedPointer<xcb_get_property_reply_t, QScopedPointerPodDeleter> property(
        xcb_get_property_reply(x,
            xcb_get_property(x, 0, screen.data->root, atom->atom, XCB_ATOM_STRING, 0, 1024),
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
    return ask(QDBusMessage::createMethodCall(service, path, service, QStringLiteral("GetAddress")))
        .toString();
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

} // namespace

void setAsideStalledAccessibilityBus(const QString &platform, xcb_connection_t *x, int screen)
{
    QString address = qEnvironmentVariable("AT_SPI_BUS_ADDRESS");
    if (address.isEmpty() && platform == u"xcb") {
        if (x == nullptr)
            return; // the toolkit will not start there
        address = addressOnRootWindow(x, screen);
    }
    if (address.isEmpty())
        address = addressFromSessionBus();
    if (address.isEmpty() || !busDoesNotAnswer(address))
        return;
    // No bus at all: the bridge's connection fails at once, and the program
    // runs as it does where there is no accessibility bus. Set through the
    // toolkit, whose D-Bus thread may be running by now: qputenv holds the
    // lock that the toolkit's own reads of the environment take.
    qputenv("AT_SPI_BUS_ADDRESS", "unix:path=/dev/null");
    std::fprintf(stderr,
        "zelmora: accessibility set aside for this run: the accessibility bus (%s) does not "
        "answer\n",
        qPrintable(address));
}

} // namespace zelmora
