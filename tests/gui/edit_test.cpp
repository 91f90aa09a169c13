// SPDX-License-Identifier: MIT
// The calculator's fields as a person reads and types them: a long result
// shows its beginning, a pasted or dropped text keeps its first line, Alt
// with a letter types nothing, and a long entry keeps a steady caret.

#include <memory>

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QStyleHints>

#include "kalvadur/window/form1.h"
#include "tests/gui/support/active_form.h"
#include "tests/gui/support/gui_test.h"

using namespace kalvadur;
using kalvadur::toolkit::TEdit;

class EditTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form;

    QList<TEdit*> fields() const { return {form->loket, form->hajt, form->szog, form->tav}; }

    // Pastes the clipboard into the focused field the way a person chooses.
    static void paste(TEdit* field, const QString& how) {
        if (how == u"Ctrl+V") {
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        } else if (how == u"Shift+Insert") {
            QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
        } else {
            QContextMenuEvent event(QContextMenuEvent::Keyboard, field->rect().center(),
                                    field->mapToGlobal(field->rect().center()));
            QApplication::sendEvent(field, &event);
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu != nullptr);
            QAction* action = toolkit::pasteAction(*menu);
            QVERIFY(action != nullptr);
            action->trigger();
            menu->close();
        }
    }

private Q_SLOTS:
    void init() {
        form = test::activeForm();
        QVERIFY(form != nullptr);
    }

    void cleanup() { form.reset(); }

    // The field scrolls to its caret; a result written there shows its first
    // digits, however many it has.
    void aResultShowsItsBeginning_data() {
        QTest::addColumn<QString>("bore");
        QTest::addColumn<QString>("stroke");
        QTest::addColumn<QString>("cylinders");
        QTest::addColumn<QString>("shown");
        QTest::newRow("fits") << "58"
                              << "65"
                              << "2"
                              << "343.47";
        QTest::newRow("seven digits") << "1000"
                                      << "1000"
                                      << "2"
                                      << "1570796.33";
        QTest::newRow("eight digits") << "960"
                                      << "2500"
                                      << "14"
                                      << "25333803.16";
        QTest::newRow("scientific") << "1.08e10"
                                    << "1"
                                    << "1"
                                    << "9.16088417786784E16";
    }
    void aResultShowsItsBeginning() {
        QFETCH(QString, bore);
        QFETCH(QString, stroke);
        QFETCH(QString, cylinders);
        QFETCH(QString, shown);
        form->loket->setText(bore);
        form->hajt->setText(stroke);
        form->szog->setText(cylinders);
        form->szog->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form->szog, Qt::Key_Return);
        QCOMPARE(form->tav->text(), shown);
        QCOMPARE(form->tav->cursorPosition(), 0);
        // What is drawn: the caret, before the first digit, stands at the
        // field's left; the text is not scrolled off it.
        const QRect caret = form->tav->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        QVERIFY2(caret.left() < form->tav->width() / 4, qPrintable(QString::number(caret.left())));
    }

    void aPasteKeepsTheFirstLine_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("pasted");
        QTest::newRow("a spreadsheet cell, LF") << "Ctrl+V"
                                                << "58\n"
                                                << "58";
        QTest::newRow("CRLF, then more") << "Shift+Insert"
                                         << "7\r\n8"
                                         << "7";
        QTest::newRow("CR") << "context menu"
                            << "9\r"
                            << "9";
        QTest::newRow("line separator") << "Ctrl+V" << QStringLiteral("1\u20282") << "1";
        QTest::newRow("paragraph separator") << "context menu" << QStringLiteral("3\u20294") << "3";
        // Unicode's other mandatory breaks: invisible in a one-line field.
        QTest::newRow("next line (NEL)") << "Ctrl+V" << QStringLiteral("5\u00856") << "5";
        QTest::newRow("vertical tab") << "Shift+Insert" << QStringLiteral("7\u000B8") << "7";
        QTest::newRow("form feed") << "context menu" << QStringLiteral("9\u000C0") << "9";
        QTest::newRow("blanks and tabs are kept") << "Shift+Insert"
                                                  << " 5\t "
                                                  << " 5\t ";
        // Separators that break no line: information separators (bidi
        // paragraph class, not line breaks) and the zero-width space.
        QTest::newRow("record separator, zero-width space are kept")
            << "Ctrl+V" << QStringLiteral("1\u001E2\u200B3") << QStringLiteral("1\u001E2\u200B3");
        QTest::newRow("an empty first line") << "Ctrl+V"
                                             << "\n58"
                                             << "";
    }
    void aPasteKeepsTheFirstLine() {
        QFETCH(QString, how);
        QFETCH(QString, clipboard);
        QFETCH(QString, pasted);
        QGuiApplication::clipboard()->setText(clipboard);
        for (TEdit* field : fields()) {
            field->setText(QStringLiteral("old"));
            field->setFocus(Qt::TabFocusReason);
            field->selectAll();
            paste(field, how);
            QCOMPARE(field->text(), pasted);
            QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(field->text(), QStringLiteral("old"));
        }
    }

    // Typing, a paste and typing again are three steps to undo, as in a
    // plain line edit: each Ctrl+Z takes back one of them.
    void aPasteIsAStepOfItsOwn_data() {
        QTest::addColumn<QString>("how");
        for (const char* how : {"Ctrl+V", "Shift+Insert", "context menu"}) QTest::newRow(how) << how;
    }
    void aPasteIsAStepOfItsOwn() {
        QFETCH(QString, how);
        QGuiApplication::clipboard()->setText(QStringLiteral("2"));
        for (TEdit* field : {form->loket, form->hajt, form->szog}) {
            field->setText(QStringLiteral("58"));
            field->setFocus(Qt::TabFocusReason);
            field->end(false);
            QTest::keyClicks(field, QStringLiteral("1"));
            paste(field, how);
            QTest::keyClicks(field, QStringLiteral("3"));
            QCOMPARE(field->text(), QStringLiteral("58123"));
            for (const char* before : {"5812", "581", "58"}) {
                QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
                QCOMPARE(field->text(), QString::fromLatin1(before));
            }
        }
    }

    // A text dragged from another program onto a field: its first line goes
    // where it is dropped, in one step to undo. (dropped_text.sh drags it
    // from another program on an X server.)
    void aDropKeepsTheFirstLine_data() {
        QTest::addColumn<QString>("dropped");
        QTest::addColumn<int>("at");  // where in "11" the pointer is
        QTest::addColumn<QString>("result");
        QTest::newRow("two lines, after the entry") << "58\n99" << 2 << "1158";
        QTest::newRow("CRLF, before the entry") << "58\r\n" << 0 << "5811";
        QTest::newRow("paragraph separator, inside") << QStringLiteral("3\u20294") << 1 << "131";
        QTest::newRow("next line (NEL)") << QStringLiteral("7\u00858") << 2 << "117";
        QTest::newRow("one line, whole") << "5 8" << 1 << "15 81";
        QTest::newRow("an empty first line") << "\n58" << 2 << "11";
    }
    void aDropKeepsTheFirstLine() {
        QFETCH(QString, dropped);
        QFETCH(int, at);
        QFETCH(QString, result);
        for (TEdit* field : fields()) {
            // "11" typed over the field's text, the caret after it.
            field->setText(QStringLiteral("old"));
            field->setFocus(Qt::TabFocusReason);
            field->selectAll();
            QTest::keyClicks(field, QStringLiteral("11"));
            // The pointer on the caret's place before character `at`.
            field->setCursorPosition(at);
            const QPoint pointer = field->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
            field->setCursorPosition(2);
            QMimeData data;
            data.setText(dropped);
            QDragEnterEvent enter(pointer, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(field, &enter);
            QVERIFY(enter.isAccepted());
            QDropEvent drop(pointer, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(field, &drop);
            QVERIFY(drop.isAccepted());
            QCOMPARE(field->text(), result);
            if (result == u"11") continue;  // nothing dropped, nothing to undo
            // The drop alone, not the typing before it.
            QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(field->text(), QStringLiteral("11"));
        }
    }

    void aPastedCellComputes() {
        QGuiApplication::clipboard()->setText(QStringLiteral("58\r\n"));
        form->loket->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form->loket, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(form->loket, Qt::Key_Return);
        QCOMPARE(form->tav->text(), QStringLiteral("343.47"));
    }

    // The window has no accelerators: Alt with a key types nothing. AltGr
    // types what the keyboard layout gives it: Qt reports it on X11 as the
    // group switch alone, on Windows as Ctrl+Alt.
    void altTypesNothingButAltGrTypes_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("typed");
        QTest::newRow("Alt+O") << int(Qt::Key_O) << int(Qt::AltModifier) << "o"
                               << "";
        QTest::newRow("Alt+Shift+K") << int(Qt::Key_K) << int(Qt::AltModifier | Qt::ShiftModifier) << "K"
                                     << "";
        QTest::newRow("Alt+5") << int(Qt::Key_5) << int(Qt::AltModifier) << "5"
                               << "";
        QTest::newRow("AltGr+Q on X11") << int(Qt::Key_Backslash) << int(Qt::GroupSwitchModifier) << "\\"
                                        << "\\";
        QTest::newRow("AltGr+V on Windows") << int(Qt::Key_At) << int(Qt::ControlModifier | Qt::AltModifier) << "@"
                                            << "@";
        QTest::newRow("O") << int(Qt::Key_O) << int(Qt::NoModifier) << "o"
                           << "o";
    }
    void altTypesNothingButAltGrTypes() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(QString, typed);
        QCOMPARE(QApplication::focusWidget(), form->loket);
        QCOMPARE(form->loket->selectedText(), QStringLiteral("58"));
        QTest::sendKeyEvent(QTest::Click, form->loket, Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));
        if (typed.isEmpty()) {
            QCOMPARE(form->loket->text(), QStringLiteral("58"));
            QCOMPARE(form->loket->selectedText(), QStringLiteral("58"));
        } else {
            QCOMPARE(form->loket->text(), typed);
        }
    }

    // Qt draws the whole text at every blink of the caret: a focused long
    // entry keeps its caret steady, and the desktop's blinking comes back
    // with the focus in a short one. The text itself stays whole.
    void aLongEntryKeepsASteadyCaret() {
        QStyleHints* hints = QGuiApplication::styleHints();
        const int blinking = hints->cursorFlashTime();
        QVERIFY(blinking >= 2);
        const QString entry(1 << 20, u'5');
        QGuiApplication::clipboard()->setText(entry);
        QTest::keyClick(form->loket, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(form->loket->text(), entry);
        QCOMPARE(hints->cursorFlashTime(), 0);
        form->hajt->setFocus(Qt::TabFocusReason);
        QCOMPARE(hints->cursorFlashTime(), blinking);
        form->loket->setFocus(Qt::MouseFocusReason);
        QCOMPARE(hints->cursorFlashTime(), 0);
        form->szog->setFocus(Qt::TabFocusReason);
        QCOMPARE(hints->cursorFlashTime(), blinking);
    }
};

int main(int argc, char** argv) { return test::runTestCase<EditTest>(argc, argv); }

#include "edit_test.moc"
