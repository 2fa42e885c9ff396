// SPDX-License-Identifier: GPL-3.0-or-later
#include "errorreport.h"
#include "form1.h"
#include "translations.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

#include <cstdio>
#include <cstdlib>

namespace {

// While the toolkit opens the display, its messages are held back: if it
// cannot open one it ends the process with a fatal message and a core dump,
// and advises reinstalling. A desktop program without a display is no fault
// of the installation; say so in one line and exit with status 1 instead.
bool openingDisplay = true;
QtMessageHandler toolkitHandler = nullptr;

void startupMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (!openingDisplay) {
        toolkitHandler(type, context, text);
        return;
    }
    if (type != QtFatalMsg)
        return;
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const QByteArray display = qgetenv("DISPLAY");
    const QByteArray waylandDisplay = qgetenv("WAYLAND_DISPLAY");
    std::fprintf(stderr,
        "zelmora: cannot open a display (QT_QPA_PLATFORM=%s, DISPLAY=%s, WAYLAND_DISPLAY=%s); "
        "Zelmora is a desktop program and needs a graphical session\n",
        platform.isEmpty() ? "(unset)" : platform.constData(),
        display.isEmpty() ? "(unset)" : display.constData(),
        waylandDisplay.isEmpty() ? "(unset)" : waylandDisplay.constData());
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}

} // namespace

int main(int argc, char *argv[])
{
    toolkitHandler = qInstallMessageHandler(startupMessageHandler);
    QApplication application(argc, argv);
    openingDisplay = false;
    // The messages in the user's language; numbers keep their own locale.
    zelmora::installTranslations(application);
    QApplication::setApplicationName(QStringLiteral("Zelmora"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zelmora.Zelmora"));
    // The window's face for everything, the error report included, at the
    // toolkit's size: no second face is loaded for text that is replaced
    // before it is ever drawn.
    QFont font = QApplication::font();
    font.setFamily(zelmora::form1FontFamily());
    QApplication::setFont(font);
    // Read as PNG and nothing else: guessing the format would load every
    // image plugin there is, for an icon.
    QIcon icon;
    for (const int size : {16, 32, 48, 64}) {
        QImageReader reader(
            QStringLiteral(":/icons/%1x%1/apps/org.zelmora.Zelmora.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    QApplication::setWindowIcon(icon);

    zelmora::Form1 form;
    QObject::connect(&form, &zelmora::Form1::conversionFailed, &form,
        [&form](int number, const QString &description, const QString &explanation) {
            zelmora::showErrorReport(&form, number, description, explanation);
        });
    form.show();
    return QApplication::exec();
}
