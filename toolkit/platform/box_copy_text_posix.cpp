// SPDX-License-Identifier: MIT
#include "kalvadur/toolkit/forms/box_copy_text.h"

namespace kalvadur::toolkit {

// Returns the text alone; caption and buttons play no part here.
QString copiedBoxText(const QString&, const QString& text, const QStringList&) { return text; }

}  // namespace kalvadur::toolkit
