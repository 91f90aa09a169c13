// SPDX-License-Identifier: MIT
#include "kalvadur/toolkit/forms/box_copy_text.h"

namespace kalvadur::toolkit {

// Passes caption, text and buttons on to framedBoxText and returns its result unchanged.
QString copiedBoxText(const QString& caption, const QString& text, const QStringList& buttons) {
    return framedBoxText(caption, text, buttons);
}

}  // namespace kalvadur::toolkit
