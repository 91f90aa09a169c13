// SPDX-License-Identifier: MIT
#pragma once
// A code address as the "Application Error" box reports it: the file name of
// the module (executable or shared library) that holds it, and its offset
// from that module's base.

#include <cstdint>
#include <string>

namespace kalvadur::toolkit {

struct ModuleOffset {
    std::string moduleName;     // file name without directory
    std::uintptr_t offset = 0;  // from the module's base
};

// For a null address, or one in no known module: the running program, offset 0.
ModuleOffset moduleOffsetOf(const void* address);

}  // namespace kalvadur::toolkit
