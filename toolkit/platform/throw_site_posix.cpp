// SPDX-License-Identifier: MIT
#include "toolkit/throw_site.h"

#include <dlfcn.h>

#include <cstdlib>

#include <QCoreApplication>
#include <QFileInfo>

// Every C++ throw goes through the ABI's __cxa_throw. The program defines its
// own, which notes the caller's address and hands over to the C++ run-time's;
// the caller is the code that raised the failure. A sanitizer run-time has its
// own hook there, so builds with one go without the note.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define KALVADUR_NO_THROW_HOOK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define KALVADUR_NO_THROW_HOOK 1
#endif
#endif

namespace {

thread_local const void* lastThrowAddress = nullptr;

}  // namespace

#ifndef KALVADUR_NO_THROW_HOOK
// Declared as the compiler itself declares it (the type as void*).
extern "C" [[noreturn]] void __cxa_throw(void* thrown, void* type, void (*destroy)(void*)) {
    using Throw = void (*)(void*, void*, void (*)(void*));
    static const auto runtimeThrow = reinterpret_cast<Throw>(dlsym(RTLD_NEXT, "__cxa_throw"));
    // One before the return address: inside the call instruction itself.
    if (runtimeThrow == nullptr) std::abort();  // no C++ run-time to hand over to: nothing sane is left
    lastThrowAddress = static_cast<const char*>(__builtin_return_address(0)) - 1;
    runtimeThrow(thrown, type, destroy);
    __builtin_unreachable();
}
#endif

namespace kalvadur::toolkit {

ThrowSite lastThrowSite() {
    ThrowSite site{QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString(), 0};
    Dl_info module{};
    if (lastThrowAddress != nullptr && dladdr(lastThrowAddress, &module) != 0 && module.dli_fbase != nullptr) {
        if (module.dli_fname != nullptr && *module.dli_fname != '\0') {
            site.moduleName = QFileInfo(QString::fromLocal8Bit(module.dli_fname)).fileName().toStdString();
        }
        site.offset = reinterpret_cast<std::uintptr_t>(lastThrowAddress) - reinterpret_cast<std::uintptr_t>(module.dli_fbase);
    }
    return site;
}

}  // namespace kalvadur::toolkit
