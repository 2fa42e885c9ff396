// SPDX-License-Identifier: GPL-3.0-or-later
#include "form1layout.h"
#include "startupmessages.h"

#include <QString>
#include <QtGlobal>

#include <windows.h>

namespace zelmora {

namespace {

QtMessageHandler toolkitHandler = nullptr;

// A Windows program has no standard error that its user sees: the failure
// that ends a start (a platform plugin asked for that is not there, say) is
// shown in a message box before the toolkit ends the process.
void showFailureInMessageBox(
    QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg) {
        const QString title
            = QString::fromUtf8(form1Caption.data(), static_cast<qsizetype>(form1Caption.size()));
        MessageBoxW(nullptr, reinterpret_cast<const wchar_t *>(message.utf16()),
            reinterpret_cast<const wchar_t *>(title.utf16()),
            MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
    }
    toolkitHandler(type, context, message);
}

} // namespace

void holdStartupMessages(int, const char *const *)
{
    toolkitHandler = qInstallMessageHandler(showFailureInMessageBox);
}

void releaseStartupMessages()
{
    qInstallMessageHandler(toolkitHandler);
}

} // namespace zelmora
