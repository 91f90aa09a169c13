// SPDX-License-Identifier: MIT
#include <windows.h>

#include "kalvadur/toolkit/application/title.h"

namespace kalvadur::toolkit {

// The file Windows loaded, whatever the program was started as.
QString programFilePath(const char* argv0) {
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return QString::fromLocal8Bit(argv0 != nullptr ? argv0 : "");
    return QString::fromWCharArray(path, static_cast<int>(length));
}

}  // namespace kalvadur::toolkit
