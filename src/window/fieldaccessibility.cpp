// SPDX-License-Identifier: GPL-3.0-or-later
#include "fieldaccessibility.h"

#include <QFontMetrics>
#include <QLatin1StringView>
#include <QLineEdit>
#include <QList>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace zelmora {

namespace {

// The positions where `text` divides, 0 and its size included, rising.
QList<int> boundariesOf(const QString &text, QAccessible::TextBoundaryType boundary)
{
    const int size = static_cast<int>(text.size());
    QList<int> positions {0};
    switch (boundary) {
    case QAccessible::CharBoundary:
    case QAccessible::SentenceBoundary: {
        QTextBoundaryFinder finder(boundary == QAccessible::CharBoundary
                ? QTextBoundaryFinder::Grapheme
                : QTextBoundaryFinder::Sentence,
            text);
        // Every step must move forward, so there are at most `size` of them.
        for (qsizetype at = finder.toNextBoundary(); at > positions.last() && at <= size;
             at = finder.toNextBoundary())
            positions.append(static_cast<int>(at));
        break;
    }
    case QAccessible::WordBoundary:
        for (int at = 1; at < size; ++at) {
            if (text.at(at - 1).isSpace() && !text.at(at).isSpace())
                positions.append(at);
        }
        break;
    case QAccessible::ParagraphBoundary:
    case QAccessible::LineBoundary:
    case QAccessible::NoBoundary:
        break;
    }
    if (positions.last() != size)
        positions.append(size);
    return positions;
}

bool outOfRange(const QString &text, int offset)
{
    return offset < 0 || offset > text.size();
}

TextSegment emptyAt(const QString &text, int offset)
{
    const int at = std::clamp(offset, 0, static_cast<int>(text.size()));
    return {at, at};
}

// The segment that ends at `end`, or an empty one at the start.
TextSegment segmentEndingAt(const QList<int> &positions, int end)
{
    const auto found = std::ranges::lower_bound(positions, end);
    if (found == positions.end() || *found != end || found == positions.begin())
        return {0, 0};
    return {*(found - 1), end};
}

// The segment that starts at `start`, or an empty one at the end.
TextSegment segmentStartingAt(const QList<int> &positions, int start)
{
    const auto found = std::ranges::lower_bound(positions, start);
    if (found == positions.end() || *found != start || found + 1 == positions.end())
        return {positions.last(), positions.last()};
    return {start, *(found + 1)};
}

} // namespace

namespace {

// The pieces before, at and after `offset`, from one walk over the text.
struct Neighbourhood {
    TextSegment before;
    TextSegment at;
    TextSegment after;
};

Neighbourhood neighbourhoodOf(
    const QString &text, QAccessible::TextBoundaryType boundary, int offset)
{
    const int size = static_cast<int>(text.size());
    if (outOfRange(text, offset)) {
        const TextSegment empty = emptyAt(text, offset);
        return {empty, empty, empty};
    }
    const QList<int> positions = boundariesOf(text, boundary);
    TextSegment at {size, size};
    if (size != 0 && !(boundary == QAccessible::CharBoundary && offset == size)) {
        // The last position not after `offset`, but never the end itself.
        auto start = std::ranges::upper_bound(positions, offset) - 1;
        start = std::min(start, positions.end() - 2);
        at = {*start, *(start + 1)};
    }
    return {segmentEndingAt(positions, at.start), at, segmentStartingAt(positions, at.end)};
}

} // namespace

TextSegment segmentAt(const QString &text, QAccessible::TextBoundaryType boundary, int offset)
{
    return neighbourhoodOf(text, boundary, offset).at;
}

TextSegment segmentBefore(const QString &text, QAccessible::TextBoundaryType boundary, int offset)
{
    return neighbourhoodOf(text, boundary, offset).before;
}

TextSegment segmentAfter(const QString &text, QAccessible::TextBoundaryType boundary, int offset)
{
    return neighbourhoodOf(text, boundary, offset).after;
}

FieldAccessible::FieldAccessible(QLineEdit *field)
    : QAccessibleWidget(field, QAccessible::EditableText)
{
}

QLineEdit *FieldAccessible::field() const
{
    return static_cast<QLineEdit *>(widget());
}

QString FieldAccessible::shownText() const
{
    return field()->echoMode() == QLineEdit::Normal ? field()->text() : field()->displayText();
}

void *FieldAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State FieldAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = field()->isReadOnly();
    state.editable = !field()->isReadOnly();
    state.passwordEdit = field()->echoMode() != QLineEdit::Normal;
    state.selectableText = true;
    return state;
}

QString FieldAccessible::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Value)
        return shownText();
    QString text = QAccessibleWidget::text(kind);
    if (text.isEmpty() && kind == QAccessible::Description)
        text = field()->placeholderText();
    return text;
}

void FieldAccessible::setText(QAccessible::Text kind, const QString &text)
{
    if (kind != QAccessible::Value) {
        QAccessibleWidget::setText(kind, text);
        return;
    }
    // The whole text, however the field echoes it, as one edit.
    if (field()->isReadOnly())
        return;
    field()->selectAll();
    field()->insert(text);
}

void FieldAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex == 0 && field()->hasSelectedText()) {
        *startOffset = static_cast<int>(field()->selectionStart());
        *endOffset = static_cast<int>(field()->selectionEnd());
    }
}

int FieldAccessible::selectionCount() const
{
    return field()->hasSelectedText() ? 1 : 0;
}

void FieldAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void FieldAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        field()->deselect();
}

void FieldAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0)
        return;
    const int size = characterCount();
    startOffset = std::clamp(startOffset, 0, size);
    endOffset = std::clamp(endOffset, 0, size);
    field()->setSelection(startOffset, endOffset - startOffset);
}

int FieldAccessible::cursorPosition() const
{
    return field()->cursorPosition();
}

void FieldAccessible::setCursorPosition(int position)
{
    field()->setCursorPosition(std::clamp(position, 0, characterCount()));
}

QString FieldAccessible::text(int startOffset, int endOffset) const
{
    const QString text = shownText();
    const int size = static_cast<int>(text.size());
    startOffset = std::clamp(startOffset, 0, size);
    endOffset = std::clamp(endOffset, startOffset, size);
    return text.mid(startOffset, endOffset - startOffset);
}

int FieldAccessible::offsetOrCaret(int offset) const
{
    // As the toolkit's interfaces take them: -2 is the caret, -1 the end.
    if (offset == -2)
        return cursorPosition();
    if (offset == -1)
        return characterCount();
    return offset;
}

QString FieldAccessible::answer(TextSegment segment, int *startOffset, int *endOffset) const
{
    *startOffset = segment.start;
    *endOffset = segment.end;
    return text(segment.start, segment.end);
}

QString FieldAccessible::textBeforeOffset(
    int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset, int *endOffset) const
{
    return answer(
        segmentBefore(shownText(), boundaryType, offsetOrCaret(offset)), startOffset, endOffset);
}

QString FieldAccessible::textAfterOffset(
    int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset, int *endOffset) const
{
    return answer(
        segmentAfter(shownText(), boundaryType, offsetOrCaret(offset)), startOffset, endOffset);
}

QString FieldAccessible::textAtOffset(
    int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset, int *endOffset) const
{
    return answer(
        segmentAt(shownText(), boundaryType, offsetOrCaret(offset)), startOffset, endOffset);
}

int FieldAccessible::characterCount() const
{
    return static_cast<int>(shownText().size());
}

QRect FieldAccessible::characterRect(int offset) const
{
    // Measured from the caret, whose rectangle the field tells (with its
    // scroll and margins), by the width of the text between the two: close to
    // a pixel for text drawn left to right, which is what a field of numbers
    // holds; neither kerning nor right-to-left runs are followed.
    const QString shown = field()->displayText();
    const int size = static_cast<int>(shown.size());
    if (offset < 0 || offset >= size)
        return {};
    const QFontMetrics metrics(field()->font());
    const QRect caret = field()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int x = caret.center().x() + metrics.horizontalAdvance(shown.left(offset))
        - metrics.horizontalAdvance(shown.left(field()->cursorPosition()));
    const int width = metrics.horizontalAdvance(shown.mid(offset, 1));
    return {field()->mapToGlobal(QPoint(x, caret.top())), QSize(width, caret.height())};
}

int FieldAccessible::offsetAtPoint(const QPoint &point) const
{
    const QPoint local = field()->mapFromGlobal(point);
    if (!field()->rect().contains(local))
        return -1;
    return field()->cursorPositionAt(local);
}

void FieldAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    setCursorPosition(endIndex);
    setCursorPosition(startIndex);
}

QString FieldAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    // One run, the whole text: the field draws all of it alike.
    Q_UNUSED(offset)
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void FieldAccessible::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, {});
}

void FieldAccessible::insertText(int offset, const QString &text)
{
    replaceText(offset, offset, text);
}

void FieldAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    if (field()->isReadOnly())
        return;
    // As the user's own edit, so that Ctrl+Z takes it back.
    const int size = characterCount();
    startOffset = std::clamp(startOffset, 0, size);
    endOffset = std::clamp(endOffset, startOffset, size);
    if (startOffset == endOffset) {
        field()->deselect();
        field()->setCursorPosition(startOffset);
    } else {
        field()->setSelection(startOffset, endOffset - startOffset);
    }
    field()->insert(text);
}

namespace {

QAccessibleInterface *fieldFactory(const QString &className, QObject *object)
{
    // A spin box's own field is left to the toolkit, which speaks for it
    // through the spin box.
    if (className == QLatin1StringView("QLineEdit")
        && object->objectName() != QLatin1StringView("qt_spinbox_lineedit")) {
        if (auto *field = qobject_cast<QLineEdit *>(object))
            return new FieldAccessible(field);
    }
    return nullptr;
}

} // namespace

void installFieldAccessibility()
{
    // Tried before the toolkit's own, which were installed with the
    // application; installing the same factory again does nothing.
    QAccessible::installFactory(fieldFactory);
}

} // namespace zelmora
