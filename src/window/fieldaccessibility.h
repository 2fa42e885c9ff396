// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>

class QLineEdit;

namespace zelmora {

// A piece of a field's text, [start, end), as a screen reader asks for it.
struct TextSegment {
    int start = 0;
    int end = 0;
};

// Where a text divides for each kind of boundary a screen reader asks about:
// characters are whole graphemes, a word is a run of non-blanks with the
// blanks after it (so a reading such as "-17.7777777777778" or "1,5E+300" is
// one word), sentences are Unicode's, and a field's one line is also its one
// paragraph. `offset` is taken as it comes: anything outside 0..size is
// answered with an empty segment. At the end of the text, the character is
// the empty one there and every other piece is the last one, so that a reader
// whose caret is at the end hears the word it has just passed.
// Every answer is worked out in one bounded walk over the text.
[[nodiscard]] TextSegment segmentAt(
    const QString &text, QAccessible::TextBoundaryType boundary, int offset);
// The piece before the one at `offset`, and the one after it; empty at the
// text's start or end.
[[nodiscard]] TextSegment segmentBefore(
    const QString &text, QAccessible::TextBoundaryType boundary, int offset);
[[nodiscard]] TextSegment segmentAfter(
    const QString &text, QAccessible::TextBoundaryType boundary, int offset);

// What a screen reader reads of a one-line text field. The toolkit's own
// interface for QLineEdit cannot be subclassed, and on Qt 6.4 and 6.8 it
// spins forever when asked for the word or the sentence at the end of the
// text, and answers every attribute run as empty, so a reader cuts the text
// short. This one answers every query at once, from QLineEdit's public API.
class FieldAccessible : public QAccessibleWidget,
                        public QAccessibleTextInterface,
                        public QAccessibleEditableTextInterface {
public:
    explicit FieldAccessible(QLineEdit *field);

    [[nodiscard]] void *interface_cast(QAccessible::InterfaceType type) override;
    [[nodiscard]] QAccessible::State state() const override;
    [[nodiscard]] QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text kind, const QString &text) override;

    // QAccessibleTextInterface
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    [[nodiscard]] int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    [[nodiscard]] int cursorPosition() const override;
    void setCursorPosition(int position) override;
    [[nodiscard]] QString text(int startOffset, int endOffset) const override;
    [[nodiscard]] QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
        int *startOffset, int *endOffset) const override;
    [[nodiscard]] QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
        int *startOffset, int *endOffset) const override;
    [[nodiscard]] QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
        int *startOffset, int *endOffset) const override;
    [[nodiscard]] int characterCount() const override;
    [[nodiscard]] QRect characterRect(int offset) const override;
    [[nodiscard]] int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    [[nodiscard]] QString attributes(int offset, int *startOffset, int *endOffset) const override;

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString &text) override;
    void replaceText(int startOffset, int endOffset, const QString &text) override;

private:
    [[nodiscard]] QLineEdit *field() const;
    // The text as the field shows it: masked where it echoes something else.
    [[nodiscard]] QString shownText() const;
    [[nodiscard]] int offsetOrCaret(int offset) const;
    [[nodiscard]] QString answer(TextSegment segment, int *startOffset, int *endOffset) const;
};

// Makes every QLineEdit of the program answer through FieldAccessible. Safe to
// call more than once; the window calls it when it is made.
void installFieldAccessibility();

} // namespace zelmora
