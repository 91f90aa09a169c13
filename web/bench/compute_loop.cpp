// SPDX-License-Identifier: MIT
// Times one displacement computation, the start-up entries through the whole
// computation, by running it many times. The same source runs natively and
// as WebAssembly under node, so the two figures compare like with like.
//
//   compute_loop [COUNT]   prints nanoseconds per computation

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "kalvadur/core/displacement.h"

int main(int argc, char** argv) {
    const long count = argc > 1 ? std::atol(argv[1]) : 200000;
    kalvadur::FloatEnvironment environment;
    kalvadur::DisplacementState state;
    std::string shown;
    for (long i = 0; i < count / 10; ++i)
        shown = kalvadur::calculateDisplacement("58", "65", "2", U'.', environment, state);
    const auto start = std::chrono::steady_clock::now();
    for (long i = 0; i < count; ++i) shown = kalvadur::calculateDisplacement("58", "65", "2", U'.', environment, state);
    const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
    if (shown != "343.47") {
        std::fprintf(stderr, "wrong result: %s\n", shown.c_str());
        return 1;
    }
    std::printf("%.1f\n", spent.count() / static_cast<double>(count));
    return 0;
}
