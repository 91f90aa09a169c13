// SPDX-License-Identifier: MIT
// Qt finds fonts without fontconfig here: there is nothing to read ahead.

#include "toolkit/font_config_preload.h"

namespace kalvadur::toolkit {

FontConfigPreload::FontConfigPreload() = default;
FontConfigPreload::~FontConfigPreload() = default;

}  // namespace kalvadur::toolkit
