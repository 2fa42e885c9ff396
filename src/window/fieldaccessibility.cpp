// SPDX-License-Identifier: GPL-3.0-or-later
#include "fieldaccessibility.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QList>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace zelmora {

namespace {

// Marks the window's fields, the only line edits that answer through
// FieldAccessible; a mark on the object, so that no other is taken.
constexpr char programsInterface[] = "zelmora_fieldAccessible";

// The positions where `text` divides, 0 and its size included, rising.
QList<int> boundariesOf(const QString &text, QAccessible::TextBoundaryType boundary)
{
    const int size = static_cast<int>(text.size());
    QList<int> positions {0};
    if (boundary == QAccessible::CharBoundary || boundary == QAccessible::SentenceBoundary) {
        QTextBoundaryFinder finder(boundary == QAccessible::CharBoundary
                ? QTextBoundaryFinder::Grapheme
                : QTextBoundaryFinder::Sentence,
            text);
        // Every step must move forward, so there are at most `size` of them.
        for (qsizetype at = finder.toNextBoundary(); at > positions.last() && at <= size;
             at = finder.toNextBoundary())
            positions.append(static_cast<int>(at));
    } else if (boundary == QAccessible::WordBoundary) {
        for (int at = 1; at < size; ++at) {
            if (text.at(at - 1).isSpace() && !text.at(at).isSpace())
                positions.append(at);
        }
    }
    if (positions.last() != size)
        positions.append(size);
    return positions;
}

// Which piece a query asks for, counted from the one at its offset.
enum class Piece { Before = -1, At = 0, After = 1 };

// The piece of the field's text before, at or after `offset`, with its
// offsets; -2 is the caret and -1 the end, as the toolkit's interfaces take
// them. At the end of the text the character is the empty one there and every
// other piece the last one, so that a reader whose caret is at the end hears
// the word it has just passed. An offset outside the text, or a piece beyond
// its start or end, is answered with an empty piece there.
QString pieceOf(const QLineEdit *field, QAccessible::TextBoundaryType boundary, int offset,
    Piece piece, int *startOffset, int *endOffset)
{
    const QString text = field->text();
    const int size = static_cast<int>(text.size());
    offset = offset == -2 ? field->cursorPosition() : offset == -1 ? size : offset;
    *startOffset = *endOffset = std::clamp(offset, 0, size);
    if (offset != *startOffset)
        return {};
    // Piece i runs from positions[i] to positions[i + 1]; the last index
    // stands for the empty piece at the end.
    const QList<int> positions = boundariesOf(text, boundary);
    const qsizetype last = positions.size() - 1;
    qsizetype at = last;
    if (size != 0 && !(boundary == QAccessible::CharBoundary && offset == size))
        at = std::min(
            std::ranges::upper_bound(positions, offset) - positions.begin() - 1, last - 1);
    const qsizetype wanted = std::min(at + static_cast<int>(piece), last);
    *startOffset = wanted < 0 ? 0 : positions.at(wanted);
    *endOffset = wanted < 0 ? 0 : positions.at(std::min(wanted + 1, last));
    return text.mid(*startOffset, *endOffset - *startOffset);
}

QAccessibleInterface *fieldFactory(const QString & /*className*/, QObject *object)
{
    if (object->property(programsInterface).toBool()) {
        if (auto *field = qobject_cast<QLineEdit *>(object))
            return new FieldAccessible(field);
    }
    return nullptr;
}

} // namespace

FieldAccessible::FieldAccessible(QLineEdit *field)
    : QAccessibleWidget(field, QAccessible::EditableText)
{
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
    state.selectableText = true;
    return state;
}

QString FieldAccessible::text(QAccessible::Text kind) const
{
    return kind == QAccessible::Value ? field()->text() : QAccessibleWidget::text(kind);
}

void FieldAccessible::setText(QAccessible::Text kind, const QString &text)
{
    if (kind == QAccessible::Value)
        replaceText(0, characterCount(), text);
    else
        QAccessibleWidget::setText(kind, text);
}

void FieldAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex == 0 && field()->hasSelectedText()) {
        *startOffset = static_cast<int>(field()->selectionStart());
        *endOffset = static_cast<int>(field()->selectionEnd());
    }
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

void FieldAccessible::setCursorPosition(int position)
{
    field()->setCursorPosition(std::clamp(position, 0, characterCount()));
}

QString FieldAccessible::text(int startOffset, int endOffset) const
{
    const int size = characterCount();
    startOffset = std::clamp(startOffset, 0, size);
    endOffset = std::clamp(endOffset, startOffset, size);
    return field()->text().mid(startOffset, endOffset - startOffset);
}

QString FieldAccessible::textBeforeOffset(
    int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset, int *endOffset) const
{
    return pieceOf(field(), boundaryType, offset, Piece::Before, startOffset, endOffset);
}

QString FieldAccessible::textAfterOffset(
    int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset, int *endOffset) const
{
    return pieceOf(field(), boundaryType, offset, Piece::After, startOffset, endOffset);
}

QString FieldAccessible::textAtOffset(
    int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset, int *endOffset) const
{
    return pieceOf(field(), boundaryType, offset, Piece::At, startOffset, endOffset);
}

int FieldAccessible::characterCount() const
{
    return static_cast<int>(field()->text().size());
}

QRect FieldAccessible::characterRect(int offset) const
{
    // Measured from the caret, whose rectangle the field tells (with its
    // scroll and margins), by the width of the text between the two: close to
    // a pixel for text drawn left to right, which is what a field of numbers
    // holds; neither kerning nor right-to-left runs are followed.
    const QString text = field()->text();
    if (offset < 0 || offset >= text.size())
        return {};
    const QFontMetrics metrics(field()->font());
    const QRect caret = field()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int x = caret.center().x() + metrics.horizontalAdvance(text.left(offset))
        - metrics.horizontalAdvance(text.left(field()->cursorPosition()));
    const int width = metrics.horizontalAdvance(text.mid(offset, 1));
    return {field()->mapToGlobal(QPoint(x, caret.top())), QSize(width, caret.height())};
}

int FieldAccessible::offsetAtPoint(const QPoint &point) const
{
    const QPoint local = field()->mapFromGlobal(point);
    return field()->rect().contains(local) ? field()->cursorPositionAt(local) : -1;
}

void FieldAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    setCursorPosition(endIndex);
    setCursorPosition(startIndex);
}

QString FieldAccessible::attributes(int /*offset*/, int *startOffset, int *endOffset) const
{
    // One run, the whole text: the field draws all of it alike.
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void FieldAccessible::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, {});
}

void FieldAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    if (field()->isReadOnly())
        return;
    // As the user's own edit, so that Ctrl+Z takes it back: the range is
    // selected (an empty one puts the caret there) and typed over.
    const int size = characterCount();
    startOffset = std::clamp(startOffset, 0, size);
    endOffset = std::clamp(endOffset, startOffset, size);
    field()->setSelection(startOffset, endOffset - startOffset);
    field()->insert(text);
}

void installFieldAccessibility(QLineEdit *field)
{
    field->setProperty(programsInterface, true);
    // Tried before the toolkit's own, which were installed with the
    // application; installing the same factory again does nothing.
    QAccessible::installFactory(fieldFactory);
}

} // namespace zelmora
