#include "errorreport.h"
#include "form1.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zelmora"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zelmora.Zelmora"));
    QIcon icon;
    for (const int size : {16, 32, 48, 64}) {
        icon.addFile(QStringLiteral(":/icons/%1x%1/apps/org.zelmora.Zelmora.png").arg(size),
            QSize(size, size));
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
