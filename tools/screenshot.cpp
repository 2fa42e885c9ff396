// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the window to a PNG without a display, for the README and software
// centres: zelmora-screenshot OUTPUT.png LOCALE CELSIUS-TEXT [LANGUAGE]
// Types the text into the Celsius field under the numbers of LOCALE, presses
// >, and grabs the window; where the conversion fails, the error report in
// LANGUAGE beside it.

#include "errorreport.h"
#include "form1.h"
#include "translations.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTest>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 4 && arguments.size() != 5) {
        std::fprintf(
            stderr, "usage: zelmora-screenshot OUTPUT.png LOCALE CELSIUS-TEXT [LANGUAGE]\n");
        return 2;
    }
    if (arguments.size() == 5)
        zelmora::installTranslations(application, QLocale(arguments.at(4)));
    QApplication::processEvents(); // the layout direction of the language

    zelmora::Form1 form;
    QImage report;
    QObject::connect(&form, &zelmora::Form1::conversionFailed, &form,
        [&](int number, const QString &description, const QString &explanation) {
            QMessageBox *box = zelmora::createErrorReport(form, number, description, explanation);
            box->setWindowModality(Qt::NonModal);
            box->show();
            if (QTest::qWaitForWindowExposed(box))
                report = box->grab().toImage();
            delete box;
        });
    form.setLocale(QLocale(arguments.at(2)));
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    auto *celsius = form.findChild<QLineEdit *>(QStringLiteral("txtC"));
    celsius->insert(arguments.at(3)); // as typed, in any script
    QTest::mouseClick(form.findChild<QPushButton *>(QStringLiteral("cmdC2F")), Qt::LeftButton);
    celsius->setFocus();
    celsius->deselect();
    QApplication::processEvents();

    QImage shot = form.grab().toImage();
    if (!report.isNull()) {
        // The window and, beside it, the report it raised.
        constexpr int gap = 16;
        const qreal ratio = shot.devicePixelRatio();
        QImage both(shot.width() + gap + report.width(), qMax(shot.height(), report.height()),
            QImage::Format_ARGB32_Premultiplied);
        both.fill(QColor(0xdd, 0xdd, 0xdd));
        QPainter painter(&both);
        shot.setDevicePixelRatio(1);
        report.setDevicePixelRatio(1);
        painter.drawImage(0, 0, shot);
        painter.drawImage(shot.width() + gap, 0, report);
        painter.end();
        both.setDevicePixelRatio(ratio);
        shot = both;
    }
    if (!shot.save(arguments.at(1))) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(arguments.at(1)));
        return 1;
    }
    return 0;
}
