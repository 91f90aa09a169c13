// SPDX-License-Identifier: MIT
#include "kalvadur/toolkit/forms/frame_watch.h"

namespace kalvadur::toolkit {

void watchFrameChanges(QWidget& /*window*/, std::function<void()> /*changed*/) {}

}  // namespace kalvadur::toolkit
