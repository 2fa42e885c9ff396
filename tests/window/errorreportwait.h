// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>

namespace zelmora::testing {

// Runs `press`, which may raise the modal error report and wait in it, and
// hands the report to `read` once it is shown, then dismisses it with Enter
// as a user would. A report still open after `limitMs` (one that Enter does
// not close, or any other modal window) is closed, so a test never waits
// longer than that. Returns whether a report was shown.
[[nodiscard]] inline bool answerErrorReport(const std::function<void()> &press,
    const std::function<void(QMessageBox &)> &read = {}, int limitMs = 3000)
{
    bool shown = false;
    QElapsedTimer clock;
    clock.start();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal == nullptr)
            return;
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (box != nullptr && !shown) {
            shown = true;
            if (read)
                read(*box);
            QTest::keyClick(box, Qt::Key_Return);
        } else if (clock.elapsed() > limitMs) {
            modal->close();
        }
    });
    poll.start(20);
    press();
    poll.stop();
    return shown;
}

} // namespace zelmora::testing
