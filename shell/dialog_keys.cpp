/*
 * Turns a key, its modifiers and the focused control's use of arrows into one action for the
 * caller to carry out, keeping no state of its own.
 */
#include "shell/dialog_keys.h"

namespace kalvadur::shell {

DialogKeyAction dialogKeyAction(int key, Qt::KeyboardModifiers modifiers, bool controlUsesArrows) {
    // Tested ahead of the switch, so that Alt overrides every case below: Alt+Escape gives none,
    // not swallow.
    if (modifiers & Qt::AltModifier) return DialogKeyAction::none;
    const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    switch (key) {
    case Qt::Key_Tab:
        if (ctrl) return DialogKeyAction::swallow;
        return shift ? DialogKeyAction::previousControl : DialogKeyAction::nextControl;
    case Qt::Key_Backtab:  // Shift+Tab
        return ctrl ? DialogKeyAction::swallow : DialogKeyAction::previousControl;
    case Qt::Key_Right:
    case Qt::Key_Down:
        if (!controlUsesArrows) return DialogKeyAction::nextControl;
        // Only the vertical arrows need translating in an edit; Right gives none, which leaves the
        // caret movement to the edit itself.
        return key == Qt::Key_Down ? DialogKeyAction::caretRight : DialogKeyAction::none;
    case Qt::Key_Left:
    case Qt::Key_Up:
        if (!controlUsesArrows) return DialogKeyAction::previousControl;
        return key == Qt::Key_Up ? DialogKeyAction::caretLeft : DialogKeyAction::none;
    case Qt::Key_Return:
    case Qt::Key_Enter:  // on the keypad
        return ctrl || shift ? DialogKeyAction::swallow : DialogKeyAction::clickDefault;
    case Qt::Key_Escape:
        return DialogKeyAction::swallow;
    default:
        return DialogKeyAction::none;
    }
}

}  // namespace kalvadur::shell
