// SPDX-License-Identifier: GPL-3.0-or-later
#include "errorreport.h"

#include "form1.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>

namespace zelmora {

QLabel *labelShowing(const QMessageBox &box, const QString &text)
{
    for (QLabel *label : box.findChildren<QLabel *>()) {
        if (label->text() == text)
            return label;
    }
    return nullptr;
}

QMessageBox *createErrorReport(
    QWidget &window, int number, const QString &description, const QString &explanation)
{
    const QString title = QCoreApplication::translate("zelmora::ErrorReport", "Error %1: %2",
        "%1: the error number; %2: its description, such as Type mismatch")
                              .arg(number)
                              .arg(description);
    auto *box = new QMessageBox(
        QMessageBox::Warning, window.windowTitle(), title, QMessageBox::Ok, &window);
    box->setObjectName(QStringLiteral("errorReport"));
    box->setTextFormat(Qt::PlainText);
    box->setInformativeText(explanation);
    // The sentence quotes what the user typed: show it as typed, never as markup.
    if (QLabel *sentence = labelShowing(*box, explanation))
        sentence->setTextFormat(Qt::PlainText);
    // A speech synthesizer runs the title on into the sentence unless it ends
    // like one; on screen it stays a heading, without a full stop.
    if (QLabel *heading = labelShowing(*box, title)) {
        const QString spoken = QCoreApplication::translate("zelmora::ErrorReport", "%1.",
            "the report's heading (\"Error 13: Type mismatch\") as a screen reader says it: "
            "ended as a sentence, so that it is not run on into the sentence after it");
        heading->setAccessibleName(spoken.arg(title));
    }
    box->setWindowModality(Qt::WindowModal);
    return box;
}

void showErrorReport(
    QWidget &window, int number, const QString &description, const QString &explanation)
{
    QMessageBox *box = createErrorReport(window, number, description, explanation);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->exec();
}

void reportFailuresOf(Form1 &form)
{
    QObject::connect(&form, &Form1::conversionFailed, &form,
        [&form](int number, const QString &description, const QString &explanation) {
            showErrorReport(form, number, description, explanation);
        });
}

} // namespace zelmora
