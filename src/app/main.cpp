#include "errorreport.h"
#include "form1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zelmora"));
    QGuiApplication::setDesktopFileName(QStringLiteral("zelmora"));

    zelmora::Form1 form;
    QObject::connect(&form, &zelmora::Form1::conversionFailed, &form,
        [&form](int number, const QString &description, const QString &explanation) {
            zelmora::showErrorReport(&form, number, description, explanation);
        });
    form.show();
    return QApplication::exec();
}
