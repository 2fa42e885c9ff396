// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibilitybus.h"
#include "errorreport.h"
#include "form1.h"
#include "startupmessages.h"
#include "translations.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

int main(int argc, char *argv[])
{
    zelmora::setAsideStalledAccessibilityBus(argc, argv);
    zelmora::holdStartupMessages(argc, argv);
    QApplication application(argc, argv);
    zelmora::releaseStartupMessages();
    // The messages in the user's language; numbers keep their own locale.
    zelmora::installTranslations(application);
    QApplication::setApplicationName(QStringLiteral("Zelmora"));
    QGuiApplication::setDesktopFileName(QStringLiteral(ZELMORA_APP_ID));
    // The window's face for everything, the error report included, at the
    // toolkit's size: no second face is loaded for text that is replaced
    // before it is ever drawn.
    QFont font = QApplication::font();
    font.setFamily(zelmora::form1FontFamily());
    QApplication::setFont(font);
    // Read as PNG and nothing else: guessing the format would load every
    // image plugin there is, for an icon.
    QIcon icon;
    for (const int size : {ZELMORA_WINDOW_ICON_SIZES}) {
        QImageReader reader(
            QStringLiteral(":/icons/%1x%1/apps/" ZELMORA_APP_ID ".png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    QApplication::setWindowIcon(icon);

    zelmora::Form1 form;
    zelmora::reportFailuresOf(form);
    form.show();
    return QApplication::exec();
}
