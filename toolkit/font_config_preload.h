// SPDX-License-Identifier: MIT
#pragma once
// Where Qt finds fonts through fontconfig (Linux, the BSDs), reading the
// desktop's font configuration, dozens of XML files, is about a third of
// this program's start-up work, and Qt does it on the main thread at the
// window's first text. A FontConfigPreload reads it on a worker thread from
// the program's first moment, while Qt connects to the display, so that Qt
// finds it ready. Elsewhere it does nothing.

#include <thread>

namespace kalvadur::toolkit {

class FontConfigPreload {
public:
    FontConfigPreload();
    // Waits for the worker, which needs nothing of Qt.
    ~FontConfigPreload();
    FontConfigPreload(const FontConfigPreload&) = delete;
    FontConfigPreload& operator=(const FontConfigPreload&) = delete;

private:
    std::thread worker_;
};

}  // namespace kalvadur::toolkit
