// SPDX-License-Identifier: GPL-3.0-or-later
#include "../common/knownanswers.h"
#include "activewindow.h"
#include "form1.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <string>

using zelmora::Form1;

// The two arrows driven through the window, as a user drives them.
class TestCommands : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void converts_data();
    void converts();
    void byKeyboard();
    void shownValueIsNotWhatIsRead();
    void pressingTwiceWritesTheSameText();
    void commaLocale();
    void failures_data();
    void failures();
    void undoBringsBackWhatWasWritten_data();
    void undoBringsBackWhatWasWritten();
    void sourceKeepsItsOwnUndo();

private:
    [[nodiscard]] QLineEdit *field(const QString &name) const
    {
        return m_form->findChild<QLineEdit *>(name);
    }
    void press(const QString &arrow) const
    {
        QTest::mouseClick(m_form->findChild<QPushButton *>(arrow), Qt::LeftButton);
    }

    std::unique_ptr<Form1> m_form;
};

void TestCommands::init()
{
    m_form = std::make_unique<Form1>();
    m_form->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY(zelmora::testing::showActive(m_form.get()));
}

void TestCommands::cleanup()
{
    m_form.reset();
}

void TestCommands::converts_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("arrow");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("written");

    for (const zelmora::testing::KnownAnswer &known : zelmora::testing::knownAnswers) {
        QTest::newRow(known.name) << "en_US"
                                  << (known.from == zelmora::Scale::Celsius ? "cmdC2F" : "cmdF2C")
                                  << QString::fromStdU16String(std::u16string(known.reading))
                                  << QString::fromStdU16String(std::u16string(known.answer));
    }
    // clang-format off
    QTest::newRow("blanks around")              << "en_US" << "cmdC2F" << "  25  "              << "77";
    QTest::newRow("exponent form")              << "en_US" << "cmdC2F" << "1E+300"              << "1.8E+300";
    QTest::newRow("too small for a double")     << "en_US" << "cmdC2F" << "1E-400"              << "32";
    QTest::newRow("comma locale")               << "de_DE" << "cmdC2F" << "36,6"                << "97,88";
    // As an input method or a paste delivers them.
    QTest::newRow("ja_JP full-width")           << "ja_JP" << "cmdC2F" << "\uFF13\uFF17"        << "98.6";
    QTest::newRow("ja_JP full-width decimal")   << "ja_JP" << "cmdF2C" << "\uFF0D\uFF14\uFF10\uFF0E\uFF10" << "-40";
    QTest::newRow("zh_CN ideographic space")    << "zh_CN" << "cmdC2F" << "\u3000\uFF11\uFF10\uFF10\u3000" << "212";
    QTest::newRow("fa_IR Persian digits")       << "fa_IR" << "cmdC2F" << "\u06F3\u06F6\u066B\u06F6" << "97\u066B88";
    QTest::newRow("ar_EG Arabic-Indic digits")  << "ar_EG" << "cmdF2C" << "\u0669\u0668\u066B\u0666" << "37";
    QTest::newRow("hi_IN Devanagari digits")    << "hi_IN" << "cmdF2C" << "\u0968\u0967\u0968"  << "100";
    QTest::newRow("pasted with a zero-width space") << "en_US" << "cmdC2F" << "\u200B37\u200B"  << "98.6";
    QTest::newRow("pasted with a soft hyphen")  << "en_US" << "cmdC2F" << "1\u00AD000"          << "1832";
    // clang-format on
}

void TestCommands::converts()
{
    QFETCH(QString, locale);
    QFETCH(QString, arrow);
    QFETCH(QString, source);
    QFETCH(QString, written);

    m_form->setLocale(QLocale(locale));
    QLineEdit *from = field(arrow == "cmdC2F" ? "txtC" : "txtF");
    QLineEdit *to = field(arrow == "cmdC2F" ? "txtF" : "txtC");
    QSignalSpy failures(m_form.get(), &Form1::conversionFailed);
    from->setText(source);
    to->setText(QStringLiteral("old"));
    press(arrow);
    QCOMPARE(to->text(), written);
    QCOMPARE(from->text(), source);
    QCOMPARE(failures.count(), 0);
}

void TestCommands::byKeyboard()
{
    QTest::keyClicks(field("txtC"), QStringLiteral("37"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cmdC2F"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(field("txtF")->text(), QStringLiteral("98.6"));
}

void TestCommands::shownValueIsNotWhatIsRead()
{
    field("txtF")->setText(QStringLiteral("0"));
    press("cmdF2C");
    QCOMPARE(field("txtC")->text(), QStringLiteral("-17.7777777777778"));
    press("cmdC2F");
    // 0 would come back only if the shown digits were all there is.
    static const QRegularExpression tinyNegative(QStringLiteral("^-4\\.26\\d*E-14$"));
    QVERIFY2(
        tinyNegative.match(field("txtF")->text()).hasMatch(), qPrintable(field("txtF")->text()));
}

void TestCommands::pressingTwiceWritesTheSameText()
{
    field("txtC")->setText(QStringLiteral("36.6"));
    press("cmdC2F");
    const QString first = field("txtF")->text();
    press("cmdC2F");
    QCOMPARE(field("txtF")->text(), first);
    QCOMPARE(first, QStringLiteral("97.88"));
}

// Back and forth under a comma locale gives the reading back.
void TestCommands::commaLocale()
{
    m_form->setLocale(QLocale(QLocale::German, QLocale::Germany));
    field("txtC")->setText(QStringLiteral("36,6"));
    press("cmdC2F");
    QCOMPARE(field("txtF")->text(), QStringLiteral("97,88"));
    press("cmdF2C");
    QCOMPARE(field("txtC")->text(), QStringLiteral("36,6"));
}

void TestCommands::failures_data()
{
    QTest::addColumn<QString>("arrow");
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("explanation");

    // The user's text stands in quotes, isolated (FSI ... PDI) from the sentence.
    // clang-format off
    QTest::newRow("empty")                      << "cmdC2F" << ""        << 13 << "Type mismatch" << "The Celsius field is empty. Type a number to convert.";
    QTest::newRow("word")                       << "cmdF2C" << "abc"     << 13 << "Type mismatch" << "The Fahrenheit field holds \u201C\u2068" "abc\u2069\u201D, which is not a number.";
    QTest::newRow("infinity")                   << "cmdC2F" << "inf"     << 13 << "Type mismatch" << "The Celsius field holds \u201C\u2068inf\u2069\u201D, which is not a number.";
    QTest::newRow("mixed scripts")              << "cmdC2F" << "3\u0667"  << 13 << "Type mismatch" << "The Celsius field holds \u201C\u2068" "3\u0667\u2069\u201D, which is not a number.";
    QTest::newRow("overflow in the formula, C") << "cmdC2F" << "1E+308"  << 6  << "Overflow"      << "\u2068" "1E+308\u2069 \u00B0C cannot be converted to Fahrenheit: the result would be beyond the range of numbers this program can handle.";
    QTest::newRow("overflow in the formula, F") << "cmdF2C" << "-1E+308" << 6  << "Overflow"      << "\u2068-1E+308\u2069 \u00B0F cannot be converted to Celsius: the result would be beyond the range of numbers this program can handle.";
    QTest::newRow("overflow in the text")       << "cmdF2C" << "1E+309"  << 6  << "Overflow"      << "The Fahrenheit field holds \u201C\u2068" "1E+309\u2069\u201D, a number beyond the range this program can handle.";
    // clang-format on
}

void TestCommands::failures()
{
    QFETCH(QString, arrow);
    QFETCH(QString, source);
    QFETCH(int, number);
    QFETCH(QString, description);
    QFETCH(QString, explanation);

    const QString sourceName = arrow == "cmdC2F" ? "txtC" : "txtF";
    QLineEdit *from = field(sourceName);
    QLineEdit *to = field(arrow == "cmdC2F" ? "txtF" : "txtC");
    from->setText(source);
    to->setText(QStringLiteral("kept"));
    QSignalSpy failures(m_form.get(), &Form1::conversionFailed);

    press(arrow);

    QCOMPARE(failures.count(), 1);
    QCOMPARE(failures.at(0).at(0).toInt(), number);
    QCOMPARE(failures.at(0).at(1).toString(), description);
    QCOMPARE(failures.at(0).at(2).toString(), explanation);

    // The other field is untouched, and the user is back where they typed.
    QCOMPARE(to->text(), QStringLiteral("kept"));
    QCOMPARE(from->text(), source);
    QCOMPARE(QApplication::focusWidget(), from);
    QCOMPARE(from->selectedText(), source);

    // And the program goes on.
    QVERIFY(m_form->isVisible());
    from->setText(QStringLiteral("-40"));
    press(arrow);
    QCOMPARE(to->text(), QStringLiteral("-40"));
    QCOMPARE(failures.count(), 1);
}

void TestCommands::undoBringsBackWhatWasWritten_data()
{
    QTest::addColumn<QString>("arrow");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QKeySequence>("redo");

    // Every key the platform gives to Redo; on Linux desktops Ctrl+Shift+Z
    // and Ctrl+Y.
    // clang-format off
    for (const QKeySequence &redo : QKeySequence::keyBindings(QKeySequence::Redo)) {
        const QString keys = redo.toString();
        QTest::addRow("> over 100, redo by %s", qPrintable(keys))      << "cmdC2F" << "37"  << "100" << "98.6" << redo;
        QTest::addRow("< over 36.6, redo by %s", qPrintable(keys))     << "cmdF2C" << "212" << "36.6" << "100" << redo;
        QTest::addRow("> into an empty field, redo by %s", qPrintable(keys)) << "cmdC2F" << "0" << "" << "32" << redo;
    }
    // clang-format on
}

// Ctrl+Z in the field a conversion wrote gives back what the user had there;
// Redo writes the result again. The source field is untouched throughout.
void TestCommands::undoBringsBackWhatWasWritten()
{
    QFETCH(QString, arrow);
    QFETCH(QString, source);
    QFETCH(QString, before);
    QFETCH(QString, written);
    QFETCH(QKeySequence, redo);

    QLineEdit *from = field(arrow == "cmdC2F" ? "txtC" : "txtF");
    QLineEdit *to = field(arrow == "cmdC2F" ? "txtF" : "txtC");
    from->setText(source);
    to->setFocus();
    QTest::keyClicks(to, before); // typed, as a user would
    press(arrow);
    QCOMPARE(to->text(), written);

    to->setFocus();
    QTest::keySequence(to, QKeySequence(Qt::CTRL | Qt::Key_Z));
    QCOMPARE(to->text(), before);
    QTest::keySequence(to, redo);
    QCOMPARE(to->text(), written);
    QCOMPARE(from->text(), source);
}

// The source field's own history is its own: undoing there takes back what
// the user typed there, not the conversion.
void TestCommands::sourceKeepsItsOwnUndo()
{
    QLineEdit *txtC = field("txtC");
    QTest::keyClicks(txtC, QStringLiteral("37"));
    field("txtF")->setText(QStringLiteral("50"));
    press("cmdC2F");
    QCOMPARE(field("txtF")->text(), QStringLiteral("98.6"));
    txtC->setFocus();
    QTest::keySequence(txtC, QKeySequence(Qt::CTRL | Qt::Key_Z));
    QCOMPARE(txtC->text(), QString());
    QCOMPARE(field("txtF")->text(), QStringLiteral("98.6"));
}

QTEST_MAIN(TestCommands)
#include "tst_commands.moc"
