// SPDX-License-Identifier: GPL-3.0-or-later
#include "startupmessages.h"

#include <QByteArray>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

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

bool holding = false;
QtMessageHandler toolkitHandler = nullptr;
QList<HeldMessage> held;

QByteArray orUnset(const char *variable)
{
    const QByteArray value = qgetenv(variable);
    return value.isEmpty() ? QByteArrayLiteral("(unset)") : value;
}

void passOn(const HeldMessage &message)
{
    const QMessageLogContext context(message.file.constData(), message.line,
        message.function.constData(), message.category.constData());
    toolkitHandler(message.type, context, message.text);
}

// The toolkit's own words about the platform plugin, as it writes them.
struct PluginFailure {
    QString plugin;
    bool found = false;
    QString installed; // the plugins that exist, separated by commas
    QStringList otherWarnings;
    bool noDisplay = false;
};

PluginFailure readFailure(const QString &fatalText)
{
    static const QRegularExpression couldNot(
        QStringLiteral("Could not (find|load) the Qt platform plugin \"([^\"]*)\""));
    static const QRegularExpression available(
        QStringLiteral("Available platform plugins are: ([^\\n]*[^.\\n])"));
    PluginFailure failure;
    for (const HeldMessage &message : std::as_const(held)) {
        if (message.type == QtDebugMsg)
            continue;
        if (const auto match = couldNot.match(message.text); match.hasMatch()) {
            failure.plugin = match.captured(2);
            failure.found = match.captured(1) == QLatin1StringView("load");
        } else if (message.text.contains(QLatin1StringView("could not connect to display"))
            || message.text.contains(QLatin1StringView("Failed to create wl_display"))) {
            failure.noDisplay = true;
        } else if (!message.text.startsWith(QLatin1StringView("This application failed"))) {
            failure.otherWarnings.append(message.text.simplified());
        }
    }
    if (const auto match = available.match(fatalText); match.hasMatch())
        failure.installed = match.captured(1);
    // The X11 plugin, loaded, with no server named to connect to.
    if (failure.found && failure.plugin == QLatin1StringView("xcb")
        && qEnvironmentVariableIsEmpty("DISPLAY"))
        failure.noDisplay = true;
    return failure;
}

[[noreturn]] void failToStart(const QString &fatalText)
{
    // What the user asked to see (debug output) still comes, before the line.
    for (const HeldMessage &message : std::as_const(held)) {
        if (message.type == QtDebugMsg)
            passOn(message);
    }
    const PluginFailure failure = readFailure(fatalText);
    QString line;
    if (failure.noDisplay) {
        line = QStringLiteral("cannot open a display (QT_QPA_PLATFORM=%1, DISPLAY=%2, "
                              "WAYLAND_DISPLAY=%3); Zelmora is a desktop program and needs a "
                              "graphical session")
                   .arg(QString::fromLocal8Bit(orUnset("QT_QPA_PLATFORM")),
                       QString::fromLocal8Bit(orUnset("DISPLAY")),
                       QString::fromLocal8Bit(orUnset("WAYLAND_DISPLAY")));
    } else if (failure.plugin.isEmpty()) {
        line = fatalText.simplified();
    } else {
        line = failure.found
            ? QStringLiteral("the Qt platform plugin \"%1\" is installed but could not be "
                             "loaded; a library it needs may be missing (QT_DEBUG_PLUGINS=1 "
                             "shows which)")
                  .arg(failure.plugin)
            : QStringLiteral("there is no Qt platform plugin \"%1\" (QT_QPA_PLATFORM=%2)")
                  .arg(failure.plugin, QString::fromLocal8Bit(orUnset("QT_QPA_PLATFORM")));
        if (!failure.otherWarnings.isEmpty())
            line += QStringLiteral("; the toolkit said: ") + failure.otherWarnings.join(u' ');
        if (!failure.installed.isEmpty())
            line += QStringLiteral("; the platform plugins installed are: ") + failure.installed;
    }
    std::fprintf(stderr, "zelmora: %s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}

void holdingHandler(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (!holding) {
        toolkitHandler(type, context, text);
        return;
    }
    if (type == QtFatalMsg)
        failToStart(text);
    held.append({type, QByteArray(context.file), context.line, QByteArray(context.function),
        QByteArray(context.category), text});
}

} // namespace

void holdStartupMessages()
{
    holding = true;
    toolkitHandler = qInstallMessageHandler(holdingHandler);
}

void releaseStartupMessages()
{
    holding = false;
    for (const HeldMessage &message : std::as_const(held))
        passOn(message);
    held.clear();
}

} // namespace zelmora
