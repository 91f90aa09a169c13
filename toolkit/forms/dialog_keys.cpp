// SPDX-License-Identifier: MIT
#include "kalvadur/toolkit/forms/dialog_keys.h"

namespace kalvadur::toolkit {

DialogKeyAction dialogKeyAction(int key, Qt::KeyboardModifiers modifiers, bool controlUsesArrows) {
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {  // Enter on the keypad too
        // Taken even with Alt held: otherwise Qt's default button would click on Alt+Enter.
        const bool modified = alt || modifiers.testFlag(Qt::ControlModifier) || modifiers.testFlag(Qt::ShiftModifier);
        return modified ? DialogKeyAction::swallow : DialogKeyAction::clickDefault;
    }
    const bool arrow = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
    // Taken, or a button would move the focus itself and a scrolled window would scroll.
    if (alt) return arrow ? DialogKeyAction::swallow : DialogKeyAction::none;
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
            return key == Qt::Key_Down ? DialogKeyAction::caretRight : DialogKeyAction::none;
        case Qt::Key_Left:
        case Qt::Key_Up:
            if (!controlUsesArrows) return DialogKeyAction::previousControl;
            return key == Qt::Key_Up ? DialogKeyAction::caretLeft : DialogKeyAction::none;
        case Qt::Key_Escape:
            return DialogKeyAction::swallow;
        default:
            return DialogKeyAction::none;
    }
}

}  // namespace kalvadur::toolkit
