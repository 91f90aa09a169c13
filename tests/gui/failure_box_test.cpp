// SPDX-License-Identifier: MIT
// The failure box for an entry that holds right-to-left characters, or is
// long: the English sentence reads left to right with the entry set apart in
// it, and screen readers get the message exactly, without the marks the box
// adds for its layout, once. (failure_box_bus.py reads the same over AT-SPI.)

#include <memory>

#include <QImage>
#include <QLabel>

#include "kalvadur/window/form1.h"
#include "tests/gui/support/active_form.h"
#include "tests/gui/support/gui_test.h"

using namespace kalvadur;

namespace {

const QString sentence = QStringLiteral("' is not a valid floating point value.");
constexpr QChar leftToRightMark(0x200E);
constexpr QChar firstStrongIsolate(0x2068);
constexpr QChar popDirectionalIsolate(0x2069);

QLabel* messageLabel(const QMessageBox& box) {
    for (QLabel* label : box.findChildren<QLabel*>()) {
        if (label->text() == box.text()) return label;
    }
    return nullptr;
}

// The label as drawn with the text `text`.
QImage drawn(QLabel& label, const QString& text) {
    label.setText(text);
    return label.grab().toImage();
}

}  // namespace

class FailureBoxTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form;

private Q_SLOTS:
    void init() {
        form = test::activeForm();
        QVERIFY(form != nullptr);
    }

    void cleanup() { form.reset(); }

    // `looksLike` is a text without bidirectional characters, or with a
    // left-to-right override alone, that must be drawn exactly as the box
    // draws its text: the sentence from the left, the entry's characters in
    // the order its own direction gives.
    void theSentenceReadsLeftToRight_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("looksLike");
        QTest::newRow("a right-to-left override first") << QStringLiteral("\u202E58abc") << "'cba85" + sentence;
        // The Hebrew word, right to left, comes after the number.
        QTest::newRow("Hebrew first") << QStringLiteral("\u05E9\u05DC\u05D5\u05DD 58")
                                      << QStringLiteral("'\u202D58 \u05DD\u05D5\u05DC\u05E9\u202C") + sentence;
    }
    void theSentenceReadsLeftToRight() {
        QFETCH(QString, entry);
        QFETCH(QString, looksLike);
        const QString message = u'\'' + entry + sentence;
        form->loket->setText(entry);
        form->loket->setFocus(Qt::TabFocusReason);
        QImage shown, expected, wrong;
        const test::BoxAnswerer answerer([&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QLabel* label = messageLabel(*box);
            QVERIFY(label != nullptr);
            const QString laidOut = label->text();
            shown = label->grab().toImage();
            expected = drawn(*label, leftToRightMark + looksLike);
            wrong = drawn(*label, message);  // the message as it is, nothing set apart
            label->setText(laidOut);
        });
        QTest::keyClick(form->loket, Qt::Key_Return);
        const test::SeenBox& box = answerer.box();
        QVERIFY(box.seen);
        QCOMPARE(box.laidOut,
                 QString(leftToRightMark + u'\'' + firstStrongIsolate + entry + popDirectionalIsolate + sentence));
        QCOMPARE(box.fullText, message);
        QCOMPARE(box.labelName, message);
        QVERIFY(box.description.isEmpty());  // read once, from the label
        QVERIFY(wrong != expected);          // the pictures tell a turned sentence
        QVERIFY(shown == expected);
    }

    // The box is its owner's dialog, with a dialog's buttons only (no
    // minimise or maximise), as Qt's own critical message box.
    void theBoxIsItsOwnersDialog() {
        const Qt::WindowFlags dialog =
            Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        for (QWidget* owner : {static_cast<QWidget*>(form.get()), static_cast<QWidget*>(nullptr)}) {
            const toolkit::FailureMessageBox box({QStringLiteral("Kalvadur"), QStringLiteral("x"), owner});
            QCOMPARE(box.parentWidget(), owner);
            QCOMPARE(box.windowFlags() & ~Qt::MSWindowsFixedSizeDialogHint, dialog);
            QCOMPARE(box.windowModality(), Qt::ApplicationModal);
        }
    }

    // A long entry gets break chances in the shown text only.
    void screenReadersGetTheMessageWithoutLayoutMarks() {
        const QString entry = QStringLiteral("\u05D0") + QString(40, u'7');
        const QString message = u'\'' + entry + sentence;
        form->szog->setText(entry);
        form->szog->setFocus(Qt::TabFocusReason);
        const test::BoxAnswerer answerer;
        QTest::keyClick(form->szog, Qt::Key_Return);
        const test::SeenBox& box = answerer.box();
        QVERIFY(box.seen);
        QVERIFY(box.laidOut.contains(QChar(0x200B)));
        QCOMPARE(box.shownText, message);
        QCOMPARE(box.labelName, message);
        QVERIFY(box.description.isEmpty());  // read once, from the label
    }
};

int main(int argc, char** argv) { return test::runTestCase<FailureBoxTest>(argc, argv); }

#include "failure_box_test.moc"
