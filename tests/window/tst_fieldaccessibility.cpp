// SPDX-License-Identifier: GPL-3.0-or-later
// The fields' text as a screen reader asks for it: every query at every
// offset and boundary answers, at once, with a piece of the text that agrees
// with the other answers. Each query runs on a worker thread while the test
// waits, at most a few seconds, for it; a query that never answers ends the
// run with its name instead of hanging it.

#include "activewindow.h"
#include "fieldaccessibility.h"
#include "form1.h"

#include <QAccessible>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

using namespace zelmora;

namespace {

using Boundary = QAccessible::TextBoundaryType;

constexpr std::array boundaries {QAccessible::CharBoundary, QAccessible::WordBoundary,
    QAccessible::SentenceBoundary, QAccessible::ParagraphBoundary, QAccessible::LineBoundary,
    QAccessible::NoBoundary};

enum class Query { Before, At, After };

// Line edits other than the window's two fields.
enum class OtherEdit { Plain, Password, InASpinBox, OnTheWindow };

// The edits a screen reader can make through the interface.
enum class Edit { Insert, Delete, Replace, Value };

struct Answer {
    QString text;
    int start = -1;
    int end = -1;
};

Answer ask(QAccessibleTextInterface *field, Query query, int offset, Boundary boundary)
{
    Answer answer;
    switch (query) {
    case Query::Before:
        answer.text = field->textBeforeOffset(offset, boundary, &answer.start, &answer.end);
        break;
    case Query::At:
        answer.text = field->textAtOffset(offset, boundary, &answer.start, &answer.end);
        break;
    case Query::After:
        answer.text = field->textAfterOffset(offset, boundary, &answer.start, &answer.end);
        break;
    }
    return answer;
}

// Runs `queries` (a callable given a counter to step after each query) on a
// thread of its own. The GUI thread only waits meanwhile, so nothing reads
// the widget at the same time. Five seconds without a step ends the process.
template<typename Queries> void answeredPromptly(const QString &what, Queries queries)
{
    std::atomic<int> answered {0};
    std::atomic<bool> finished {false};
    std::thread worker([&] {
        queries(answered);
        finished = true;
    });
    int seen = -1;
    auto lastStep = std::chrono::steady_clock::now();
    while (!finished) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const int now = answered;
        if (now != seen) {
            seen = now;
            lastStep = std::chrono::steady_clock::now();
        } else if (std::chrono::steady_clock::now() - lastStep > std::chrono::seconds(5)) {
            qFatal("%s: query %d gave no answer within 5 s", qPrintable(what), now);
        }
    }
    worker.join();
}

} // namespace

class TestFieldAccessibility : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fieldsUseTheProgramsInterface();
    void otherLineEditsKeepTheToolkits_data();
    void otherLineEditsKeepTheToolkits();
    void everyQueryAnswers_data();
    void everyQueryAnswers();
    void pieces_data();
    void pieces();
    void caretOffsetIsTheCaret();
    void editsCanBeUndone();
    void editsLandWhereAsked_data();
    void editsLandWhereAsked();
    void selection();

private:
    QLineEdit *m_field = nullptr;
    QAccessibleTextInterface *m_text = nullptr;
    std::unique_ptr<Form1> m_form;
};

void TestFieldAccessibility::init()
{
    m_form = std::make_unique<Form1>();
    QVERIFY(testing::showActive(m_form.get()));
    m_field = m_form->findChild<QLineEdit *>(QStringLiteral("txtC"));
    QVERIFY(m_field != nullptr);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(m_field);
    QVERIFY(accessible != nullptr);
    m_text = accessible->textInterface();
    QVERIFY(m_text != nullptr);
}

void TestFieldAccessibility::cleanup()
{
    m_form.reset();
}

void TestFieldAccessibility::fieldsUseTheProgramsInterface()
{
    for (const char *name : {"txtC", "txtF"}) {
        QAccessibleInterface *accessible
            = QAccessible::queryAccessibleInterface(m_form->findChild<QLineEdit *>(name));
        QVERIFY2(dynamic_cast<FieldAccessible *>(accessible) != nullptr, name);
        QCOMPARE(accessible->role(), QAccessible::EditableText);
        QVERIFY(accessible->state().editable);
        QVERIFY(accessible->editableTextInterface() != nullptr);
    }
}

// Every other line edit in the process, even one on the window, answers
// through the toolkit's interface: the program's is made for the two fields.
void TestFieldAccessibility::otherLineEditsKeepTheToolkits_data()
{
    QTest::addColumn<OtherEdit>("edit");
    QTest::newRow("a plain line edit") << OtherEdit::Plain;
    QTest::newRow("a password line edit") << OtherEdit::Password;
    QTest::newRow("a spin box's line edit") << OtherEdit::InASpinBox;
    QTest::newRow("another line edit on the window") << OtherEdit::OnTheWindow;
}

void TestFieldAccessibility::otherLineEditsKeepTheToolkits()
{
    QFETCH(OtherEdit, edit);
    QLineEdit plain;
    QSpinBox spinBox;
    QLineEdit *other = &plain;
    if (edit == OtherEdit::Password)
        plain.setEchoMode(QLineEdit::Password);
    else if (edit == OtherEdit::InASpinBox)
        other = spinBox.findChild<QLineEdit *>();
    else if (edit == OtherEdit::OnTheWindow)
        other = new QLineEdit(m_form.get());
    QVERIFY(other != nullptr);
    other->setText(QStringLiteral("37"));
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(other);
    QVERIFY(accessible != nullptr);
    QVERIFY(dynamic_cast<FieldAccessible *>(accessible) == nullptr);
}

void TestFieldAccessibility::everyQueryAnswers_data()
{
    QTest::addColumn<QString>("text");
    // clang-format off
    QTest::newRow("empty") << QString();
    QTest::newRow("one digit") << QStringLiteral("5");
    QTest::newRow("two digits") << QStringLiteral("37");
    QTest::newRow("a decimal") << QStringLiteral("98.6");
    QTest::newRow("a long negative") << QStringLiteral("-17.7777777777778");
    QTest::newRow("comma and exponent") << QStringLiteral("1,5E+300");
    QTest::newRow("Arabic-Indic digits") << QStringLiteral("\u0663\u0667");
    QTest::newRow("two words") << QStringLiteral("abc def");
    QTest::newRow("blanks around") << QStringLiteral("  37  ");
    QTest::newRow("two sentences") << QStringLiteral("It is. So it is.");
    QTest::newRow("a surrogate pair") << QStringLiteral("3\U0001F321\uFE0F7");
    QTest::newRow("a combining accent") << QStringLiteral("e\u0301 x");
    // clang-format on
}

// Every offset from the caret's -2 to the end, every boundary, before, at and
// after: each answers, and its piece is the text between its offsets. The
// pieces at each offset tile the text, and before and after are their
// neighbours. Attribute runs cover the whole text.
void TestFieldAccessibility::everyQueryAnswers()
{
    QFETCH(QString, text);
    m_field->setText(text);
    const int size = static_cast<int>(text.size());
    QCOMPARE(m_text->characterCount(), size);
    // The caret in the middle, so that -2 (the caret) and -1 (the end) differ.
    const int caret = size / 2;
    m_field->setCursorPosition(caret);

    struct Asked {
        int offset;
        Boundary boundary;
        Answer before, at, after;
    };
    QList<Asked> asked;
    QAccessibleTextInterface *field = m_text;
    answeredPromptly(QString::fromLatin1(QTest::currentDataTag()), [&](std::atomic<int> &answered) {
        for (int offset = -2; offset <= size; ++offset) {
            for (const Boundary boundary : boundaries) {
                Asked one {offset, boundary, {}, {}, {}};
                one.before = ask(field, Query::Before, offset, boundary);
                ++answered;
                one.at = ask(field, Query::At, offset, boundary);
                ++answered;
                one.after = ask(field, Query::After, offset, boundary);
                ++answered;
                asked.append(one);
            }
        }
    });

    for (const Asked &one : std::as_const(asked)) {
        const QString where
            = QStringLiteral("offset %1, boundary %2").arg(one.offset).arg(one.boundary);
        for (const Answer &answer : {one.before, one.at, one.after}) {
            QVERIFY2(0 <= answer.start && answer.start <= answer.end && answer.end <= size,
                qPrintable(where));
            QCOMPARE(answer.text, text.mid(answer.start, answer.end - answer.start));
        }
        if (one.offset < 0) {
            // The caret's -2 and the end's -1 answer as their offsets do.
            const int same = one.offset == -2 ? caret : size;
            const auto twin = std::ranges::find_if(asked, [&](const Asked &other) {
                return other.offset == same && other.boundary == one.boundary;
            });
            QVERIFY(twin != asked.end());
            for (const auto &[mine, theirs] : {std::pair {one.before, twin->before},
                     std::pair {one.at, twin->at}, std::pair {one.after, twin->after}}) {
                QCOMPARE(mine.start, theirs.start);
                QCOMPARE(mine.end, theirs.end);
            }
            continue;
        }
        if (one.offset < size) {
            QVERIFY2(one.at.start <= one.offset && one.offset < one.at.end, qPrintable(where));
        } else if (one.boundary == QAccessible::CharBoundary || size == 0) {
            QCOMPARE(one.at.start, size);
            QCOMPARE(one.at.end, size);
        } else {
            QVERIFY2(one.at.start < size && one.at.end == size, qPrintable(where));
        }
        // The neighbours touch the piece, or are empty at the text's ends.
        if (one.before.start != one.before.end)
            QCOMPARE(one.before.end, one.at.start);
        else
            QCOMPARE(one.at.start, 0);
        if (one.after.start != one.after.end)
            QCOMPARE(one.after.start, one.at.end);
        else
            QCOMPARE(one.at.end, size);
    }

    for (int offset = 0; offset <= size; ++offset) {
        int start = -1;
        int end = -1;
        QCOMPARE(m_text->attributes(offset, &start, &end), QString());
        QCOMPARE(start, 0);
        QCOMPARE(end, size);
    }
}

// What a reader hears for a few pieces that matter: a reading is one word,
// even at the end where the caret stands after typing it.
void TestFieldAccessibility::pieces_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Boundary>("boundary");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("at");
    QTest::addColumn<QString>("after");
    const Boundary character = QAccessible::CharBoundary;
    const Boundary word = QAccessible::WordBoundary;
    const Boundary sentence = QAccessible::SentenceBoundary;
    const Boundary line = QAccessible::LineBoundary;
    // clang-format off
    QTest::newRow("word at the end of a reading") << "37" << word << 2 << "" << "37" << "";
    QTest::newRow("word at the start") << "37" << word << 0 << "" << "37" << "";
    QTest::newRow("word of a long reading")
        << "-17.7777777777778" << word << 0 << "" << "-17.7777777777778" << "";
    QTest::newRow("word with exponent") << "1,5E+300" << word << 5 << "" << "1,5E+300" << "";
    QTest::newRow("first of two words") << "abc def" << word << 1 << "" << "abc " << "def";
    QTest::newRow("last of two words") << "abc def" << word << 7 << "abc " << "def" << "";
    QTest::newRow("character at the end") << "37" << character << 2 << "7" << "" << "";
    QTest::newRow("character at the start") << "37" << character << 0 << "" << "3" << "7";
    QTest::newRow("surrogate pair whole") << "3\U0001F3217" << character << 1 << "3"
                                          << "\U0001F321" << "7";
    QTest::newRow("accent with its letter") << "e\u0301x" << character << 1 << ""
                                            << "e\u0301" << "x";
    QTest::newRow("sentence of a decimal") << "98.6" << sentence << 4 << "" << "98.6" << "";
    QTest::newRow("second sentence") << "It is. So it is." << sentence << 16 << "It is. "
                                     << "So it is." << "";
    QTest::newRow("the one line") << "98.6" << line << 2 << "" << "98.6" << "";
    QTest::newRow("empty text") << "" << word << 0 << "" << "" << "";
    QTest::newRow("offset beyond the end") << "37" << word << 3 << "" << "" << "";
    // clang-format on
}

void TestFieldAccessibility::pieces()
{
    QFETCH(QString, text);
    QFETCH(Boundary, boundary);
    QFETCH(int, offset);
    m_field->setText(text);
    Answer before;
    Answer at;
    Answer after;
    answeredPromptly(QString::fromLatin1(QTest::currentDataTag()), [&](std::atomic<int> &answered) {
        before = ask(m_text, Query::Before, offset, boundary);
        ++answered;
        at = ask(m_text, Query::At, offset, boundary);
        ++answered;
        after = ask(m_text, Query::After, offset, boundary);
    });
    QTEST(before.text, "before");
    QTEST(at.text, "at");
    QTEST(after.text, "after");
}

void TestFieldAccessibility::caretOffsetIsTheCaret()
{
    m_field->setText(QStringLiteral("abc def"));
    m_field->setCursorPosition(1);
    QCOMPARE(m_text->cursorPosition(), 1);
    int start = -1;
    int end = -1;
    QCOMPARE(
        m_text->textAtOffset(-2, QAccessible::WordBoundary, &start, &end), QStringLiteral("abc "));
    QCOMPARE(start, 0);
    QCOMPARE(end, 4);
    QCOMPARE(
        m_text->textAtOffset(-1, QAccessible::WordBoundary, &start, &end), QStringLiteral("def"));
    m_text->setCursorPosition(5);
    QCOMPARE(m_field->cursorPosition(), 5);
}

// An edit made through the interface is the user's own: Ctrl+Z takes it back.
void TestFieldAccessibility::editsCanBeUndone()
{
    m_field->setText(QStringLiteral("37"));
    QAccessibleEditableTextInterface *editable
        = QAccessible::queryAccessibleInterface(m_field)->editableTextInterface();
    editable->insertText(2, QStringLiteral(".5"));
    QCOMPARE(m_field->text(), QStringLiteral("37.5"));
    editable->replaceText(0, 2, QStringLiteral("98"));
    QCOMPARE(m_field->text(), QStringLiteral("98.5"));
    editable->deleteText(2, 4);
    QCOMPARE(m_field->text(), QStringLiteral("98"));
    m_field->undo();
    QCOMPARE(m_field->text(), QStringLiteral("98.5"));

    m_field->setReadOnly(true);
    editable->insertText(0, QStringLiteral("1"));
    QCOMPARE(m_field->text(), QStringLiteral("98.5"));
    QVERIFY(QAccessible::queryAccessibleInterface(m_field)->state().readOnly);
}

// An edit lands at the offsets it names, wherever the caret or the selection
// stood, and one Ctrl+Z takes it back.
void TestFieldAccessibility::editsLandWhereAsked_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<int>("selectionLength");
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<QString>("expected");
    // clang-format off
    QTest::newRow("insert before the caret") << "375" << 3 << 0 << Edit::Insert << 1 << 1 << "." << "3.75";
    QTest::newRow("insert beside a selection") << "-40" << 0 << 1 << Edit::Insert << 3 << 3 << ".5" << "-40.5";
    QTest::newRow("replace across the caret") << "98.6" << 2 << 0 << Edit::Replace << 0 << 2 << "37" << "37.6";
    QTest::newRow("delete in the middle") << "1,5E+300" << 8 << 0 << Edit::Delete << 3 << 5 << "" << "1,5300";
    QTest::newRow("offsets held to the text") << "37" << 0 << 0 << Edit::Replace << 1 << 9 << "5" << "35";
    QTest::newRow("the whole value") << "37" << 0 << 1 << Edit::Value << 0 << 0 << "212" << "212";
    // clang-format on
}

void TestFieldAccessibility::editsLandWhereAsked()
{
    QFETCH(QString, text);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionLength);
    QFETCH(Edit, edit);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, inserted);
    m_field->setText(text);
    m_field->setSelection(selectionStart, selectionLength);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(m_field);
    QAccessibleEditableTextInterface *editable = accessible->editableTextInterface();
    switch (edit) {
    case Edit::Insert:
        editable->insertText(start, inserted);
        break;
    case Edit::Delete:
        editable->deleteText(start, end);
        break;
    case Edit::Replace:
        editable->replaceText(start, end, inserted);
        break;
    case Edit::Value:
        accessible->setText(QAccessible::Value, inserted);
        break;
    }
    QTEST(m_field->text(), "expected");
    m_field->undo();
    QCOMPARE(m_field->text(), text);
}

void TestFieldAccessibility::selection()
{
    m_field->setText(QStringLiteral("-17.5"));
    QCOMPARE(m_text->selectionCount(), 0);
    m_text->setSelection(0, 1, 3);
    QCOMPARE(m_field->selectedText(), QStringLiteral("17"));
    QCOMPARE(m_text->selectionCount(), 1);
    int start = -1;
    int end = -1;
    m_text->selection(0, &start, &end);
    QCOMPARE(start, 1);
    QCOMPARE(end, 3);
    m_text->removeSelection(0);
    QCOMPARE(m_text->selectionCount(), 0);
}

QTEST_MAIN(TestFieldAccessibility)
#include "tst_fieldaccessibility.moc"
