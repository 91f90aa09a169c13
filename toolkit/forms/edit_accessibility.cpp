// SPDX-License-Identifier: MIT
#include "kalvadur/toolkit/forms/edit_accessibility.h"

#include <algorithm>

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QVariant>

#include "kalvadur/toolkit/forms/edit.h"

namespace kalvadur::toolkit {

namespace {

// Describes a TEdit to assistive technology as editable text: its value, state, selection, caret,
// character positions and changes. It keeps no copy of the text; the methods ask the widget
// through edit() at the time of the call. Offsets count the UTF-16 units of the QString from 0,
// and an end offset lies one past the last character. Deleting and inserting both go through
// replaceText, which leaves a read-only edit as it is.
class EditDescription : public QAccessibleWidget,
                        public QAccessibleTextInterface,
                        public QAccessibleEditableTextInterface {
public:
    explicit EditDescription(TEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The casts are needed: the base classes lie at different addresses within the object, and
        // a void pointer keeps no type by which the caller could correct the address.
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) return edit()->text();
        return QAccessibleWidget::text(kind);
    }

    void setText(QAccessible::Text kind, const QString& text) override {
        if (kind == QAccessible::Value && !edit()->isReadOnly()) {
            edit()->setText(text);
            return;
        }
        QAccessibleWidget::setText(kind, text);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = edit()->isReadOnly();
        state.editable = !edit()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override {
        auto found = QAccessibleWidget::relations(match);
        // An accessible name set on the edit itself takes the place of its labels, so they are not
        // reported beside it.
        if (!edit()->accessibleName().isEmpty()) {
            found.removeIf([](const auto& relation) { return relation.second == QAccessible::Label; });
        }
        return found;
    }

    // The text interface.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        // The one selection has index 0. Any other index, or no selection, yields the empty range
        // 0 to 0.
        if (selectionIndex != 0 || !edit()->hasSelectedText()) return;
        *startOffset = edit()->selectionStart();
        *endOffset = edit()->selectionEnd();
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    // A line edit holds a single selection, so adding one replaces the one that is there.
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0) edit()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        // The edit wants a start and a length: offsets 2 and 5 become start 2, length 3.
        if (selectionIndex == 0) edit()->setSelection(startOffset, endOffset - startOffset);
    }

    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }

    QString text(int startOffset, int endOffset) const override {
        if (startOffset > endOffset) return {};
        // mid() cuts off what lies past the end of the text, so a too large endOffset is harmless.
        return edit()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(edit()->text().size()); }

    // The field has no formatting: its whole text is one run, of no attributes.
    QString attributes(int /*offset*/, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    // The caret's rectangle is the line edit's; a character lies as far from
    // it as the text between them is wide.
    QRect characterRect(int offset) const override {
        const QString text = edit()->text();
        if (offset < 0 || offset >= text.size()) return {};
        const QRect caret = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const QFontMetrics metrics = edit()->fontMetrics();
        // Both widths are measured from the start of the text, so their difference is the signed
        // distance from the caret. With the caret at 3, offset 5 lies to the right by the width of
        // characters 3 and 4; an offset before the caret gives a negative distance.
        const int fromCaret = metrics.horizontalAdvance(text.left(offset)) -
                              metrics.horizontalAdvance(text.left(edit()->cursorPosition()));
        const QRect local(caret.center().x() + fromCaret, caret.top(), metrics.horizontalAdvance(text.at(offset)),
                          caret.height());
        return QRect(edit()->mapToGlobal(local.topLeft()), local.size());
    }

    int offsetAtPoint(const QPoint& point) const override {
        const QPoint local = edit()->mapFromGlobal(point);
        if (!edit()->rect().contains(local)) return -1;
        // The caret can stand behind the last character, where there is no character to name: in
        // "abc" position 3 becomes 2. An empty text gives 0.
        return std::min(edit()->cursorPositionAt(local), std::max(characterCount() - 1, 0));
    }

    void scrollToSubstring(int startIndex, int endIndex) override {
        // The view follows the caret, so this moves it and drops a selection. The order decides
        // where it stays: at startIndex, set last.
        edit()->setCursorPosition(endIndex);
        edit()->setCursorPosition(startIndex);
    }

    // The editable text interface: each change is one the user could undo.
    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, {}); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        // Read-only holds back the user's typing, not calls such as insert(), so it has to be
        // tested here.
        if (edit()->isReadOnly()) return;
        // insert() replaces what is selected, so the range is selected first: in "hello", 1 to 3
        // with "a" gives "halo". An empty text deletes the range, and an empty range only places
        // the caret for the insertion.
        if (endOffset > startOffset) {
            edit()->setSelection(startOffset, endOffset - startOffset);
        } else {
            edit()->setCursorPosition(startOffset);
        }
        edit()->insert(text);
    }

private:
    TEdit* edit() const { return static_cast<TEdit*>(widget()); }
};

}  // namespace

QAccessibleInterface* describeEdit(TEdit* edit) { return new EditDescription(edit); }

}  // namespace kalvadur::toolkit
