// SPDX-License-Identifier: GPL-3.0-or-later
#include "../common/watchednew.h"
#include "activewindow.h"
#include "errorreport.h"
#include "errorreportwait.h"
#include "failureexplanation.h"
#include "form1.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace zelmora;

class TestErrorReport : public QObject {
    Q_OBJECT

private slots:
    void reportShowsNumberDescriptionAndSentence();
    void reportShowsTypedTextAsText();
    void headingIsSpokenAsASentence();
    void windowOwnsTheReport();
    void programGoesOnAfterTheReport();
    void outOfMemoryIsReported();
};

void TestErrorReport::reportShowsNumberDescriptionAndSentence()
{
    Form1 form;
    QMessageBox *box = createErrorReport(
        form, 13, QStringLiteral("Type mismatch"), QStringLiteral("The Celsius field is empty."));
    QCOMPARE(box->windowTitle(), QStringLiteral("Zelmora"));
    QCOMPARE(box->text(), QStringLiteral("Error 13: Type mismatch"));
    QCOMPARE(box->informativeText(), QStringLiteral("The Celsius field is empty."));
    QCOMPARE(box->icon(), QMessageBox::Warning);
    QCOMPARE(box->windowModality(), Qt::WindowModal);
    QCOMPARE(box->parentWidget(), &form);
}

// The labels are found by what they show: if a later toolkit showed the
// sentence some other way, this fails rather than the markup going unnoticed.
void TestErrorReport::reportShowsTypedTextAsText()
{
    Form1 form;
    const QString sentence = QStringLiteral("The Celsius field holds <b>1</b>.");
    QMessageBox *box = createErrorReport(form, 13, QStringLiteral("Type mismatch"), sentence);
    QLabel *informative = labelShowing(*box, sentence);
    QVERIFY(informative);
    QCOMPARE(informative->textFormat(), Qt::PlainText);
    QLabel *heading = labelShowing(*box, box->text());
    QVERIFY(heading);
    QCOMPARE(heading->textFormat(), Qt::PlainText);
}

// On screen the heading has no full stop; spoken, it ends as a sentence, so
// that the explanation after it is heard as a sentence of its own.
void TestErrorReport::headingIsSpokenAsASentence()
{
    Form1 form;
    QMessageBox *box = createErrorReport(form, 6, QStringLiteral("Overflow"),
        QStringLiteral("The Celsius field holds a number beyond the range."));
    QLabel *heading = labelShowing(*box, QStringLiteral("Error 6: Overflow"));
    QVERIFY(heading);
    QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(heading);
    QVERIFY(spoken);
    QCOMPARE(spoken->text(QAccessible::Name), QStringLiteral("Error 6: Overflow."));
    QAccessibleInterface *sentence = QAccessible::queryAccessibleInterface(
        labelShowing(*box, QStringLiteral("The Celsius field holds a number beyond the range.")));
    QVERIFY(sentence);
    QCOMPARE(sentence->text(QAccessible::Name),
        QStringLiteral("The Celsius field holds a number beyond the range."));
}

// One owner: the window. A report still open when the window goes is deleted
// with it, once (AddressSanitizer sees a second delete); one dismissed is gone.
void TestErrorReport::windowOwnsTheReport()
{
    auto form = std::make_unique<Form1>();
    const QPointer<QMessageBox> open
        = createErrorReport(*form, 13, QStringLiteral("Type mismatch"), QStringLiteral("x"));
    form.reset();
    QVERIFY(open.isNull());

    Form1 window;
    QVERIFY(testing::showActive(&window));
    QPointer<QMessageBox> shown;
    QVERIFY(testing::answerErrorReport(
        [&] { showErrorReport(window, 13, QStringLiteral("Type mismatch"), QStringLiteral("y")); },
        [&](QMessageBox &box) { shown = &box; }));
    QVERIFY(shown.isNull());
    QVERIFY(window.findChildren<QMessageBox *>().isEmpty());
}

// The whole road of a failure, with the real modal box: shown, dismissed, and
// the window still there with the user's text.
void TestErrorReport::programGoesOnAfterTheReport()
{
    Form1 form;
    reportFailuresOf(form);
    QVERIFY(testing::showActive(&form));
    auto *txtC = form.findChild<QLineEdit *>(QStringLiteral("txtC"));
    auto *txtF = form.findChild<QLineEdit *>(QStringLiteral("txtF"));
    txtC->setText(QStringLiteral("abc"));
    txtF->setText(QStringLiteral("212"));

    QString shownText;
    QString shownInformative;
    QVERIFY(testing::answerErrorReport(
        [&] {
            QTest::mouseClick(
                form.findChild<QPushButton *>(QStringLiteral("cmdC2F")), Qt::LeftButton);
        },
        [&](QMessageBox &box) {
            shownText = box.text();
            shownInformative = box.informativeText();
        }));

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

// Memory that runs out in a conversion is reported, and the program goes on.
// Here it runs out where the conversion asks for the most: the reading's
// diagnosis holds a copy of the text, which is as long as a field takes;
// while the arrow is pressed, this binary's operator new refuses a block of
// 64 KiB or more.
void TestErrorReport::outOfMemoryIsReported()
{
    Form1 form;
    testing::AllocationWatch refusingLargeBlocks {.failingFrom = 65536};
    // Connected first, so that the report is made with memory to spare.
    connect(&form, &Form1::conversionFailed, [] { testing::allocationWatch = nullptr; });
    reportFailuresOf(form);
    QVERIFY(testing::showActive(&form));
    auto *txtC = form.findChild<QLineEdit *>(QStringLiteral("txtC"));
    auto *txtF = form.findChild<QLineEdit *>(QStringLiteral("txtF"));
    txtC->setText(QString(txtC->maxLength(), u'x'));
    txtF->setText(QStringLiteral("212"));

    QString shownText;
    QString shownInformative;
    QVERIFY(testing::answerErrorReport(
        [&] {
            testing::allocationWatch = &refusingLargeBlocks;
            QTest::mouseClick(
                form.findChild<QPushButton *>(QStringLiteral("cmdC2F")), Qt::LeftButton);
            testing::allocationWatch = nullptr;
        },
        [&](QMessageBox &box) {
            shownText = box.text();
            shownInformative = box.informativeText();
        }));

    QCOMPARE(shownText, QStringLiteral("Error 51: Internal error"));
    QCOMPARE(shownInformative, explainOutOfMemory());
    QCOMPARE(txtF->text(), QStringLiteral("212"));
    QCOMPARE(form.focusWidget(), txtC);
}

QTEST_MAIN(TestErrorReport)
#include "tst_errorreport.moc"
