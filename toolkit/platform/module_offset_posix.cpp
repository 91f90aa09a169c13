// SPDX-License-Identifier: MIT
#include <dlfcn.h>

#include <QCoreApplication>
#include <QFileInfo>

#include "kalvadur/toolkit/failures/module_offset.h"

namespace kalvadur::toolkit {

// Names the loaded module holding the address and the distance from its base, or the running
// program and offset 0 when the address is null or in no module.
ModuleOffset moduleOffsetOf(const void* address) {
    ModuleOffset site{QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString(), 0};
    Dl_info module{};
    if (address != nullptr && dladdr(address, &module) != 0 && module.dli_fbase != nullptr) {
        if (module.dli_fname != nullptr && *module.dli_fname != '\0') {
            site.moduleName = QFileInfo(QString::fromLocal8Bit(module.dli_fname)).fileName().toStdString();
        }
        // An address 0x7f1234 in a module based at 0x7f0000 gives 0x1234.
        site.offset = reinterpret_cast<std::uintptr_t>(address) - reinterpret_cast<std::uintptr_t>(module.dli_fbase);
    }
    return site;
}

}  // namespace kalvadur::toolkit
