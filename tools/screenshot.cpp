// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the window to a PNG without a display, for the README and software
// centres: zelmora-screenshot OUTPUT.png LOCALE CELSIUS-TEXT
// Types the text into the Celsius field, presses >, and grabs the window.

#include "form1.h"

#include <QApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTest>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 4) {
        std::fprintf(stderr, "usage: zelmora-screenshot OUTPUT.png LOCALE CELSIUS-TEXT\n");
        return 2;
    }

    zelmora::Form1 form;
    form.setLocale(QLocale(arguments.at(2)));
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    auto *celsius = form.findChild<QLineEdit *>(QStringLiteral("txtC"));
    QTest::keyClicks(celsius, arguments.at(3));
    QTest::mouseClick(form.findChild<QPushButton *>(QStringLiteral("cmdC2F")), Qt::LeftButton);
    celsius->setFocus();
    celsius->deselect();
    QApplication::processEvents();

    if (!form.grab().save(arguments.at(1))) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(arguments.at(1)));
        return 1;
    }
    return 0;
}
