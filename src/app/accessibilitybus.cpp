// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibilitybus.h"
#include "localsocket.h"
#include "toolkitoption.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// Qt's AT-SPI bridge (Qt 6.4, and 6.8 by its sources) connects to the
// accessibility bus synchronously while QApplication is made: to
// AT_SPI_BUS_ADDRESS where that is set, else on X11 to the bus the root
// window's AT_SPI_BUS property names. A bus that accepts the connection and never answers holds the
// program there for good, before its window exists. The bridge takes
// AT_SPI_BUS_ADDRESS over everything else, which lets the program choose. This
// file can go once the toolkit connects with a time limit or off the GUI
// thread.

namespace zelmora {

namespace {

// How long a bus that accepted the connection has to answer, paid only where
// it does not.
constexpr int answerTimeoutMs = 1000;

std::string_view environment(const char *name)
{
    const char *value = std::getenv(name);
    return value != nullptr ? std::string_view(value) : std::string_view();
}

// The platform the toolkit will start: -platform, else QT_QPA_PLATFORM, else
// its default (X11, or Wayland in a Wayland session).
bool toolkitStartsOnX11(int argc, const char *const *argv)
{
    std::string_view platform = toolkitOption(argc, argv, "platform");
    if (platform.empty())
        platform = environment("QT_QPA_PLATFORM");
    if (platform.empty())
        return environment("XDG_SESSION_TYPE") != "wayland";
    return platform.starts_with("xcb");
}

// The bus address in the X root window's AT_SPI_BUS property, or nothing.
std::string addressOnRootWindow()
{
    int screenNumber = 0;
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(
        xcb_connect(nullptr, &screenNumber), xcb_disconnect);
    if (xcb_connection_has_error(connection.get()) != 0)
        return {};
    xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(connection.get()));
    for (int i = 0; i < screenNumber && screen.rem > 0; ++i)
        xcb_screen_next(&screen);
    if (screen.rem == 0)
        return {};
    constexpr std::string_view name = "AT_SPI_BUS";
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(connection.get(),
            xcb_intern_atom(connection.get(), 1, name.size(), name.data()), nullptr),
        std::free);
    if (atom == nullptr || atom->atom == XCB_ATOM_NONE)
        return {};
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> property(
        xcb_get_property_reply(connection.get(),
            xcb_get_property(
                connection.get(), 0, screen.data->root, atom->atom, XCB_ATOM_STRING, 0, 1024),
            nullptr),
        std::free);
    if (property == nullptr || property->format != 8)
        return {};
    return {static_cast<const char *>(xcb_get_property_value(property.get())),
        static_cast<std::size_t>(xcb_get_property_value_length(property.get()))};
}

// The socket of the first address in a D-Bus address list, where it is a
// local one ("unix:path=…" or "unix:abstract=…", %-escapes undone).
struct LocalSocket {
    std::string path;
    bool abstract = false;
};
std::optional<LocalSocket> localSocketOf(std::string_view addresses)
{
    std::string_view address = addresses.substr(0, addresses.find(';'));
    if (!address.starts_with("unix:"))
        return {};
    address.remove_prefix(5);
    while (!address.empty()) {
        const std::string_view entry = address.substr(0, address.find(','));
        address.remove_prefix(std::min(address.size(), entry.size() + 1));
        LocalSocket socket {{}, entry.starts_with("abstract=")};
        if (!socket.abstract && !entry.starts_with("path="))
            continue;
        for (std::size_t i = entry.find('=') + 1; i < entry.size(); ++i) {
            unsigned char escaped = 0;
            const char *const end = entry.data() + std::min(i + 3, entry.size());
            if (entry[i] == '%'
                && std::from_chars(entry.data() + i + 1, end, escaped, 16).ec == std::errc()) {
                socket.path += static_cast<char>(escaped);
                i += 2;
            } else {
                socket.path += entry[i];
            }
        }
        return socket;
    }
    return {};
}

// Whether a bus that accepts connections at `address` leaves them unanswered:
// it is asked to authenticate, as every client first does, and any answer at
// all will do; no answer within the time limit is a stalled bus. A bus that
// is not there, or not local, is the toolkit's to meet: it fails at once.
bool busDoesNotAnswer(std::string_view address)
{
    const std::optional<LocalSocket> socket = localSocketOf(address);
    if (!socket)
        return false;
    const int fd = connectLocalSocket(socket->path, socket->abstract);
    if (fd < 0) {
        // A listening socket whose queue is full: nobody takes connections.
        return errno == EAGAIN;
    }
    // The credentials byte, then the authentication the daemon answers with
    // OK or REJECTED.
    std::string hello("\0AUTH EXTERNAL ", 15);
    for (const char digit : std::to_string(::getuid())) {
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(digit));
        hello += hex;
    }
    hello += "\r\n";
    // An answer, or the connection closed, shows a bus that is not stuck.
    pollfd answer {fd, POLLIN, 0};
    const bool stalled
        = ::send(fd, hello.data(), hello.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(hello.size())
        && ::poll(&answer, 1, answerTimeoutMs) == 0;
    ::close(fd);
    return stalled;
}

} // namespace

void setAsideStalledAccessibilityBus(int argc, const char *const *argv)
{
    std::string address(environment("AT_SPI_BUS_ADDRESS"));
    if (address.empty() && !environment("DISPLAY").empty() && toolkitStartsOnX11(argc, argv))
        address = addressOnRootWindow();
    if (address.empty() || !busDoesNotAnswer(address))
        return;
    // No bus at all: the bridge's connection fails at once, and the program
    // runs as it does where there is no accessibility bus.
    ::setenv("AT_SPI_BUS_ADDRESS", "unix:path=/dev/null", 1);
    std::fprintf(stderr,
        "zelmora: accessibility set aside for this run: the accessibility bus (%s) does not "
        "answer\n",
        address.c_str());
}

} // namespace zelmora
