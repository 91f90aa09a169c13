// SPDX-License-Identifier: MIT
#pragma once
// The text of the "Application Error" box, shown for a failure outside the
// event loop:
//   Exception <class> in module <module> at <offset>.\n<message>[.]
// The offset is written as at least 8 upper-case hexadecimal digits; "." is
// added when the message is not empty and does not already end in ".". The
// message is copied as it is, never read as a format.

#include <cstdint>
#include <string>
#include <string_view>

namespace kalvadur::toolkit {

inline constexpr std::string_view applicationErrorCaption = "Application Error";

std::string applicationErrorText(std::string_view className, std::string_view moduleName, std::uintptr_t offset,
                                 std::string_view message);

}  // namespace kalvadur::toolkit
