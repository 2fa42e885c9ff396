// SPDX-License-Identifier: GPL-3.0-or-later
#include "errorreport.h"
#include "form1.h"
#include "form1application.h"
#include "startfailures.h"
#include "waylandexit.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    zelmora::guardStart(argc, argv);
    QApplication application(argc, argv);
    zelmora::prepareApplication(application);

    zelmora::Form1 form;
    zelmora::reportFailuresOf(form);
    zelmora::setWindowIconAfterFirstPaint(form);
    form.show();
    zelmora::releaseStartupMessages();
    return zelmora::endWithoutWaylandTeardown(QApplication::exec());
}
