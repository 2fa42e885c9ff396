// SPDX-License-Identifier: GPL-3.0-or-later
#include "x11connection.h"

#include <QGuiApplication>

#include <X11/Xlib.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace zelmora {

namespace {

// Xlib's handler for a connection that broke. The toolkit's (Qt 6.4 to 6.8)
// prints a line and then calls Xlib's default one, which prints two more
// before it ends the process; where the toolkit's event reader notices first,
// it says one line of its own and exits. This says the one line in Xlib's case.
int connectionBroke(Display *display)
{
    std::fprintf(
        stderr, "zelmora: the connection to the X server at %s broke\n", DisplayString(display));
    std::_Exit(EXIT_FAILURE);
}

// While `run` runs, what is written to stderr goes to a pipe, whose text is
// returned; a sanitizer's report still goes where stderr went.
template<typename Run> QByteArray keptFromStderr(Run run)
{
    int kept[2];
    if (::pipe2(kept, O_CLOEXEC | O_NONBLOCK) != 0) {
        run();
        return {};
    }
    const int stderrCopy = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    ::dup2(kept[1], STDERR_FILENO);
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    __sanitizer_set_report_fd(reinterpret_cast<void *>(static_cast<long>(stderrCopy)));
#endif
    run();
    ::dup2(stderrCopy, STDERR_FILENO);
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    __sanitizer_set_report_fd(reinterpret_cast<void *>(static_cast<long>(STDERR_FILENO)));
#endif
    ::close(stderrCopy);
    ::close(kept[1]);
    char said[512];
    const ssize_t length = ::read(kept[0], said, sizeof said);
    ::close(kept[0]);
    return QByteArray(said, std::max<ssize_t>(length, 0)).trimmed();
}

} // namespace

XConnection connectToXServer(const QByteArray &display)
{
    XConnection x;
    x.refusal
        = keptFromStderr([&] { x.connection.reset(xcb_connect(display.constData(), &x.screen)); });
    if (xcb_connection_has_error(x.connection.get()) != 0)
        x.connection.reset();
    return x;
}

void endInOneLineWhenTheXServerGoes()
{
    if (QGuiApplication::platformName() == QLatin1StringView("xcb"))
        XSetIOErrorHandler(connectionBroke);
}

} // namespace zelmora
