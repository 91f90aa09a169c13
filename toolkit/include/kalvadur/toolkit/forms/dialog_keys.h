// SPDX-License-Identifier: MIT
#pragma once
// The keys a window handles itself before the focused control sees them: Tab
// and Shift+Tab move along the tab order, the arrows do so from a control that
// has no use for them (a button), Escape does nothing, all only while Alt is
// up; with Alt the arrows do nothing at all. Enter with no modifier clicks the
// default button; with Shift, Ctrl or Alt it does nothing.

#include <Qt>

namespace kalvadur::toolkit {

enum class DialogKeyAction {
    none,  // the control handles the key
    nextControl,
    previousControl,
    clickDefault,
    caretLeft,   // Up in an edit: as Left
    caretRight,  // Down in an edit: as Right
    swallow,     // taken by the window, to no effect
};

// controlUsesArrows: the focused control moves a caret with the arrows (an edit).
DialogKeyAction dialogKeyAction(int key, Qt::KeyboardModifiers modifiers, bool controlUsesArrows);

}  // namespace kalvadur::toolkit
