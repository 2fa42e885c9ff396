// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up hold while the toolkit logs from threads of its own, as it may
// while it starts: every message passed on once, none lost or doubled, and,
// built with ThreadSanitizer, no race between the threads that log and the
// release of the hold.
#include "startfailures.h"

#include <QtGlobal>

#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

std::atomic<int> passedOn {0};

// Stands for the toolkit's own handler, which the hold passes messages on to.
void countPassedOn(QtMsgType, const QMessageLogContext &, const QString &)
{
    ++passedOn;
}

} // namespace

int main(int, char *argv[])
{
    constexpr int threads = 4;
    constexpr int messagesEach = 500;
    qInstallMessageHandler(countPassedOn);
    // Offscreen: no display or accessibility bus to look for.
    const char *const arguments[] = {argv[0], "-platform", "offscreen"};
    zelmora::guardStart(3, arguments);

    std::atomic<int> started {0};
    std::vector<std::thread> loggers;
    loggers.reserve(threads);
    for (int t = 0; t < threads; ++t) {
        loggers.emplace_back([&started] {
            ++started;
            for (int i = 0; i < messagesEach; ++i)
                qInfo("message %d", i);
        });
    }
    // Released while the threads log: some of their messages are held, the
    // rest go straight through.
    while (started < threads)
        std::this_thread::yield();
    zelmora::releaseStartupMessages();
    for (std::thread &logger : loggers)
        logger.join();

    if (passedOn != threads * messagesEach) {
        std::fprintf(
            stderr, "%d of %d messages passed on\n", passedOn.load(), threads * messagesEach);
        return 1;
    }
    return 0;
}
