// SPDX-License-Identifier: MIT
#include <fontconfig/fontconfig.h>
#include <system_error>

#include "toolkit/font_config_preload.h"

namespace kalvadur::toolkit {

FontConfigPreload::FontConfigPreload() {
    try {
        // fontconfig loads its configuration once per process, whichever
        // thread asks first; a second asker meanwhile loads its own and keeps
        // the first.
        worker_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to be had: Qt reads the configuration itself, as usual.
    }
}

FontConfigPreload::~FontConfigPreload() {
    if (worker_.joinable()) worker_.join();
}

}  // namespace kalvadur::toolkit
