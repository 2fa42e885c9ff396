// SPDX-License-Identifier: GPL-3.0-or-later
#include "errorreport.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>

namespace zelmora {

std::unique_ptr<QMessageBox> createErrorReport(
    QWidget *window, int number, const QString &description, const QString &explanation)
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::Warning,
        window != nullptr ? window->windowTitle() : QString(),
        QCoreApplication::translate("zelmora::ErrorReport", "Error %1: %2",
            "%1: the error number; %2: its description, such as Type mismatch")
            .arg(number)
            .arg(description),
        QMessageBox::Ok, window);
    box->setObjectName(QStringLiteral("errorReport"));
    box->setTextFormat(Qt::PlainText);
    box->setInformativeText(explanation);
    // The sentence quotes what the user typed: show it as typed, never as markup.
    if (auto *informative = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel")))
        informative->setTextFormat(Qt::PlainText);
    box->setWindowModality(Qt::WindowModal);
    return box;
}

void showErrorReport(
    QWidget *window, int number, const QString &description, const QString &explanation)
{
    createErrorReport(window, number, description, explanation)->exec();
}

} // namespace zelmora
