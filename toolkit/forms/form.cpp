// SPDX-License-Identifier: MIT
#include "kalvadur/toolkit/forms/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>

#include "kalvadur/toolkit/failures/guarded.h"
#include "kalvadur/toolkit/forms/dialog_keys.h"
#include "kalvadur/toolkit/forms/form_accessibility.h"

namespace kalvadur::toolkit {

// A top-level window that handles its controls' focus and dialog keys itself. Events reach
// eventFilter, which passes them under a guard to handleControlEvent; that selects an edit's text
// on focus, moves the focus along tabOrder_, clicks the default button or moves the caret. Focus
// changes, however caused, lead to scrollIntoView, and an accepted close is announced by closed().
TForm::TForm(QWidget* owner)
    : QWidget(owner, Qt::Window),
      frameFit_(
          new FrameFit(*this, [this](const QMargins& frame, const QRect& area) { return fitOuterSize(frame, area); })) {
    describeFormsAndButtons();  // before anything makes Qt describe this window
    // A control that gets the focus, by any means, is scrolled into view.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { scrollIntoView(now); });
}

int TForm::screenPixelsPerInch() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen the usual 96 dots per inch are assumed.
    return screen != nullptr ? qRound(screen->logicalDotsPerInchY()) : 96;
}

bool TForm::eventFilter(QObject* watched, QEvent* event) {
    bool taken = false;
    // taken starts as false, so if the handler is cut short by an exception that the guard stops,
    // the event still goes on to the control.
    runGuarded([&] { taken = handleControlEvent(watched, event); });
    return taken;
}

bool TForm::handleControlEvent(QObject* watched, QEvent* event) {
    auto* control = qobject_cast<QWidget*>(watched);
    if (control == nullptr) return false;
    auto* edit = qobject_cast<QLineEdit*>(control);

    if (event->type() == QEvent::FocusIn) {
        // Not after a click, and not when focus comes back from a popup such as the context menu.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (edit != nullptr && reason != Qt::MouseFocusReason && reason != Qt::PopupFocusReason) edit->selectAll();
        return false;
    }
    if (event->type() != QEvent::KeyPress) return false;

    const auto* key = static_cast<QKeyEvent*>(event);
    const bool shift = key->modifiers().testFlag(Qt::ShiftModifier);
    switch (dialogKeyAction(key->key(), key->modifiers(), edit != nullptr)) {
        case DialogKeyAction::none:
            return false;
        case DialogKeyAction::nextControl:
            moveFocus(control, true);
            return true;
        case DialogKeyAction::previousControl:
            moveFocus(control, false);
            return true;
        case DialogKeyAction::clickDefault:
            // Without a usable default button this is false, and the key goes on to the control.
            return clickDefaultButton();
        case DialogKeyAction::caretLeft:
            // edit is not tested here: dialogKeyAction must return the caret actions only when
            // told that the control is an edit.
            edit->cursorBackward(shift);
            return true;
        case DialogKeyAction::caretRight:
            edit->cursorForward(shift);
            return true;
        case DialogKeyAction::swallow:
            return true;
    }
    return false;
}

void TForm::moveFocus(QWidget* from, bool forward) {
    QList<QWidget*> stops;
    for (QWidget* control : tabOrder_) {
        // Tested afresh at every move, since controls may be hidden or disabled in the meantime.
        if (control->isVisibleTo(this) && control->isEnabled() && (control->focusPolicy() & Qt::TabFocus))
            stops.append(control);
    }
    if (stops.isEmpty()) return;
    const qsizetype count = stops.size();
    const qsizetype at = stops.indexOf(from);
    // Adding count - 1 steps back by one without going negative. With three stops, forward from 2
    // gives 3 % 3 = 0, and back from 0 gives 2 % 3 = 2. A control that is not among the stops
    // leads to the first one, or to the last when going back.
    const qsizetype next = at < 0 ? (forward ? 0 : count - 1) : (at + (forward ? 1 : count - 1)) % count;
    stops[next]->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

bool TForm::clickDefaultButton() {
    for (QPushButton* button : client_->findChildren<QPushButton*>()) {
        if (button->isDefault() && button->isVisibleTo(this) && button->isEnabled()) {
            button->click();
            return true;
        }
    }
    return false;
}

void TForm::scrollIntoView(QWidget* control) {
    // focusChanged reports the whole application's focus, so control may be null or in another
    // window; mapTo() below needs client_ to be its ancestor.
    if (control == nullptr || client_ == nullptr || !client_->isAncestorOf(control)) return;
    // The whole control, not only an edit's caret as ensureWidgetVisible would.
    const QRect place(control->mapTo(client_, QPoint(0, 0)), control->size());
    // The margins reach from the centre to the edges, with 1 added for the halving: a control 101
    // wide gets 51 on each side.
    scrollArea_->ensureVisible(place.center().x(), place.center().y(), place.width() / 2 + 1, place.height() / 2 + 1);
}

void TForm::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    // The base class goes first, so that closed() is not emitted for a close that was refused.
    if (event->isAccepted()) Q_EMIT closed();
}

}  // namespace kalvadur::toolkit
