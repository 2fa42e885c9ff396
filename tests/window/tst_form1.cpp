// SPDX-License-Identifier: GPL-3.0-or-later
#include "activewindow.h"
#include "expectedplaces.h"
#include "form1.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

using zelmora::Form1;

// Each test slot gets a freshly built Form1 from init(), shown and made active, and cleanup()
// destroys it, so no text, focus or extra child left by one test reaches the next.
class TestForm1 : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void window();
    void controls_data();
    void controls();
    void controlsDoNotOverlap();
    void captionsFit();
    void startsInCelsiusWithEmptyFields();
    void tabOrder();
    void enterAndEscapeDoNothing_data();
    void enterAndEscapeDoNothing();
    void quitEndsTheProgram();
    void closingTheWindowEndsTheProgram();

private:
    // Searches all descendants of the form by object name, not only its direct children, and
    // returns null when no widget has that name or when the one found is not a T.
    template<typename T = QWidget> T *control(const char *name) const
    {
        return m_form->findChild<T *>(QLatin1String(name));
    }
    // Runs the application's event loop as main() does, with `action` queued
    // first; returns exec()'s exit code, or -1 if the loop did not end.
    int runEventLoopAfter(const std::function<void()> &action);

    // Owned here; resetting it in cleanup() deletes the window along with every control and any
    // line edit a test parented to it.
    std::unique_ptr<Form1> m_form;
};

void TestForm1::init()
{
    m_form = std::make_unique<Form1>();
    // The focus and key tests below read QApplication::focusWidget(), which only answers for the
    // active window; QVERIFY ends the test if showActive reports failure.
    QVERIFY(zelmora::testing::showActive(m_form.get()));
}

void TestForm1::cleanup()
{
    m_form.reset();
}

int TestForm1::runEventLoopAfter(const std::function<void()> &action)
{
    constexpr int notEnded = -1;
    // Queued with a zero delay, the action runs only once exec() below has started, so a quit it
    // causes reaches a running loop; with m_form as context it is dropped if the form is already
    // gone.
    QTimer::singleShot(0, m_form.get(), action);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // notEnded is a constant expression, so the lambda uses it without capturing anything; the
    // watchdog's -1 cannot be mistaken for a normal exit code of 0.
    connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(notEnded); });
    watchdog.start(5000);
    // Returns whatever code was passed to exit() or quit(); the watchdog is destroyed on return,
    // so it cannot fire during a later test.
    return QCoreApplication::exec();
}

void TestForm1::window()
{
    QCOMPARE(m_form->objectName(), QStringLiteral("Form1"));
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Zelmora"));
    // The form must open at exactly 270 by 139 pixels.
    QCOMPARE(m_form->size(), QSize(270, 139));
    // Fixed size: nothing to resize, so nothing can move.
    QCOMPARE(m_form->minimumSize(), QSize(270, 139));
    QCOMPARE(m_form->maximumSize(), QSize(270, 139));
    // ...and no maximize button that would do nothing; minimize and close stay.
    const Qt::WindowFlags flags = m_form->windowFlags();
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    // Seven direct children, one for each row of controls_data(), so no unlisted widget sits on
    // the window.
    QCOMPARE(m_form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).size(), 7);
}

void TestForm1::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<double>("pointSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<Qt::FocusPolicy>("focusPolicy");

    // clang-format off
    QTest::newRow("Label1")   << "Label1"   << "QLabel"      << "Celsius"    << 12.0  << true  << Qt::NoFocus;
    QTest::newRow("Label2")   << "Label2"   << "QLabel"      << "Fahrenheit" << 12.0  << true  << Qt::NoFocus;
    // Empty captions for the line edits mean both fields must start with no text.
    QTest::newRow("txtC")     << "txtC"     << "QLineEdit"   << ""           << 12.0  << false << Qt::StrongFocus;
    QTest::newRow("txtF")     << "txtF"     << "QLineEdit"   << ""           << 12.0  << false << Qt::StrongFocus;
    QTest::newRow("cmdC2F")   << "cmdC2F"   << "QPushButton" << ">"          << 9.75  << true  << Qt::StrongFocus;
    QTest::newRow("cmdF2C")   << "cmdF2C"   << "QPushButton" << "<"          << 9.75  << true  << Qt::StrongFocus;
    QTest::newRow("Command3") << "Command3" << "QPushButton" << "Quit"       << 12.0  << false << Qt::StrongFocus;
    // clang-format on
}

void TestForm1::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, caption);
    QFETCH(double, pointSize);
    QFETCH(bool, bold);
    QFETCH(Qt::FocusPolicy, focusPolicy);

    // control() takes a C string, so the row's name is converted to Latin-1 for the lookup.
    QWidget *widget = control(name.toLatin1().constData());
    QVERIFY(widget);
    QCOMPARE(widget->metaObject()->className(), className);
    QCOMPARE(widget->geometry(), zelmora::testing::expectedPlaceOf(name.toStdString()));
    QCOMPARE(widget->focusPolicy(), focusPolicy);

    QString text;
    if (auto *label = qobject_cast<QLabel *>(widget))
        text = label->text();
    else if (auto *field = qobject_cast<QLineEdit *>(widget))
        text = field->text();
    else if (auto *button = qobject_cast<QPushButton *>(widget)) {
        text = button->text();
        // Neither default nor autoDefault, so Enter in a field clicks no button;
        // enterAndEscapeDoNothing() checks this from the keyboard.
        QVERIFY(!button->isDefault());
        QVERIFY(!button->autoDefault());
        QVERIFY2(button->shortcut().isEmpty(), "no access keys");
    }
    QCOMPARE(text, caption);

    const QFont font = widget->font();
    QCOMPARE(font.family(), zelmora::form1FontFamily());
    QCOMPARE(font.pointSizeF(), pointSize);
    QCOMPARE(font.weight(), bold ? QFont::Bold : QFont::Normal);
    QVERIFY(!font.italic() && !font.underline() && !font.strikeOut());
    // Where the face is missing, a sans serif substitute of its proportions
    // stands in, never whatever the system picks first.
    const QString resolved = QFontInfo(font).family();
    // The face actually drawn must be the requested name itself or one of the toolkit's
    // substitutes registered for it; the message shows the family that was resolved.
    QVERIFY2(
        QFont::substitutes(QStringLiteral("MS Sans Serif")).contains(resolved, Qt::CaseInsensitive)
            || resolved == QStringLiteral("MS Sans Serif"),
        qPrintable(resolved));
    // The face is asked for by a name that is installed: the face drawn is
    // the face asked for, and the one the toolkit itself would have settled on
    // for "MS Sans Serif" at this size and weight.
    QCOMPARE(resolved, font.family());
    QFont asked(QStringLiteral("MS Sans Serif"));
    asked.setStyleHint(QFont::SansSerif);
    asked.setPointSizeF(pointSize);
    asked.setWeight(font.weight());
    // A font asked for by the plain name, with the same size and weight, must resolve to the same
    // family and style as the control's font.
    QCOMPARE(QFontInfo(asked).family(), resolved);
    QCOMPARE(QFontInfo(asked).styleName(), QFontInfo(font).styleName());
}

void TestForm1::controlsDoNotOverlap()
{
    const QList<QWidget *> children = m_form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (qsizetype i = 0; i < children.size(); ++i) {
        // Each control must lie wholly inside the form, and each pair is compared once: seven
        // children give 21 pairs.
        QVERIFY(m_form->rect().contains(children[i]->geometry()));
        for (qsizetype j = i + 1; j < children.size(); ++j) {
            QVERIFY2(!children[i]->geometry().intersects(children[j]->geometry()),
                qPrintable(children[i]->objectName() + " overlaps " + children[j]->objectName()));
        }
    }
}

void TestForm1::captionsFit()
{
    for (QLabel *label : m_form->findChildren<QLabel *>()) {
        // A label's text must fit within its contents rectangle, both in width and in line height.
        QVERIFY2(
            label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width(),
            qPrintable(label->objectName()));
        QVERIFY(label->fontMetrics().height() <= label->contentsRect().height());
    }
    for (QPushButton *button : m_form->findChildren<QPushButton *>()) {
        // Buttons use a strict comparison, so the caption can never fill the whole button width.
        QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) < button->width(),
            qPrintable(button->objectName()));
    }
    for (QLineEdit *field : m_form->findChildren<QLineEdit *>()) {
        // A field must leave at least 4 pixels of height beyond the font's line height.
        QVERIFY2(
            field->fontMetrics().height() <= field->height() - 4, qPrintable(field->objectName()));
    }
}

void TestForm1::startsInCelsiusWithEmptyFields()
{
    // Focus begins in the Celsius field.
    QCOMPARE(QApplication::focusWidget(), control("txtC"));
    QVERIFY(control<QLineEdit>("txtC")->text().isEmpty());
    QVERIFY(control<QLineEdit>("txtF")->text().isEmpty());
}

void TestForm1::tabOrder()
{
    // Five Tab presses run once around the cycle and end back at txtC; the backward list reverses
    // it.
    const QStringList forward {"txtF", "cmdC2F", "cmdF2C", "Command3", "txtC"};
    for (const QString &expected : forward) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), expected);
    }
    const QStringList backward {"Command3", "cmdF2C", "cmdC2F", "txtF", "txtC"};
    for (const QString &expected : backward) {
        // Shift+Tab arrives as Key_Backtab, so both the key and the modifier are sent.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), expected);
    }
}

void TestForm1::enterAndEscapeDoNothing_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("key");
    // clang-format off
    QTest::newRow("Enter in Celsius")        << "txtC" << int(Qt::Key_Return);
    // Return and keypad Enter are separate keys, and both are checked in the Celsius field.
    QTest::newRow("keypad Enter in Celsius") << "txtC" << int(Qt::Key_Enter);
    QTest::newRow("Enter in Fahrenheit")     << "txtF" << int(Qt::Key_Return);
    QTest::newRow("Esc in Celsius")          << "txtC" << int(Qt::Key_Escape);
    QTest::newRow("Esc in Fahrenheit")       << "txtF" << int(Qt::Key_Escape);
    // clang-format on
}

void TestForm1::enterAndEscapeDoNothing()
{
    QFETCH(QString, field);
    QFETCH(int, key);
    // QSignalSpy is a QObject and cannot be copied into a list, so each spy is held through a
    // shared_ptr.
    QList<std::shared_ptr<QSignalSpy>> clicks;
    for (QPushButton *button : m_form->findChildren<QPushButton *>())
        clicks.append(std::make_shared<QSignalSpy>(button, &QPushButton::clicked));

    auto *source = control<QLineEdit>(field.toLatin1().constData());
    source->setFocus();
    QTest::keyClicks(source, QStringLiteral("37"));
    QTest::keyClick(source, Qt::Key(key));
    // Lets any queued click, close or text change take effect before the checks.
    QCoreApplication::processEvents();

    for (const auto &spy : clicks)
        QCOMPARE(spy->count(), 0);
    QVERIFY(m_form->isVisible());
    // Together the two fields read "37" only if the typed field kept its text and the other stayed
    // empty: Escape cleared nothing and Enter converted nothing.
    QCOMPARE(control<QLineEdit>("txtC")->text() + control<QLineEdit>("txtF")->text(), "37");
}

void TestForm1::quitEndsTheProgram()
{
    control<QLineEdit>("txtC")->setText(QStringLiteral("37"));
    const int exitCode
        = runEventLoopAfter([this] { QTest::mouseClick(control("Command3"), Qt::LeftButton); });
    QCOMPARE(exitCode, 0);
    // A value is typed into Celsius first, so an empty Fahrenheit field shows that Quit ran no
    // conversion.
    QVERIFY2(control<QLineEdit>("txtF")->text().isEmpty(), "Quit converts nothing");
}

void TestForm1::closingTheWindowEndsTheProgram()
{
    // An exit code of 0 rather than the watchdog's -1 shows that closing the window ended the
    // event loop.
    const int exitCode = runEventLoopAfter([this] { m_form->close(); });
    QCOMPARE(exitCode, 0);
}

// Creates the QApplication that runEventLoopAfter() runs, and calls init() and cleanup() around
// each test slot.
QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
