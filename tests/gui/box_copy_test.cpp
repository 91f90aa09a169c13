// SPDX-License-Identifier: MIT
// Copying from a failure box on a real X server, where the clipboard and the
// selection belong to the program that copied last: what a person selects in
// the box and copies, by key or by selecting it with the mouse, is the
// message's own characters, without the marks the box adds for its layout;
// with nothing selected, Ctrl+C copies the whole message. Run by on_screen.sh.

#include <functional>
#include <memory>

#include <QClipboard>
#include <QLabel>

#include "kalvadur/window/form1.h"
#include "tests/gui/support/active_form.h"
#include "tests/gui/support/gui_test.h"

using namespace kalvadur;

namespace {

const QString sentence = QStringLiteral("' is not a valid floating point value.");

QLabel* messageLabel(const QMessageBox& box) {
    for (QLabel* label : box.findChildren<QLabel*>()) {
        if (label->text() == box.text()) return label;
    }
    return nullptr;
}

}  // namespace

class BoxCopyTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form;

    // Brings up the box for `entry` in the bore field and runs `whileUp` with
    // its label before the box is answered.
    void withBox(const QString& entry, const std::function<void(QLabel&)>& whileUp) {
        form->loket->setText(entry);
        form->loket->setFocus(Qt::TabFocusReason);
        bool ran = false;
        const test::BoxAnswerer answerer([&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QLabel* label = box != nullptr ? messageLabel(*box) : nullptr;
            if (label == nullptr) return;
            whileUp(*label);
            ran = true;
        });
        QTest::keyClick(form->loket, Qt::Key_Return);
        QVERIFY(answerer.box().seen);
        QVERIFY(ran);
    }

private Q_SLOTS:
    void init() {
        form = test::activeForm();
        QVERIFY(form != nullptr);
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    }

    void cleanup() { form.reset(); }

    // `selected` is found in the label's text as laid out, selected there and
    // copied with the key.
    void aSelectionCopiesItsOwnCharacters_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("selected");  // as laid out, marks included
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("copied");
        QTest::newRow("digits of the entry, its isolate before them")
            << "58,5x" << QStringLiteral("\u206858") << "Ctrl+C"
            << "58";
        QTest::newRow("the whole sentence, its marks and isolates")
            << "58,5x" << QStringLiteral("\u200E'\u206858,5x\u2069") + sentence << "Ctrl+Insert"
            << "'58,5x" + sentence;
        QTest::newRow("a long run, its break chances")
            << QString(20, u'7') + u'x'
            << QString(15, u'7') + QChar(0x200B) + QString(5, u'7') + QStringLiteral("x\u2069'") << "Ctrl+C"
            << QString(20, u'7') + QStringLiteral("x'");
        QTest::newRow("the entry's own zero-width space is kept")
            << QStringLiteral("5\u200B8") << QStringLiteral("5\u200B8\u2069") << "Ctrl+C" << QStringLiteral("5\u200B8");
    }
    void aSelectionCopiesItsOwnCharacters() {
        QFETCH(QString, entry);
        QFETCH(QString, selected);
        QFETCH(QString, key);
        QFETCH(QString, copied);
        withBox(entry, [&](QLabel& label) {
            const qsizetype at = label.text().indexOf(selected);
            QVERIFY2(at >= 0, qPrintable(label.text()));
            label.setSelection(static_cast<int>(at), static_cast<int>(selected.size()));
            label.setFocus(Qt::MouseFocusReason);
            if (key == u"Ctrl+C") {
                QTest::keyClick(&label, Qt::Key_C, Qt::ControlModifier);
            } else {
                QTest::keyClick(&label, Qt::Key_Insert, Qt::ControlModifier);
            }
        });
        QCOMPARE(QGuiApplication::clipboard()->text(), copied);
    }

    // After a click into the message, as when its OK has the focus.
    void withNothingSelectedCtrlCCopiesTheWholeMessage() {
        const QString entry = QStringLiteral("58,5x");
        withBox(entry, [](QLabel& label) {
            QTest::mouseClick(&label, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
            QVERIFY(!label.hasSelectedText());
            QTest::keyClick(&label, Qt::Key_C, Qt::ControlModifier);
        });
        QCOMPARE(QGuiApplication::clipboard()->text(), u'\'' + entry + sentence);
    }

    // A double-click selects a word, which X gives to the middle button's paste.
    void aWordSelectedWithTheMouseIsTheSelection() {
        if (!QGuiApplication::clipboard()->supportsSelection()) QSKIP("no selection on this platform");
        withBox(QStringLiteral("58 x"), [](QLabel& label) {
            // The middle of "58", after the quote mark, on the first line.
            const QFontMetrics metrics(label.font());
            const QPoint inFiftyEight(label.contentsRect().left() + metrics.horizontalAdvance(QStringLiteral("'5")),
                                      label.contentsRect().top() + metrics.height() / 2);
            QTest::mouseDClick(&label, Qt::LeftButton, Qt::NoModifier, inFiftyEight);
            QVERIFY(label.hasSelectedText());
        });
        QCOMPARE(QGuiApplication::clipboard()->text(QClipboard::Selection), QStringLiteral("58"));
    }
};

int main(int argc, char** argv) { return test::runTestCase<BoxCopyTest>(argc, argv); }

#include "box_copy_test.moc"
