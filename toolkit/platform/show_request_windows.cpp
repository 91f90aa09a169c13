// SPDX-License-Identifier: MIT
#include <windows.h>

#include "kalvadur/toolkit/application/show_request.h"

namespace kalvadur::toolkit {

// Gives the show value the starting process passed along, such as 3 for a maximized window, or
// nullopt when its flag is unset.
std::optional<int> startupShowValue() {
    STARTUPINFOW information{};
    information.cb = sizeof information;
    GetStartupInfoW(&information);
    if ((information.dwFlags & STARTF_USESHOWWINDOW) == 0) return std::nullopt;  // show default
    return information.wShowWindow;
}

}  // namespace kalvadur::toolkit
