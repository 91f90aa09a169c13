// SPDX-License-Identifier: MIT
#pragma once
// The show request the program was started with: how its main window first
// appears. Windows passes it in the process's start-up information as a
// show-window value; Linux has no such thing. The environment variable
// KALVADUR_SHOW, holding the same numbers, stands in for it there and
// overrides it on Windows (tests inject the request so).

#include <optional>
#include <string_view>

class QWidget;

namespace kalvadur::toolkit {

enum class ShowRequest {
    normal,
    maximized,            // show value 3
    minimizedNoActivate,  // show value 7: only the taskbar entry until the user restores it
};

inline constexpr const char* showRequestVariable = "KALVADUR_SHOW";

ShowRequest showRequestFromValue(std::optional<int> showValue);

// The value of KALVADUR_SHOW when it holds a whole number, else none.
std::optional<int> showValueFromText(std::string_view text);
// The show value of the process's start-up information, where the platform has one.
std::optional<int> startupShowValue();
ShowRequest showRequestFromEnvironment();

// Shows a main window as requested; normal and maximised windows are activated.
void applyShowRequest(QWidget& window, ShowRequest request);

}  // namespace kalvadur::toolkit
