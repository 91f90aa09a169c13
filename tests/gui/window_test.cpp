// SPDX-License-Identifier: MIT
// The calculator window as a user meets it: its controls as laid out, the
// keyboard, the computation behind "OK", and the failure box for bad entries.

#include <memory>

#include <QFile>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QWindow>
#include <QXmlStreamReader>
#include <QtMath>

#include "kalvadur/toolkit/application/number_settings.h"
#include "kalvadur/window/form1.h"
#include "tests/gui/support/gui_test.h"
#include "tests/gui/support/wcag_contrast.h"

using namespace kalvadur;
using kalvadur::toolkit::setDecimalSeparator;

namespace {

// A control as Qt Designer wrote it into the layout file.
struct DesignedControl {
    // Place and size within the parent widget, in the layout's own pixels.
    QRect geometry;
    // Stays 0 where the layout gives no font size; the layout test then fails on that control, as
    // 0 is not among the sizes it knows.
    int points = 0;
    bool bold = false;
    QColor color;  // a fixed text colour; none where the desktop's is used
};

// The texts of an element's children by their names: <x>, <pointsize>, <red>.
QHash<QString, QString> childTexts(QXmlStreamReader& xml) {
    // Expects the reader on the parent's start tag and leaves it on the parent's end tag. The
    // children must hold plain text. If a name occurs twice, the later text replaces the earlier.
    QHash<QString, QString> texts;
    while (xml.readNextStartElement()) {
        const QString name = xml.name().toString();
        texts.insert(name, xml.readElementText());
    }
    return texts;
}

// Takes the reader on the start tag of a property and leaves it on that property's end tag, which
// readWidgets needs in order to go on with the next sibling. Kinds of property that no test asks
// about are skipped.
void readProperty(QXmlStreamReader& xml, DesignedControl& control) {
    const QString property = xml.attributes().value(QLatin1StringView("name")).toString();
    // With no child element the reader already stands on the property's end tag, so skipping
    // further here would run past the enclosing widget.
    if (!xml.readNextStartElement()) return;  // a property without a value
    if (property == u"geometry") {
        // Afterwards the reader stands on the end of the rectangle, one level below the property;
        // the last line of the function climbs that level. The font branch works the same way.
        const QHash<QString, QString> rect = childTexts(xml);
        control.geometry =
            QRect(rect.value(QStringLiteral("x")).toInt(), rect.value(QStringLiteral("y")).toInt(),
                  rect.value(QStringLiteral("width")).toInt(), rect.value(QStringLiteral("height")).toInt());
    } else if (property == u"font") {
        const QHash<QString, QString> font = childTexts(xml);
        control.points = font.value(QStringLiteral("pointsize")).toInt();
        control.bold = font.value(QStringLiteral("bold")) == u"true";
    } else if (property == u"palette") {
        // The colour of the one role the layout sets, its active group's first.
        while (!(xml.isEndElement() && xml.name() == u"palette") && !xml.atEnd()) {
            xml.readNext();
            // Once a valid colour is found, later ones are passed over. The loop still runs on to
            // the palette's end tag, so that the reader leaves at the same depth as in the other
            // branches. The test for the document's end stops it on a broken file.
            if (!xml.isStartElement() || xml.name() != u"color" || control.color.isValid()) continue;
            const QHash<QString, QString> rgb = childTexts(xml);
            control.color = QColor(rgb.value(QStringLiteral("red")).toInt(), rgb.value(QStringLiteral("green")).toInt(),
                                   rgb.value(QStringLiteral("blue")).toInt());
        }
    } else {
        xml.skipCurrentElement();
    }
    xml.skipCurrentElement();  // to the property's end
}

// Each widget's own properties, below `widget` (none for a layout's).
void readWidgets(QXmlStreamReader& xml, const QString& widget, QHash<QString, DesignedControl>& controls) {
    // Ends at the end tag of the element it was called for. Each branch must use up exactly one
    // child, or the recursion would lose its place in the tree.
    while (xml.readNextStartElement()) {
        if (xml.name() == u"widget") {
            // A nested widget collects its properties under its own name. The result is flat, so a
            // control is found whatever it is nested in.
            readWidgets(xml, xml.attributes().value(QLatin1StringView("name")).toString(), controls);
        } else if (xml.name() == u"property" && !widget.isEmpty()) {
            // The entry is made by the first property read, so a widget without properties does
            // not appear in the result.
            readProperty(xml, controls[widget]);
        } else {
            // Layouts, items and the like have no entry. Passing an empty name keeps their
            // properties from being credited to the widget around them.
            readWidgets(xml, QString(), controls);
        }
    }
}

// A file that cannot be opened gives an empty result, which the layout test reports as a control
// that is not in the layout.
QHash<QString, DesignedControl> designedControls(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QXmlStreamReader xml(&file);
    QHash<QString, DesignedControl> controls;
    readWidgets(xml, QString(), controls);
    return controls;
}

}  // namespace

// Every slot, and every row of a table, gets a new window from init and loses it in cleanup, so
// tests may change entries freely. Keys go to whatever holds the focus, as a user's would. A
// failure box is modal: the key press that brings it up does not return until the box is closed. A
// BoxAnswerer must therefore exist before that press, and what it saw can be read straight after
// it.
class WindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form;

    static QWidget* focused() { return QApplication::focusWidget(); }
    // Needs a control in this program to hold the focus, which init provides by waiting for the
    // active window. The key goes to the control itself, so the window's handling of dialog keys
    // is tested from where the user stands.
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(focused(), key, modifiers);
    }
    // Gives null for an unknown name, and searches nested children too.
    QWidget* named(const QString& name) const { return form->findChild<QWidget*>(name); }

private Q_SLOTS:
    // The separator is set anew each time because it outlives the window and one of the tests
    // changes it to a comma. Without an active window no control would hold the focus, so a failed
    // wait stops the test here, before it runs.
    void init() {
        setDecimalSeparator(U'.');
        form = std::make_unique<TForm1>(nullptr);
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    // Destroys the window before the next init makes another, so that two windows never compete
    // for the focus.
    void cleanup() { form.reset(); }

    void startsWithTheEntriesAndTheFocusInTheBore() {
        QCOMPARE(form->loket->text(), QStringLiteral("58"));
        QCOMPARE(form->hajt->text(), QStringLiteral("65"));
        QCOMPARE(form->szog->text(), QStringLiteral("2"));
        QCOMPARE(form->tav->text(), QString());
        QCOMPARE(focused(), form->loket);
        // The entry is selected from the start, so the first key typed replaces it.
        QCOMPARE(form->loket->selectedText(), QStringLiteral("58"));
        QCOMPARE(form->Label6->text(), QStringLiteral("Kalvadur"));
        QCOMPARE(form->Label3->text(), QStringLiteral("Furatátmérő :"));
        QCOMPARE(form->Label2->text(), QStringLiteral("Lökethossz :"));
        QCOMPARE(form->Label4->text(), QStringLiteral("Hengerszám :"));
        QCOMPARE(form->Label5->text(), QStringLiteral("Hengertérfogat :"));
        QCOMPARE(form->Button1->text(), QStringLiteral("OK"));
        QVERIFY(form->Button1->isDefault());
        // Only that there is some text is required, so its wording can change without touching
        // this test.
        QVERIFY(!form->Label1->text().isEmpty());
    }

    // What Qt Designer says of each control reaches the window: the test reads
    // the layout file for it, as the designer wrote it, while the window has
    // it through uic and the form's own finish.
    void controlsStandWhereTheLayoutPutsThem_data() {
        QTest::addColumn<QString>("name");
        for (const char* name : {"Label6", "Label1", "Label3", "loket", "Label8", "Label2", "hajt", "Label9", "Label4",
                                 "szog", "Label10", "Button1", "Label5", "tav", "Label11"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void controlsStandWhereTheLayoutPutsThem() {
        QFETCH(QString, name);
        // The file is read anew for each control, which keeps the rows independent of each other.
        const QHash<QString, DesignedControl> layout = designedControls(QStringLiteral(KALVADUR_LAYOUT));
        QVERIFY2(layout.contains(name), "not in the layout");
        const DesignedControl& designed = layout[name];
        // Points as pixels at the layout's 96 pixels per inch, 4/3 of a pixel
        // a point, to the nearest: the sizes the layout uses.
        const QHash<int, int> pixelsOfPoints{{8, 11}, {12, 16}, {14, 19}, {24, 32}};
        // A size missing from the table stops the row and prints the number, rather than comparing
        // with a default of 0 further down.
        QVERIFY2(pixelsOfPoints.contains(designed.points), qPrintable(QString::number(designed.points)));

        QWidget* control = named(name);
        QVERIFY(control != nullptr);
        QCOMPARE(control->pos(), designed.geometry.topLeft());
        // Labels size themselves: only their corner counts.
        if (qobject_cast<QLabel*>(control) == nullptr) QCOMPARE(control->size(), designed.geometry.size());
        // QFont gives a pixel size of -1 for a font set in points, so this also requires the form
        // to set its fonts in pixels. For example, 14 points are 18.67 pixels and must come out as
        // 19.
        QCOMPARE(control->font().pixelSize(), pixelsOfPoints[designed.points]);
        QCOMPARE(control->font().bold(), designed.bold);
        // The role that colours a control's text depends on its kind: entries, buttons and labels
        // each draw with a different one, and checking the wrong role would compare a colour
        // nobody sees.
        const QPalette::ColorRole role = qobject_cast<QLineEdit*>(control)     ? QPalette::Text
                                         : qobject_cast<QPushButton*>(control) ? QPalette::ButtonText
                                                                               : QPalette::WindowText;
        // Where the layout fixes no colour, the control must follow the application's palette, so
        // that it stays readable under the desktop's own colours.
        const QColor expected = designed.color.isValid() ? designed.color : QApplication::palette().color(role);
        QCOMPARE(control->palette().color(role), expected);
    }

    // Goes round the five controls and one step further, to cover the wrap from the last back to
    // the first, then the same backwards. Both forms in which Shift+Tab can arrive are tried.
    void tabAndShiftTabFollowTheTabOrderRoundAndRound() {
        const QList<QWidget*> order{form->loket, form->hajt, form->szog, form->tav, form->Button1};
        for (int step = 1; step <= 6; ++step) {
            press(Qt::Key_Tab);
            // The focus starts on index 0, so step 1 expects index 1, step 5 wraps to loket and
            // step 6 ends on hajt.
            QCOMPARE(focused(), order[step % 5]);
        }
        QCOMPARE(focused(), form->hajt);
        QCOMPARE(form->hajt->selectedText(), QStringLiteral("65"));  // entered by key: all selected
        for (QWidget* expected :
             QList<QWidget*>{form->loket, form->Button1, form->tav, form->szog, form->hajt, form->loket}) {
            press(Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(focused(), expected);
        }
        press(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(focused(), form->Button1);
        press(Qt::Key_Tab);
        QCOMPARE(focused(), form->loket);
        // Ctrl+Tab must leave the focus where it is, neither moving it on nor back.
        press(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(focused(), form->loket);
    }

    void arrowsMoveTheFocusOnlyFromTheButton_data() {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("caret");  // where the caret of an edit ends, from the end of "58"
        const int none = Qt::NoModifier, alt = Qt::AltModifier;
        // The order is a ring with the button as its last member: forwards from it comes loket,
        // the first, and backwards comes tav, the one before it.
        QTest::newRow("Right from the button") << Qt::Key_Right << none << "Button1"
                                               << "loket" << -1;
        QTest::newRow("Down from the button") << Qt::Key_Down << none << "Button1"
                                              << "loket" << -1;
        QTest::newRow("Left from the button") << Qt::Key_Left << none << "Button1"
                                              << "tav" << -1;
        QTest::newRow("Up from the button") << Qt::Key_Up << none << "Button1"
                                            << "tav" << -1;
        QTest::newRow("Left in an edit") << Qt::Key_Left << none << "loket"
                                         << "loket" << 1;
        // Up moves the caret from 2 to 1 just as Left does, and Down acts as Right. For these two
        // the caret is already at the end of "58", so it stays at 2.
        QTest::newRow("Up in an edit") << Qt::Key_Up << none << "loket"
                                       << "loket" << 1;
        QTest::newRow("Right in an edit") << Qt::Key_Right << none << "loket"
                                          << "loket" << 2;
        QTest::newRow("Down in an edit") << Qt::Key_Down << none << "loket"
                                         << "loket" << 2;
        // With Alt held the arrows do nothing, not even the button's own focus moves.
        for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down}) {
            const QString name = QKeySequence(key).toString();
            QTest::addRow("Alt+%s on the button", qPrintable(name)) << key << alt << "Button1"
                                                                    << "Button1" << -1;
            QTest::addRow("Alt+%s in an edit", qPrintable(name)) << key << alt << "loket"
                                                                 << "loket" << 2;
        }
    }

    void arrowsMoveTheFocusOnlyFromTheButton() {
        QFETCH(Qt::Key, key);
        QFETCH(int, modifiers);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(int, caret);
        // Moves the focus without the Tab reason, which would select the whole entry again.
        named(from)->setFocus(Qt::OtherFocusReason);
        // The window starts with "58" selected. An arrow key would first collapse that selection
        // instead of moving the caret by one, so it is cleared before the caret is put behind the
        // "8".
        form->loket->deselect();
        form->loket->setCursorPosition(2);
        press(key, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(focused(), named(to));
        // Rows that start on the button carry -1, as no caret is involved there.
        if (caret >= 0) QCOMPARE(form->loket->cursorPosition(), caret);
    }

    // Plain Enter computes from any control, also from the button and the result field. With
    // Shift, Ctrl or Alt it does nothing, and the keypad's Enter follows the same rules as the
    // main one.
    void enterClicksTheButtonFromEveryControl_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("computes");
        for (const char* name : {"loket", "hajt", "szog", "tav", "Button1"}) {
            QTest::addRow("Enter in %s", name) << name << Qt::Key_Return << int(Qt::NoModifier) << true;
        }
        QTest::newRow("keypad Enter") << "szog" << Qt::Key_Enter << int(Qt::KeypadModifier) << true;
        QTest::newRow("Shift+Enter") << "szog" << Qt::Key_Return << int(Qt::ShiftModifier) << false;
        QTest::newRow("Ctrl+Enter") << "szog" << Qt::Key_Return << int(Qt::ControlModifier) << false;
        QTest::newRow("Alt+Enter") << "szog" << Qt::Key_Return << int(Qt::AltModifier) << false;
        QTest::newRow("Alt+Enter on the button") << "Button1" << Qt::Key_Return << int(Qt::AltModifier) << false;
        QTest::newRow("Alt+keypad Enter on the button")
            << "Button1" << Qt::Key_Enter << int(Qt::AltModifier | Qt::KeypadModifier) << false;
        QTest::newRow("Ctrl+keypad Enter")
            << "hajt" << Qt::Key_Enter << int(Qt::ControlModifier | Qt::KeypadModifier) << false;
        // Escape must not compute, nor close the window as it would a dialog; the test checks
        // both.
        QTest::newRow("Escape in an edit") << "szog" << Qt::Key_Escape << int(Qt::NoModifier) << false;
        QTest::newRow("Escape on the button") << "Button1" << Qt::Key_Escape << int(Qt::NoModifier) << false;
    }

    void enterClicksTheButtonFromEveryControl() {
        QFETCH(QString, from);
        QFETCH(Qt::Key, key);
        QFETCH(int, modifiers);
        QFETCH(bool, computes);
        // A text that no computation produces, so an unchanged field shows that nothing was
        // computed.
        form->tav->setText(QStringLiteral("before"));
        named(from)->setFocus(Qt::OtherFocusReason);
        QSignalSpy clicks(form->Button1, &QPushButton::clicked);
        press(key, Qt::KeyboardModifiers(modifiers));
        // Two cylinders with a bore of 58 mm and a stroke of 65 mm, taken in centimetres: 2 x pi/4
        // x 5.8 x 5.8 x 6.5 = 343.47.
        QCOMPARE(form->tav->text(), computes ? QStringLiteral("343.47") : QStringLiteral("before"));
        // Exactly one click is required: with the focus on the button, both the window and the
        // button could answer the same Enter.
        QCOMPARE(clicks.size(), computes ? 1 : 0);
        QCOMPARE(focused(), named(from));
        QVERIFY(form->isVisible());
    }

    // The second set of entries gives 4 x pi/4 x 8.6 x 8.6 x 8.6 = 1998.23, so a result left over
    // from the mouse click cannot pass for the one from the space bar.
    void mouseAndSpaceClickTheButton() {
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QCOMPARE(form->tav->text(), QStringLiteral("343.47"));
        form->loket->setText(QStringLiteral("86"));
        form->hajt->setText(QStringLiteral("86"));
        form->szog->setText(QStringLiteral("4"));
        form->Button1->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Space);
        QCOMPARE(form->tav->text(), QStringLiteral("1998.23"));
    }

    // The focused button shows a mark: a closed outline inside its border (which
    // stays the default button's), each of its pixels in contrast of at least
    // 3:1 with what it covers.
    void theFocusedButtonShowsAMark() {
        // The picture without the mark is taken while the result field has the focus, the
        // neighbour before the button, so that a single Tab changes nothing but the focus.
        form->tav->setFocus(Qt::TabFocusReason);
        const QImage unfocused = form->Button1->grab().toImage();
        press(Qt::Key_Tab);
        QCOMPARE(focused(), form->Button1);
        const QImage marked = form->Button1->grab().toImage();
        QCOMPARE(marked.size(), unfocused.size());

        QRect changed;
        QList<QPoint> weak;
        for (int y = 0; y < marked.height(); ++y) {
            for (int x = 0; x < marked.width(); ++x) {
                const QRgb before = unfocused.pixel(x, y), after = marked.pixel(x, y);
                if (before == after) continue;
                // Grows into the smallest rectangle round all pixels that differ, which the checks
                // below take as the outline's extent.
                changed |= QRect(x, y, 1, 1);
                if (test::wcagContrast(before, after) < 3.0) weak << QPoint(x, y);
            }
        }
        QVERIFY2(!changed.isEmpty(), "the button looks the same with and without the focus");
        QVERIFY2(weak.isEmpty(), qPrintable(QStringLiteral("%1 pixels of the mark in low contrast").arg(weak.size())));
        // The picture is in device pixels while the border is meant as 2 logical ones, so it grows
        // with the screen's scale: at a ratio of 1.5 it is 3 device pixels.
        const int border = qCeil(2 * marked.devicePixelRatio());
        const QRect button(QPoint(0, 0), marked.size());
        QVERIFY2(button.adjusted(border, border, -border, -border).contains(changed), "the border changed");
        // Holds when the changed area reaches round the middle of the button; a mark in one corner
        // would fail.
        QVERIFY(changed.contains(button.center()));  // round the caption
        // Closed: every side of the outline is drawn along its whole length.
        for (int x = changed.left(); x <= changed.right(); ++x) {
            // The sides of the changed rectangle are walked pixel by pixel, both ends included. A
            // dotted line would leave some pixels unchanged and fail, even if it spans the same
            // rectangle.
            QVERIFY(marked.pixel(x, changed.top()) != unfocused.pixel(x, changed.top()));
            QVERIFY(marked.pixel(x, changed.bottom()) != unfocused.pixel(x, changed.bottom()));
        }
        for (int y = changed.top(); y <= changed.bottom(); ++y) {
            QVERIFY(marked.pixel(changed.left(), y) != unfocused.pixel(changed.left(), y));
            QVERIFY(marked.pixel(changed.right(), y) != unfocused.pixel(changed.right(), y));
        }
    }

    // Entering by Tab selects the whole entry; a click must instead put the caret where the user
    // pointed.
    void aMouseClickDoesNotSelectTheWholeEntry() {
        QTest::mouseClick(form->hajt, Qt::LeftButton);
        QCOMPARE(focused(), form->hajt);
        QVERIFY(!form->hajt->hasSelectedText());
        QVERIFY(!form->loket->hasSelectedText());  // the selection left with the focus
    }

    void focusBackFromAPopupKeepsTheCaret() {
        QTest::mouseClick(form->hajt, Qt::LeftButton);
        // A caret between the two digits lies neither at the start nor at the end, so a reset in
        // either direction would be noticed.
        form->hajt->setCursorPosition(1);
        QFocusEvent back(QEvent::FocusIn, Qt::PopupFocusReason);  // as when the context menu closes
        QApplication::sendEvent(form->hajt, &back);
        QVERIFY(!form->hajt->hasSelectedText());
        QCOMPARE(form->hajt->cursorPosition(), 1);
        // The same kind of event with the Tab reason does select the entry, which shows that the
        // reason alone makes the difference.
        QFocusEvent tabbedIn(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(form->hajt, &tabbedIn);
        QCOMPARE(form->hajt->selectedText(), QStringLiteral("65"));
    }

    void theResultUsesTheDecimalSeparator() {
        // The window already exists at this point, so the separator must be looked up at each
        // computation and not kept from the start.
        setDecimalSeparator(U',');
        press(Qt::Key_Return);
        QCOMPARE(form->tav->text(), QStringLiteral("343,47"));
        // With the comma set, the point is no longer accepted, so the entry that would be good
        // elsewhere brings up the box and the earlier result stays.
        form->loket->setText(QStringLiteral("58.5"));
        const test::BoxAnswerer answerer;
        press(Qt::Key_Return);
        QVERIFY(answerer.box().seen);
        QCOMPARE(form->tav->text(), QStringLiteral("343,47"));
        // The window becomes active again some time after the box closes. Without the wait the
        // next key could find no focused control.
        QTRY_COMPARE(QApplication::activeWindow(), form.get());
        form->loket->setText(QStringLiteral("58,5"));
        press(Qt::Key_Return);
        // 58,5 is read as a bore of 5.85 cm: 2 x pi/4 x 5.85 x 5.85 x 6.5 = 349.42.
        QCOMPARE(form->tav->text(), QStringLiteral("349,42"));
    }

    void aBadEntryShowsItsBoxAndChangesNothing_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("message");
        const QString invalid = QStringLiteral("'%1' is not a valid floating point value.");
        QTest::newRow("letters in the bore") << "loket"
                                             << "abc" << invalid.arg("abc");
        QTest::newRow("letters in the stroke") << "hajt"
                                               << "abc" << invalid.arg("abc");
        QTest::newRow("letters in the cylinders") << "szog"
                                                  << "abc" << invalid.arg("abc");
        QTest::newRow("empty") << "loket"
                               << "" << invalid.arg("");
        // The blanks at both ends come back in the message as typed, so the entry must be quoted
        // untrimmed. The blank between the digits is what makes it invalid.
        QTest::newRow("spaces kept") << "hajt"
                                     << "  6 5 " << invalid.arg("  6 5 ");
        QTest::newRow("a tab") << "szog"
                               << "\t2" << invalid.arg("\t2");
        QTest::newRow("control characters") << "loket"
                                            << "5\x01\x1b" << invalid.arg("5\x01\x1b");
        QTest::newRow("format directives")
            << "loket"
            << "%s%n%p" << QStringLiteral("'%s%n%p' is not a valid floating point value.");
        QTest::newRow("beyond Latin-1") << "hajt"
                                        << "ő€日本" << invalid.arg("ő€日本");
        QTest::newRow("comma when the separator is a point") << "loket"
                                                             << "1,5" << invalid.arg("1,5");
        // The entry is well formed and can be read as a number, so the message comes from the
        // arithmetic and quotes nothing.
        QTest::newRow("overflow") << "loket"
                                  << "1.1e2466" << QStringLiteral("Floating point overflow.");
        // This bore gives about 1.2e19 cubic centimetres, or 1.2e21 hundredths, where a signed
        // 64-bit integer ends near 9.2e18. The entry itself is a valid number, so the failure is
        // again one of arithmetic.
        QTest::newRow("beyond 64-bit hundredths") << "loket"
                                                  << "1.09e10" << QStringLiteral("Invalid floating point operation.");
    }

    void aBadEntryShowsItsBoxAndChangesNothing() {
        QFETCH(QString, field);
        QFETCH(QString, entry);
        QFETCH(QString, message);
        // Computes once with the good entries, so the result field holds 343.47 and the check
        // after the box can tell that the failure left it alone.
        press(Qt::Key_Return);
        auto* edit = qobject_cast<QLineEdit*>(named(field));
        const QString good = edit->text();
        edit->setText(entry);
        edit->setFocus(Qt::OtherFocusReason);
        {
            // The block ends the answerer's life before the corrected entry is tried. A second box
            // would then find nobody waiting, be noted as unexpected and fail the run.
            const test::BoxAnswerer answerer;
            press(Qt::Key_Return);
            const test::SeenBox& box = answerer.box();
            QVERIFY(box.seen);
            QCOMPARE(box.caption, toolkit::TApplication::current()->title());
            // Three texts must agree for a short message: the full one, the part shown without its
            // layout marks, and what a screen reader gets as the label's name.
            QCOMPARE(box.fullText, message);
            QCOMPARE(box.shownText, message);
            QCOMPARE(box.labelName, message);
            QCOMPARE(box.icon, QMessageBox::Critical);
            QCOMPARE(box.buttonCount, 1);
            QVERIFY(box.applicationModal);
            QCOMPARE(box.owner, form.get());
        }
        QCOMPARE(form->tav->text(), QStringLiteral("343.47"));
        // The wrong entry stays as typed and keeps the focus, so the user can correct it in place.
        QCOMPARE(edit->text(), entry);
        QTRY_COMPARE(QApplication::activeWindow(), form.get());
        QCOMPARE(focused(), edit);
        // Corrected, the entry computes again (after an arithmetic failure too).
        edit->setText(good);
        // Emptied first, so that the result below can only come from a new computation.
        form->tav->clear();
        press(Qt::Key_Return);
        QCOMPARE(form->tav->text(), QStringLiteral("343.47"));
    }

    void theWindowTakesNoInputWhileABoxIsUp() {
        form->loket->setText(QStringLiteral("abc"));
        QSignalSpy clicks(form->Button1, &QPushButton::clicked);
        QWindow* window = form->windowHandle();
        // The function runs while the box is up and before it is answered. It refers to locals of
        // this test, which outlive it because the press below returns after the box is gone.
        const test::BoxAnswerer answerer([&] {
            // Through the window system, as a user's input arrives.
            QTest::mouseClick(window, Qt::LeftButton, {},
                              form->Button1->mapTo(form.get(), form->Button1->rect().center()));
            QTest::keyClick(window, Qt::Key_Return);
            // A letter that got through would be typed into the entry, which still has to read
            // "abc" at the end.
            QTest::keyClick(window, Qt::Key_A);
        });
        press(Qt::Key_Return);
        QVERIFY(answerer.box().seen);
        QCOMPARE(clicks.count(), 1);  // the Enter that brought up the box, nothing after it
        QCOMPARE(form->loket->text(), QStringLiteral("abc"));
    }

    void aMegabyteEntryIsQuotedWholeInABoxThatFitsTheScreen() {
        const QString entry(1 << 20, QChar(u'7'));
        // The trailing "x" makes the entry invalid, so that it is quoted in a box and not
        // computed.
        form->szog->setText(entry + u'x');
        // QLineEdit cuts texts at 32767 characters unless told otherwise, so the form has to raise
        // that limit for this to hold.
        QCOMPARE(form->szog->text().size(), entry.size() + 1);  // no length limit of its own
        const test::BoxAnswerer answerer;
        press(Qt::Key_Return);
        const test::SeenBox& box = answerer.box();
        QVERIFY(box.seen);
        QCOMPARE(box.fullText, u'\'' + entry + QStringLiteral("x' is not a valid floating point value."));
        // The full text keeps more than a million characters, while what is laid out has to stay
        // small and still end with the reason for the failure.
        QVERIFY(box.shownText.size() < 4000);
        QVERIFY(box.shownText.endsWith(QStringLiteral("valid floating point value.")));
        // The outer rectangle is compared, title bar and frame included, with the part of the
        // screen that panels leave free, so the OK button stays within reach.
        QVERIFY2(box.screen.contains(box.frame),
                 qPrintable(QStringLiteral("box %1x%2").arg(box.frame.width()).arg(box.frame.height())));
        QCOMPARE(form->tav->text(), QString());
    }

    // The result field is an ordinary edit and accepts typing, but what is typed there has no part
    // in the computation and is overwritten by it.
    void theResultFieldTakesTypingUntilTheNextComputation() {
        form->tav->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(form->tav, QStringLiteral("12"));
        QCOMPARE(form->tav->text(), QStringLiteral("12"));
        press(Qt::Key_Return);
        QCOMPARE(form->tav->text(), QStringLiteral("343.47"));
    }

    void aSmallWindowScrollsAndBringsTheFocusIntoView() {
        QScrollArea* area = form->scrollArea();
        QVERIFY(!area->horizontalScrollBar()->isVisible());
        QVERIFY(!area->verticalScrollBar()->isVisible());
        form->resize(200, 200);
        // The bars appear when the layout has handled the new size, which may come after resize
        // returns, hence the waiting form of the check.
        QTRY_VERIFY(area->horizontalScrollBar()->isVisible());
        QVERIFY(area->verticalScrollBar()->isVisible());
        // Starts from the entry before the result field, so the keys below lead on to tav, then to
        // the button, then round to loket at the other end of the form.
        form->szog->setFocus(Qt::MouseFocusReason);
        for (QWidget* control : QList<QWidget*>{form->tav, form->Button1, form->loket}) {
            // The last step uses Right, which moves the focus because it comes from the button;
            // this covers scrolling for arrow keys as well as for Tab.
            press(control == form->loket ? Qt::Key_Right : Qt::Key_Tab);
            QCOMPARE(focused(), control);
            // The scroll bars' values are the content's coordinates of the top left visible point.
            // With the viewport's size they give the visible part in the same coordinates as the
            // controls' geometry, so the two can be compared directly.
            const QRect shown(QPoint(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value()),
                              area->viewport()->size());
            QVERIFY2(shown.contains(control->geometry()), qPrintable(control->objectName()));
        }
        form->resize(500, 500);
        QTRY_VERIFY(!area->verticalScrollBar()->isVisible());
        QVERIFY(!area->horizontalScrollBar()->isVisible());
    }

    // The names repeat the visible labels without their colon and add the unit, because a screen
    // reader announces the field without the labels beside it.
    void inputsAreNamedForScreenReaders() {
        QCOMPARE(form->loket->accessibleName(), QStringLiteral("Furatátmérő, mm"));
        QCOMPARE(form->hajt->accessibleName(), QStringLiteral("Lökethossz, mm"));
        QCOMPARE(form->szog->accessibleName(), QStringLiteral("Hengerszám, db"));
        QCOMPARE(form->tav->accessibleName(), QStringLiteral("Hengertérfogat, cm3"));
    }
};

// Runs the window tests under the program's own application object, which has to exist before the
// first widget is made.
int main(int argc, char** argv) { return test::runTestCase<WindowTest>(argc, argv); }

#include "window_test.moc"
