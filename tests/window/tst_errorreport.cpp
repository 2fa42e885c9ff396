// SPDX-License-Identifier: GPL-3.0-or-later
#include "activewindow.h"
#include "errorreport.h"
#include "form1.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace zelmora;

class TestErrorReport : public QObject {
    Q_OBJECT

private slots:
    void reportShowsNumberDescriptionAndSentence();
    void reportShowsTypedTextAsText();
    void programGoesOnAfterTheReport();
};

void TestErrorReport::reportShowsNumberDescriptionAndSentence()
{
    Form1 form;
    const auto box = createErrorReport(
        &form, 13, QStringLiteral("Type mismatch"), QStringLiteral("The Celsius field is empty."));
    QCOMPARE(box->windowTitle(), QStringLiteral("Zelmora"));
    QCOMPARE(box->text(), QStringLiteral("Error 13: Type mismatch"));
    QCOMPARE(box->informativeText(), QStringLiteral("The Celsius field is empty."));
    QCOMPARE(box->icon(), QMessageBox::Warning);
    QCOMPARE(box->windowModality(), Qt::WindowModal);
    QCOMPARE(box->parentWidget(), &form);
}

void TestErrorReport::reportShowsTypedTextAsText()
{
    const auto box = createErrorReport(nullptr, 13, QStringLiteral("Type mismatch"),
        QStringLiteral("The Celsius field holds <b>1</b>."));
    auto *informative = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel"));
    QVERIFY(informative);
    QCOMPARE(informative->textFormat(), Qt::PlainText);
}

// The whole road of a failure, with the real modal box: shown, dismissed, and
// the window still there with the user's text.
void TestErrorReport::programGoesOnAfterTheReport()
{
    Form1 form;
    QObject::connect(&form, &Form1::conversionFailed, &form,
        [&form](int number, const QString &description, const QString &explanation) {
            showErrorReport(&form, number, description, explanation);
        });
    QVERIFY(testing::showActive(&form));
    auto *txtC = form.findChild<QLineEdit *>(QStringLiteral("txtC"));
    auto *txtF = form.findChild<QLineEdit *>(QStringLiteral("txtF"));
    txtC->setText(QStringLiteral("abc"));
    txtF->setText(QStringLiteral("212"));

    QString shownText;
    QString shownInformative;
    QTimer closer;
    connect(&closer, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            shownText = box->text();
            shownInformative = box->informativeText();
            QTest::keyClick(box, Qt::Key_Return);
        }
    });
    closer.start(20);
    QTest::mouseClick(form.findChild<QPushButton *>(QStringLiteral("cmdC2F")), Qt::LeftButton);
    closer.stop();

    QCOMPARE(shownText, QStringLiteral("Error 13: Type mismatch"));
    QVERIFY2(shownInformative.contains(QStringLiteral("\u201C\u2068"
                                                      "abc"
                                                      "\u2069\u201D")),
        qPrintable(shownInformative));
    QVERIFY(form.isVisible());
    QCOMPARE(txtF->text(), QStringLiteral("212"));
    QCOMPARE(form.focusWidget(), txtC);
    QCOMPARE(txtC->selectedText(), QStringLiteral("abc"));
}

QTEST_MAIN(TestErrorReport)
#include "tst_errorreport.moc"
