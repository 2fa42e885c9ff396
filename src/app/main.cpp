// SPDX-License-Identifier: GPL-3.0-or-later
#include "errorreport.h"
#include "form1.h"
#include "startupmessages.h"
#include "translations.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

#include <cstdio>
#include <cstdlib>

namespace {

// Gives the application its window icon once `window` has painted itself for
// the first time, so that reading the PNGs does not delay that paint: a window
// manager shows the icon, if at all, only once the window is up.
class WindowIconAfterFirstPaint : public QObject {
public:
    explicit WindowIconAfterFirstPaint(QWidget &window) : QObject(&window)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        watched->removeEventFilter(this);
        // Queued, so that it runs once this paint has reached the screen. Read
        // as PNG and nothing else: guessing the format would load every image
        // plugin there is, for an icon.
        QMetaObject::invokeMethod(
            this,
            [this] {
                QIcon icon;
                for (const int size : {ZELMORA_WINDOW_ICON_SIZES}) {
                    QImageReader reader(
                        QStringLiteral(":/icons/%1x%1/apps/" ZELMORA_APP_ID ".png").arg(size),
                        "png");
                    reader.setAutoDetectImageFormat(false);
                    icon.addPixmap(QPixmap::fromImage(reader.read()));
                }
                QApplication::setWindowIcon(icon);
                deleteLater();
            },
            Qt::QueuedConnection);
        return false;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    zelmora::guardStart(argc, argv);
    QApplication application(argc, argv);
    zelmora::endInOneLineWhenTheXServerGoes();
    // The messages in the user's language; numbers keep their own locale.
    zelmora::installTranslations(application);
    QApplication::setApplicationName(QStringLiteral("Zelmora"));
    QGuiApplication::setDesktopFileName(QStringLiteral(ZELMORA_APP_ID));
    // The application's font is the fields' own (each field lays out its text
    // once in it while it is made), so no face is loaded that nothing draws.
    // The report, tooltips and a field's context menu keep the toolkit's size,
    // in the window's face.
    QFont toolkitSize = QApplication::font();
    toolkitSize.setFamily(zelmora::form1FontFamily());
    QApplication::setFont(zelmora::form1RegularFont());
    for (const char *className : {"QMessageBox", "QTipLabel", "QMenu"})
        QApplication::setFont(toolkitSize, className);

    zelmora::Form1 form;
    zelmora::reportFailuresOf(form);
    new WindowIconAfterFirstPaint(form);
    form.show();
    zelmora::releaseStartupMessages();
    const int status = QApplication::exec();
    // Qt's Wayland plugin (6.4 to 6.8) now and then never finishes tearing its
    // connection down: its event thread waits for a read that the GUI thread
    // prepared and will not make. The window is closed, and on Wayland nothing
    // is handed over at exit, so the process ends here.
    if (QGuiApplication::platformName().startsWith(QLatin1StringView("wayland"))) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
