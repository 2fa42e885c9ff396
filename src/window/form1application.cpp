// SPDX-License-Identifier: GPL-3.0-or-later
#include "form1application.h"

#include "form1.h"
#include "translations.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QToolTip>

namespace zelmora {

namespace {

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
        // Queued, so that it runs once this paint has reached the screen.
        QMetaObject::invokeMethod(this, &WindowIconAfterFirstPaint::setIcon, Qt::QueuedConnection);
        return false;
    }

private:
    void setIcon()
    {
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
        deleteLater();
    }
};

} // namespace

void prepareApplication(QApplication &application)
{
    installTranslations(application);
    QApplication::setApplicationName(QStringLiteral("Zelmora"));
    QGuiApplication::setDesktopFileName(QStringLiteral(ZELMORA_APP_ID));
    // The application's font is the fields' own (each field lays out its text
    // once in it while it is made), so no face is loaded that nothing draws.
    // The report, tooltips and a field's context menu keep the toolkit's size,
    // in the window's face.
    QFont toolkitSize = QApplication::font();
    toolkitSize.setFamily(form1FontFamily());
    QApplication::setFont(form1RegularFont());
    QApplication::setFont(toolkitSize, "QMessageBox");
    QApplication::setFont(toolkitSize, "QMenu");
    QToolTip::setFont(toolkitSize);
}

void setWindowIconAfterFirstPaint(QWidget &window)
{
    new WindowIconAfterFirstPaint(window);
}

} // namespace zelmora
