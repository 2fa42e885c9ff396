// SPDX-License-Identifier: GPL-3.0-or-later
// The window as a screen reader meets it, through Qt's accessibility
// interfaces: names, roles, labels, the focus order and the text of the
// fields, and the error report as an alert. (The headless platform has no
// accessibility bridge, so what is checked is what a bridge would read.)

#include "activewindow.h"
#include "errorreport.h"
#include "form1.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace zelmora;

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void controls_data();
    void controls();
    void fieldsAreLabelled();
    void focusOrder();
    void fieldTextIsReadable();
    void errorReportIsAnAlert();

private:
    [[nodiscard]] QAccessibleInterface *accessibleOf(const QString &name) const
    {
        return QAccessible::queryAccessibleInterface(m_form->findChild<QWidget *>(name));
    }

    std::unique_ptr<Form1> m_form;
};

void TestAccessibility::init()
{
    m_form = std::make_unique<Form1>();
    m_form->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    QObject::connect(m_form.get(), &Form1::conversionFailed, m_form.get(),
        [this](int number, const QString &description, const QString &explanation) {
            showErrorReport(m_form.get(), number, description, explanation);
        });
    QVERIFY(testing::showActive(m_form.get()));
}

void TestAccessibility::cleanup()
{
    m_form.reset();
}

void TestAccessibility::controls_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::newRow("Label1") << "Label1" << QAccessible::StaticText << "Celsius";
    QTest::newRow("Label2") << "Label2" << QAccessible::StaticText << "Fahrenheit";
    QTest::newRow("txtC") << "txtC" << QAccessible::EditableText << "Celsius";
    QTest::newRow("txtF") << "txtF" << QAccessible::EditableText << "Fahrenheit";
    QTest::newRow("cmdC2F") << "cmdC2F" << QAccessible::Button << "Convert Celsius to Fahrenheit";
    QTest::newRow("cmdF2C") << "cmdF2C" << QAccessible::Button << "Convert Fahrenheit to Celsius";
    QTest::newRow("Command3") << "Command3" << QAccessible::Button << "Quit";
}

void TestAccessibility::controls()
{
    QFETCH(QString, object);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);

    // Found by walking down from the window, as a screen reader does.
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(m_form.get());
    QVERIFY(window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Zelmora"));
    QCOMPARE(window->childCount(), 7);
    QAccessibleInterface *found = nullptr;
    for (int i = 0; i < window->childCount(); ++i) {
        if (window->child(i)->object()->objectName() == object)
            found = window->child(i);
    }
    QVERIFY(found);
    QCOMPARE(found->role(), role);
    QCOMPARE(found->text(QAccessible::Name), name);
    QVERIFY(!found->state().invisible);
    QCOMPARE(found->parent()->object(), m_form.get());
}

void TestAccessibility::fieldsAreLabelled()
{
    for (const auto &[field, label] :
        {std::pair {"txtC", "Label1"}, std::pair {"txtF", "Label2"}}) {
        const auto relations = accessibleOf(field)->relations(QAccessible::Label);
        QCOMPARE(relations.size(), 1);
        QCOMPARE(relations.front().first->object()->objectName(), QString::fromLatin1(label));
    }
}

void TestAccessibility::focusOrder()
{
    const QStringList spoken {"Fahrenheit", "Convert Celsius to Fahrenheit",
        "Convert Fahrenheit to Celsius", "Quit", "Celsius"};
    QVERIFY(accessibleOf("txtC")->state().focused);
    for (const QString &name : spoken) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QAccessibleInterface *focused
            = QAccessible::queryAccessibleInterface(QApplication::focusWidget());
        QCOMPARE(focused->text(QAccessible::Name), name);
        QVERIFY(focused->state().focused);
    }
}

void TestAccessibility::fieldTextIsReadable()
{
    QTest::keyClicks(m_form->findChild<QLineEdit *>(QStringLiteral("txtC")), "36.6");
    QTest::mouseClick(m_form->findChild<QPushButton *>(QStringLiteral("cmdC2F")), Qt::LeftButton);
    for (const auto &[field, text] : {std::pair {"txtC", "36.6"}, std::pair {"txtF", "97.88"}}) {
        QAccessibleTextInterface *reader = accessibleOf(field)->textInterface();
        QVERIFY(reader);
        QCOMPARE(reader->text(0, reader->characterCount()), QString::fromLatin1(text));
    }
}

void TestAccessibility::errorReportIsAnAlert()
{
    QAccessible::Role alertRole = QAccessible::NoRole;
    QString alertName;
    QString alertValue;
    QStringList alertTexts;
    QTimer closer;
    connect(&closer, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        QAccessibleInterface *alert = QAccessible::queryAccessibleInterface(box);
        alertRole = alert->role();
        alertName = alert->text(QAccessible::Name);
        alertValue = alert->text(QAccessible::Value);
        for (int i = 0; i < alert->childCount(); ++i)
            alertTexts.append(alert->child(i)->text(QAccessible::Name));
        box->accept();
    });
    closer.start(20);
    QTest::mouseClick(m_form->findChild<QPushButton *>(QStringLiteral("cmdC2F")), Qt::LeftButton);
    closer.stop();

    QCOMPARE(alertRole, QAccessible::AlertMessage);
    QCOMPARE(alertName, QStringLiteral("Zelmora"));
    QCOMPARE(alertValue, QStringLiteral("Error 13: Type mismatch"));
    QVERIFY2(alertTexts.contains(
                 QStringLiteral("The Celsius field is empty. Type a number to convert.")),
        qPrintable(alertTexts.join(" | ")));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
