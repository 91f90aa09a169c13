// SPDX-License-Identifier: MIT
#pragma once
// What the window tests share: a main function that makes the program's own
// application object, and a helper that answers the next failure box.

#include <functional>
#include <utility>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include "kalvadur/toolkit/application/application.h"
#include "kalvadur/toolkit/forms/failure_box.h"

namespace kalvadur::test {

// How many BoxAnswerers wait for a box, and the boxes that came when none did.
inline int answerersWaiting = 0;
inline QStringList unexpectedBoxes;

// The tests run offscreen, where the program writes failure boxes to standard
// error; they want the real modal box, and answer it themselves. A box that
// no test waits for is not shown (nobody would answer it, and the run would
// hang until its time-out): it is noted, and fails the run.
template <class TestCase>
int runTestCase(int argc, char** argv) {
    toolkit::TApplication application(argc, argv);
    application.setBoxPresenter([](const toolkit::FailureNotice& box) {
        if (answerersWaiting > 0) return toolkit::presentModalBox(box);
        unexpectedBoxes << box.text;
        qWarning("A failure box no test waited for: %s", qPrintable(box.text.left(200)));
    });
    TestCase testCase;
    const int failed = QTest::qExec(&testCase, argc, argv);
    return failed + static_cast<int>(unexpectedBoxes.size());
}

// A failure box's text without the invisible marks the box adds for its
// layout: the break chances, the left-to-right marks and the isolates.
inline QString withoutLayoutMarks(QString text) {
    for (const QChar mark : {QChar(0x200B), QChar(0x200E), QChar(0x2068), QChar(0x2069)}) text.remove(mark);
    return text;
}

// What a failure box showed while it was up.
struct SeenBox {
    bool seen = false;
    QString caption;
    QString shownText;  // as a person reads it: laidOut without the layout's marks
    QString laidOut;    // the text the box's label was given
    QString fullText;
    QString description;  // the box's own, which screen readers read besides its label
    QString labelName;    // what screen readers read as the box's label
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QAbstractButton*>::size_type buttonCount = 0;
    QString buttonText;
    bool applicationModal = false;
    QWidget* owner = nullptr;
    QRect frame;   // the box's outer rectangle
    QRect screen;  // the available part of its screen
};

// Waits for the next modal failure box, notes what it shows and presses its
// OK button. Start it before the action that brings up the box.
class BoxAnswerer : public QObject {
public:
    // whileUp runs once the box is up, before it is answered.
    explicit BoxAnswerer(std::function<void()> whileUp = {}) : whileUp_(std::move(whileUp)) {
        ++answerersWaiting;
        timer_.setInterval(5);
        connect(&timer_, &QTimer::timeout, this, [this] { answer(); });
        timer_.start();
    }
    ~BoxAnswerer() override { --answerersWaiting; }
    BoxAnswerer(const BoxAnswerer&) = delete;
    BoxAnswerer& operator=(const BoxAnswerer&) = delete;
    const SeenBox& box() const { return box_; }

private:
    void answer() {
        auto* box = qobject_cast<toolkit::FailureMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) return;
        timer_.stop();
        box_.seen = true;
        box_.caption = box->windowTitle();
        box_.laidOut = box->text();
        box_.shownText = withoutLayoutMarks(box_.laidOut);
        box_.fullText = box->fullText();
        if (QAccessibleInterface* described = QAccessible::queryAccessibleInterface(box))
            box_.description = described->text(QAccessible::Description);
        for (QLabel* label : box->findChildren<QLabel*>()) {
            QAccessibleInterface* described = QAccessible::queryAccessibleInterface(label);
            if (label->text() == box_.laidOut && described != nullptr)
                box_.labelName = described->text(QAccessible::Name);
        }
        box_.icon = box->icon();
        box_.buttonCount = box->buttons().size();
        box_.buttonText = box->buttons().isEmpty() ? QString() : box->buttons().first()->text();
        box_.applicationModal = box->windowModality() == Qt::ApplicationModal;
        box_.owner = box->parentWidget();
        box_.frame = box->frameGeometry();
        box_.screen = box->screen()->availableGeometry();
        if (whileUp_) whileUp_();
        box->button(QMessageBox::Ok)->click();
    }

    std::function<void()> whileUp_;
    QTimer timer_;
    SeenBox box_;
};

}  // namespace kalvadur::test
