// SPDX-License-Identifier: MIT
#include "kalvadur/toolkit/forms/edit.h"

#include <algorithm>

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>
#include <QStyleHints>

#include "kalvadur/toolkit/failures/guarded.h"
#include "kalvadur/toolkit/forms/entry_room.h"

namespace kalvadur::toolkit {

namespace {

bool isLineBreak(QChar c) { return c == u'\n' || c == u'\r' || c == QChar(0x2028) || c == QChar(0x2029); }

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
    insert(line);
}

void TEdit::fitCaretBlinkToText() {
    QStyleHints* hints = QGuiApplication::styleHints();
    const int blinking = blinkingFlashTime();
    // The line edit starts no blinking below 2 ms, and stops it at once.
    const int wanted = steadyCaret() ? 0 : blinking;
    if (hints->cursorFlashTime() != wanted) hints->setCursorFlashTime(wanted);
}

}  // namespace kalvadur::toolkit
