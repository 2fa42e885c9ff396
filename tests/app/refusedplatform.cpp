// SPDX-License-Identifier: GPL-3.0-or-later
// A platform plugin that the dynamic loader refuses, as one whose install
// lacks a library: it needs neededlibrary.cpp's, which the start-up test
// keeps out of the loader's way. Its keys are in refusedplatform.json.
#include <QObject>

int neededFunction();

int refusedPlatformNeeds()
{
    return neededFunction();
}

class RefusedPlatform : public QObject {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface.5.3" FILE
                          "refusedplatform.json")
};

#include "refusedplatform.moc"
