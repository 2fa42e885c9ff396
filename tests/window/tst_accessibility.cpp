// SPDX-License-Identifier: GPL-3.0-or-later
// The window as a screen reader meets it, through Qt's accessibility
// interfaces: names, roles, labels, the focus order and the text of the
// fields, and the error report as an alert. (The headless platform has no
// accessibility bridge, so what is checked is what a bridge would read.)

#include "activewindow.h"
#include "errorreport.h"
#include "errorreportwait.h"
#include "form1.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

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
    void resultIsAnnounced_data();
    void resultIsAnnounced();
    void nothingAnnouncedForAFailure();
    void emptyFieldFocusedBeforeItsCaret();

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
    reportFailuresOf(*m_form);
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
    // A description equal to the name is not said again (Orca drops it).
    QTest::addColumn<QString>("description");
    QTest::newRow("Label1") << "Label1" << QAccessible::StaticText << "Celsius"
                            << "";
    QTest::newRow("Label2") << "Label2" << QAccessible::StaticText << "Fahrenheit"
                            << "";
    QTest::newRow("txtC") << "txtC" << QAccessible::EditableText << "Celsius"
                          << "Celsius";
    QTest::newRow("txtF") << "txtF" << QAccessible::EditableText << "Fahrenheit"
                          << "Fahrenheit";
    QTest::newRow("cmdC2F") << "cmdC2F" << QAccessible::Button << "Convert Celsius to Fahrenheit"
                            << "Convert Celsius to Fahrenheit";
    QTest::newRow("cmdF2C") << "cmdF2C" << QAccessible::Button << "Convert Fahrenheit to Celsius"
                            << "Convert Fahrenheit to Celsius";
    // Named by its caption, for voice control; what it does is its description.
    QTest::newRow("Command3") << "Command3" << QAccessible::Button << "Quit"
                              << "Closes Zelmora";
}

void TestAccessibility::controls()
{
    QFETCH(QString, object);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QFETCH(QString, description);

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
    QCOMPARE(found->text(QAccessible::Description), description);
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
    QVERIFY(testing::answerErrorReport(
        [this] {
            QTest::mouseClick(
                m_form->findChild<QPushButton *>(QStringLiteral("cmdC2F")), Qt::LeftButton);
        },
        [&](QMessageBox &box) {
            QAccessibleInterface *alert = QAccessible::queryAccessibleInterface(&box);
            alertRole = alert->role();
            alertName = alert->text(QAccessible::Name);
            alertValue = alert->text(QAccessible::Value);
            for (int i = 0; i < alert->childCount(); ++i)
                alertTexts.append(alert->child(i)->text(QAccessible::Name));
        }));

    QCOMPARE(alertRole, QAccessible::AlertMessage);
    QCOMPARE(alertName, QStringLiteral("Zelmora"));
    QCOMPARE(alertValue, QStringLiteral("Error 13: Type mismatch"));
    // Read out in order, heading then sentence, each ending as a sentence.
    const qsizetype heading = alertTexts.indexOf(QStringLiteral("Error 13: Type mismatch."));
    const qsizetype sentence = alertTexts.indexOf(
        QStringLiteral("The Celsius field is empty. Type a number to convert."));
    QVERIFY2(heading >= 0 && sentence > heading, qPrintable(alertTexts.join(" | ")));
}

namespace {

// What the program tells assistive technology, as a screen reader's bridge
// receives it: a message announced, and for which control.
struct Announced {
    QObject *control;
    QString message;
};
QList<Announced> announcements;
// Every event, in order: its kind and its control.
QList<std::pair<QAccessible::Event, QObject *>> events;

// An announcement event where the toolkit has one; before that, a
// notification that appears inside the control.
void recordEvent(QAccessibleEvent *event)
{
    events.append({event->type(), event->object()});
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement) {
        announcements.append(
            {event->object(), static_cast<QAccessibleAnnouncementEvent *>(event)->message()});
    }
#else
    QAccessibleInterface *shown = event->accessibleInterface();
    if (event->type() == QAccessible::ObjectShow && shown != nullptr
        && shown->role() == QAccessible::Notification) {
        announcements.append({event->object()->parent(), shown->text(QAccessible::Name)});
    }
#endif
}

// Whether a screen reader's bridge is on; it comes on shortly after start.
// Where the run is meant to have one, its absence is a failure, not a skip.
bool accessibilityBridgeActive()
{
    static const bool active = QTest::qWaitFor([] { return QAccessible::isActive(); }, 3000);
    if (!active && qEnvironmentVariableIsSet("ZELMORA_EXPECT_ACCESSIBILITY"))
        qFatal("the accessibility bridge did not come on within 3 seconds");
    return active;
}

// Records what is sent while it lives, as a screen reader's bridge would
// receive it.
struct Recording {
    Recording()
    {
        announcements.clear();
        events.clear();
        QAccessible::installUpdateHandler(recordEvent);
    }
    ~Recording() { QAccessible::installUpdateHandler(nullptr); }
    Recording(const Recording &) = delete;
    Recording &operator=(const Recording &) = delete;
};

QStringList announcedFor(QObject *control)
{
    QStringList messages;
    for (const Announced &announced : std::as_const(announcements)) {
        if (announced.control == control)
            messages.append(announced.message);
    }
    return messages;
}

} // namespace

void TestAccessibility::resultIsAnnounced_data()
{
    QTest::addColumn<QString>("arrow");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("announced");
    // clang-format off
    QTest::newRow("> by Space")    << "cmdC2F" << Qt::Key_Space   << "37"  << "Fahrenheit: 98.6";
    QTest::newRow("< by Space")    << "cmdF2C" << Qt::Key_Space   << "212" << "Celsius: 100";
    QTest::newRow("> by a click")  << "cmdC2F" << Qt::Key_unknown << "-40" << "Fahrenheit: -40";
    QTest::newRow("< by a click")  << "cmdF2C" << Qt::Key_unknown << "0"   << "Celsius: -17.7777777777778";
    // clang-format on
}

// The result is told while the focus stays on the arrow; pressed twice, it is
// told twice. The events reach a screen reader only through an active bridge;
// where there is none, what stays on the arrow is still checked.
void TestAccessibility::resultIsAnnounced()
{
    QFETCH(QString, arrow);
    QFETCH(Qt::Key, key);
    QFETCH(QString, source);
    QFETCH(QString, announced);

    const bool bridgeActive = accessibilityBridgeActive();
    auto *button = m_form->findChild<QPushButton *>(arrow);
    m_form->findChild<QLineEdit *>(arrow == "cmdC2F" ? "txtC" : "txtF")->setText(source);
    {
        const Recording recording;
        for (int press = 0; press < 2; ++press) {
            if (key == Qt::Key_unknown) {
                QTest::mouseClick(button, Qt::LeftButton);
            } else {
                button->setFocus(Qt::TabFocusReason);
                QTest::keyClick(button, key);
            }
        }
    }
    QCOMPARE(QApplication::focusWidget(), button);
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0) && defined(Q_OS_WIN)
    QSKIP("told past the toolkit, as UI Automation's own event: the client in tests/windows/ "
          "checks it");
#endif
    if (bridgeActive)
        QCOMPARE(announcedFor(button), QStringList({announced, announced}));
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0) && !defined(Q_OS_WIN)
    // The notification is there to be read while the focus stays, and gone
    // when it moves on, so that it is not read later as news.
    auto *notice = button->findChild<QWidget *>(QStringLiteral("resultNotice"));
    QVERIFY(notice);
    QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(notice);
    QCOMPARE(spoken->role(), QAccessible::Notification);
    QCOMPARE(spoken->text(QAccessible::Name), announced);
    QVERIFY(notice->isVisible());
    QVERIFY(notice->size().isEmpty());
    QTest::keyClick(button, Qt::Key_Tab);
    QVERIFY(!notice->isVisible());
#endif
    if (!bridgeActive)
        QSKIP("no accessibility bridge on this platform: the events are checked by "
              "tst_accessibility_atspi");
}

void TestAccessibility::nothingAnnouncedForAFailure()
{
    if (!accessibilityBridgeActive())
        QSKIP("no accessibility bridge on this platform");
    auto *button = m_form->findChild<QPushButton *>(QStringLiteral("cmdC2F"));
    m_form->findChild<QLineEdit *>(QStringLiteral("txtC"))->setText(QStringLiteral("abc"));
    {
        const Recording recording;
        QVERIFY(testing::answerErrorReport([&] { QTest::mouseClick(button, Qt::LeftButton); }));
    }
    QCOMPARE(announcedFor(button), QStringList());
}

// Tab into the empty Fahrenheit field, the first time: the focus reaches a
// screen reader before any move of its caret, which Orca would otherwise take
// for the focus, and say nothing.
void TestAccessibility::emptyFieldFocusedBeforeItsCaret()
{
    if (!accessibilityBridgeActive())
        QSKIP("no accessibility bridge on this platform");
    auto *txtF = m_form->findChild<QLineEdit *>(QStringLiteral("txtF"));
    QVERIFY(txtF->text().isEmpty());
    {
        const Recording recording;
        QTest::keyClick(m_form->findChild<QLineEdit *>(QStringLiteral("txtC")), Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget(), txtF);
    QList<QAccessible::Event> forField;
    for (const auto &[type, object] : std::as_const(events)) {
        if (object == txtF)
            forField.append(type);
    }
    const qsizetype focus = forField.indexOf(QAccessible::Focus);
    QVERIFY(focus >= 0);
    QVERIFY(!forField.first(focus).contains(QAccessible::TextCaretMoved));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
