// SPDX-License-Identifier: MIT
#pragma once
// TEdit: the single-line edit of our layouts (a QLineEdit promoted in Qt
// Designer). What it adds is what a person expects of a one-line field:
// - a text the program sets shows its beginning, the caret at the start,
//   however long it is;
// - a paste or a drop keeps the text up to its first line break (one of
//   Unicode's mandatory breaks: LF, VT, FF, CR, NEL, U+2028, U+2029), by
//   Ctrl+V, Shift+Insert, the context menu, the middle button or dragging
//   text onto the field, and can be undone; typed text is never changed;
// - a paste or a drop that the address space has no room for is refused
//   (EOutOfMemory, entry_room.h): the field stays as it was;
// - a key typed with Alt held types nothing, as the window has no
//   accelerators; AltGr (Ctrl+Alt on Windows) still types its character;
// - while a field with a long text has the focus, the caret does not blink:
//   Qt lays out and draws the whole text at every blink. The text stays
//   whole; there is no length limit.

#include <QClipboard>
#include <QLineEdit>
#include <QString>

class QMenu;
class QAction;

namespace kalvadur::toolkit {

// The text up to its first line break, the whole text when it has none.
QString firstLine(const QString& text);

// The Paste of a line edit's standard context menu, if it has one.
QAction* pasteAction(const QMenu& menu);

class TEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TEdit(QWidget* parent = nullptr);

    // Hides QLineEdit::setText, which leaves the caret at the end and so shows
    // a long text's last characters.
    void setText(const QString& text);

    // A text this long or longer keeps the caret steady while focused.
    static constexpr qsizetype steadyCaretLength = 4096;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void pasteLine(QClipboard::Mode mode);
    void dropLine(QDropEvent& event);
    void endUndoStep();
    void fitCaretBlinkToText();
    bool steadyCaret() const { return text().size() >= steadyCaretLength; }
};

}  // namespace kalvadur::toolkit
