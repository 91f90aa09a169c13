// SPDX-License-Identifier: MIT
#include "kalvadur/toolkit/forms/edit.h"

#include <algorithm>

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QStyleHints>

#include "kalvadur/toolkit/failures/guarded.h"
#include "kalvadur/toolkit/forms/entry_room.h"

namespace kalvadur::toolkit {

namespace {

// Unicode's mandatory line breaks (UAX #14 classes BK, CR, LF and NL): LF,
// VT, FF, CR, NEL, LS and PS. A one-line field can show none of them, so each
// ends the line a paste or a drop keeps.
bool isLineBreak(QChar c) {
    switch (c.unicode()) {
        case 0x000A:
        case 0x000B:
        case 0x000C:
        case 0x000D:
        case 0x0085:
        case 0x2028:
        case 0x2029:
            return true;
        default:
            return false;
    }
}

// The desktop's caret flash time, before a long text stopped the blinking.
int& blinkingFlashTime() {
    static int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    return flashTime;
}

}  // namespace

QAction* pasteAction(const QMenu& menu) {
    // Its text as the line edit makes it, in the desktop's language, then its shortcut.
    const QString paste = QCoreApplication::translate("QLineEdit", "&Paste");
    const QList<QAction*> actions = menu.actions();
    const auto found = std::find_if(actions.cbegin(), actions.cend(), [&](const QAction* action) {
        return action->text() == paste || action->text().startsWith(paste + u'\t');
    });
    return found != actions.cend() ? *found : nullptr;
}

QString firstLine(const QString& text) {
    const auto end = std::find_if(text.cbegin(), text.cend(), isLineBreak);
    // No break: the text itself, shared rather than copied (a paste may be megabytes).
    return end == text.cend() ? text : text.left(end - text.cbegin());
}

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (hasFocus()) runGuarded([this] { fitCaretBlinkToText(); });
    });
}

void TEdit::setText(const QString& text) {
    QLineEdit::setText(text);
    setCursorPosition(0);
}

// The line edit restarts its caret's blinking at every key release, which
// draws the field again: the whole of a long text, for a key that changed
// nothing (Enter, which the window takes). A steady caret has nothing to restart.
void TEdit::keyReleaseEvent(QKeyEvent* event) {
    if (steadyCaret()) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    QLineEdit::keyReleaseEvent(event);
}

void TEdit::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste) && !isReadOnly()) {
        runGuarded([this] { pasteLine(QClipboard::Clipboard); });
        event->accept();
        return;
    }
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const bool altTyping = modifiers.testFlag(Qt::AltModifier) && !modifiers.testFlag(Qt::ControlModifier) &&
                           !event->text().isEmpty() && event->text().front().isPrint();
    if (altTyping) {
        event->ignore();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    if (menu == nullptr) return;
    if (QAction* paste = pasteAction(*menu)) {
        disconnect(paste, &QAction::triggered, this, nullptr);
        connect(paste, &QAction::triggered, this, [this] { runGuarded([this] { pasteLine(QClipboard::Clipboard); }); });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void TEdit::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton && !isReadOnly() && QGuiApplication::clipboard()->supportsSelection()) {
        deselect();
        runGuarded([this] { pasteLine(QClipboard::Selection); });
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TEdit::dropEvent(QDropEvent* event) {
    const QMimeData* dropped = event->mimeData();
    if (isReadOnly() || dropped == nullptr || !dropped->hasText()) {
        QLineEdit::dropEvent(event);
        return;
    }
    event->ignore();  // unless the line edit takes the drop below
    runGuarded([this, event] {
        if (event->source() != this) endUndoStep();
        dropLine(*event);
    });
}

void TEdit::focusInEvent(QFocusEvent* event) {
    // Before the line edit starts its caret's blinking for the focus.
    runGuarded([this] { fitCaretBlinkToText(); });
    QLineEdit::focusInEvent(event);
}

void TEdit::pasteLine(QClipboard::Mode mode) {
    const QString pasted = QGuiApplication::clipboard()->text(mode);
    // As the line edit's own paste: nothing to paste and nothing selected changes nothing.
    if (pasted.isEmpty() && !hasSelectedText()) return;
    const QString line = firstLine(pasted);
    ensureRoomForEntry(text().size() + line.size());
    // One step to undo of its own, apart from what was typed before and after.
    endUndoStep();
    insert(line);
    endUndoStep();
}

void TEdit::dropLine(QDropEvent& event) {
    const QString text = event.mimeData()->text();
    const QString line = firstLine(text);
    ensureRoomForEntry(QLineEdit::text().size() + line.size());
    if (line.size() == text.size()) {
        QLineEdit::dropEvent(&event);
        return;
    }
    // The line edit's own drop, of the first line alone: it puts the text
    // where the pointer is and makes it one step to undo.
    QMimeData oneLine;
    oneLine.setText(line);
    QDropEvent lineDrop(event.position(), event.possibleActions(), &oneLine, event.buttons(), event.modifiers());
    lineDrop.setDropAction(event.dropAction());
    QLineEdit::dropEvent(&lineDrop);
    event.setDropAction(lineDrop.dropAction());
    event.setAccepted(lineDrop.isAccepted());
}

// The line edit makes one undo step of the edits made at one place: text
// typed there and a drop onto the caret would be undone together. A move of
// the caret ends the step. (With text selected, the caret has moved since.)
void TEdit::endUndoStep() {
    if (hasSelectedText() || text().isEmpty()) return;
    const int caret = cursorPosition();
    setCursorPosition(caret == 0 ? 1 : 0);
    setCursorPosition(caret);
}

void TEdit::fitCaretBlinkToText() {
    QStyleHints* hints = QGuiApplication::styleHints();
    const int blinking = blinkingFlashTime();
    // The line edit starts no blinking below 2 ms, and stops it at once.
    const int wanted = steadyCaret() ? 0 : blinking;
    if (hints->cursorFlashTime() != wanted) hints->setCursorFlashTime(wanted);
}

}  // namespace kalvadur::toolkit
