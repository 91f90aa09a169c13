#pragma once
// The keys a window handles itself before the focused control sees them, and
// only while Alt is up: Tab and Shift+Tab move along the tab order, the
// arrows do so from a control that has no use for them (a button), Enter
// without Shift or Ctrl clicks the default button, Escape does nothing.

#include <Qt>

namespace kalvadur::shell {

enum class DialogKeyAction {
    none,         // the control handles the key
    nextControl,
    previousControl,
    clickDefault,
    caretLeft,    // Up in an edit: as Left
    caretRight,   // Down in an edit: as Right
    swallow,      // taken by the window, to no effect
};

// controlUsesArrows: the focused control moves a caret with the arrows (an edit).
DialogKeyAction dialogKeyAction(int key, Qt::KeyboardModifiers modifiers, bool controlUsesArrows);

}  // namespace kalvadur::shell
