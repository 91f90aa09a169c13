// SPDX-License-Identifier: MIT
// The window and its failure box on a real X server whose screen is small,
// or whose pixels Qt scales (QT_SCALE_FACTOR): both fit the screen's
// available area with their frames, the scroll bars reach every control, and
// the focused control is in view. Run by on_screen.sh.

#include <memory>

#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include "kalvadur/toolkit/forms/failure_box.h"
#include "kalvadur/window/form1.h"
#include "tests/gui/support/gui_test.h"

using namespace kalvadur;

namespace {

QString described(const QRect& rect) {
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

QRect globalRect(const QWidget* widget) { return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()); }

}  // namespace

class ScreenFitTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form;

    QRect area() const { return form->screen()->availableGeometry(); }

    // Shown in the scrolled part of the window, and on the screen.
    bool inView(const QWidget* control) const {
        const QRect shown = globalRect(form->scrollArea()->viewport());
        return shown.contains(globalRect(control)) && area().contains(globalRect(control));
    }

private Q_SLOTS:
    void init() {
        form = std::make_unique<TForm1>(nullptr);
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        // Framed and fitted: the window system has the window where it belongs.
        QTRY_VERIFY2(area().contains(form->frameGeometry()),
                     qPrintable(described(form->frameGeometry()) + QStringLiteral(" on ") + described(area())));
    }

    void cleanup() { form.reset(); }

    void theWindowFitsTheScreen() {
        const QRect outer = form->frameGeometry();
        QVERIFY(outer.width() <= 372 && outer.height() <= 386);
        // Qt's own scaling scales the whole window: the layout stays as drawn.
        QCOMPARE(form->loket->geometry(), QRect(192, 88, 49, 28));
        QCOMPARE(form->Button1->geometry(), QRect(24, 232, 145, 41));
    }

    void theScrollBarsReachEveryControl() {
        QScrollArea* scroll = form->scrollArea();
        for (QWidget* control : form->client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // The bars moved towards the control's corner, as far as they go.
            scroll->horizontalScrollBar()->setValue(control->x());
            scroll->verticalScrollBar()->setValue(control->y());
            QVERIFY2(inView(control),
                     qPrintable(control->objectName() + QStringLiteral(" at ") + described(globalRect(control))));
        }
    }

    void theFocusedControlIsInView() {
        QCOMPARE(QApplication::focusWidget(), form->loket);
        QVERIFY(inView(form->loket));
        for (QWidget* next : QList<QWidget*>{form->hajt, form->szog, form->tav, form->Button1, form->loket}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
            QVERIFY2(inView(next), qPrintable(next->objectName()));
        }
    }

    void aMegabyteFailureBoxFitsTheScreen() {
        const QString entry = QString(1 << 20, u'7') + u'x';
        form->szog->setText(entry);
        const QString message = u'\'' + entry + QStringLiteral("' is not a valid floating point value.");
        const test::BoxAnswerer answerer([&] {
            auto* box = qobject_cast<toolkit::FailureMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            const QRect screen = box->screen()->availableGeometry();
            QTRY_VERIFY2(screen.contains(box->frameGeometry()),
                         qPrintable(described(box->frameGeometry()) + QStringLiteral(" on ") + described(screen)));
            QVERIFY(screen.contains(globalRect(box->button(QMessageBox::Ok))));
            // Its beginning and its end around "…".
            const QString shown = test::withoutLayoutMarks(box->text());
            QVERIFY(shown.startsWith(QStringLiteral("'777")));
            QVERIFY(shown.contains(QChar(0x2026)));
            QVERIFY(shown.endsWith(QStringLiteral("value.")));
            QGuiApplication::clipboard()->clear();
            QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
            QCOMPARE(QGuiApplication::clipboard()->text(), message);
        });
        QTest::keyClick(form->szog, Qt::Key_Return);
        QVERIFY(answerer.box().seen);
        QCOMPARE(answerer.box().fullText, message);
    }
};

int main(int argc, char** argv) { return test::runTestCase<ScreenFitTest>(argc, argv); }

#include "screen_fit_test.moc"
