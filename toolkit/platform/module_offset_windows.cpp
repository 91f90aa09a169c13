// SPDX-License-Identifier: MIT
#include <windows.h>

#include <QCoreApplication>
#include <QFileInfo>

#include "kalvadur/toolkit/failures/module_offset.h"

namespace kalvadur::toolkit {

// Finds the module holding the address and the offset into it, or gives the running program and 0
// when there is none.
ModuleOffset moduleOffsetOf(const void* address) {
    ModuleOffset site{QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString(), 0};
    HMODULE module = nullptr;
    // FROM_ADDRESS reads the name argument as an address; UNCHANGED_REFCOUNT takes no reference,
    // so none is released.
    const DWORD flags = GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT;
    if (address == nullptr || GetModuleHandleExW(flags, static_cast<LPCWSTR>(address), &module) == 0) return site;
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(module, path, MAX_PATH);
    if (length > 0 && length < MAX_PATH) {
        site.moduleName = QFileInfo(QString::fromWCharArray(path, static_cast<int>(length))).fileName().toStdString();
    }
    // An HMODULE is the module's load address.
    site.offset = reinterpret_cast<std::uintptr_t>(address) - reinterpret_cast<std::uintptr_t>(module);
    return site;
}

}  // namespace kalvadur::toolkit
