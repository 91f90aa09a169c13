// SPDX-License-Identifier: MIT
#pragma once
// Where the last failure on this thread was raised: the module (executable
// or shared library) and the address relative to that module's base, as the
// "Application Error" box reports it.

#include <cstdint>
#include <string>

namespace kalvadur::toolkit {

struct ThrowSite {
    std::string moduleName;    // file name without directory
    std::uintptr_t offset = 0; // from the module's base
};

// The site of the most recent throw on this thread. Without a recorded throw
// (or in builds whose sanitizer runtime owns the throw hook) the module is the
// running program and the offset 0.
ThrowSite lastThrowSite();

}  // namespace kalvadur::toolkit
