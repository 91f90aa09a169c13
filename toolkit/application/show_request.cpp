// SPDX-License-Identifier: MIT
#include "kalvadur/toolkit/application/show_request.h"

#include <charconv>
#include <cstdlib>

#include <QWidget>

namespace kalvadur::toolkit {

ShowRequest showRequestFromValue(std::optional<int> showValue) {
    if (showValue == 3) return ShowRequest::maximized;
    if (showValue == 7) return ShowRequest::minimizedNoActivate;
    return ShowRequest::normal;
}

std::optional<int> showValueFromText(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

ShowRequest showRequestFromEnvironment() {
    const char* text = std::getenv(showRequestVariable);
    return showRequestFromValue(text != nullptr ? showValueFromText(text) : startupShowValue());
}

void applyShowRequest(QWidget& window, ShowRequest request) {
    switch (request) {
        case ShowRequest::maximized:
            window.showMaximized();
            break;
        case ShowRequest::minimizedNoActivate:
            // Restored later, the window comes back in its normal state.
#ifndef Q_OS_WIN
            // On Windows a first minimised show never activates, and a window
            // shown without activating is shown in its normal state there.
            window.setAttribute(Qt::WA_ShowWithoutActivating);
#endif
            window.showMinimized();
            return;
        case ShowRequest::normal:
            window.show();
            break;
    }
    window.raise();
    window.activateWindow();
}

}  // namespace kalvadur::toolkit
