// SPDX-License-Identifier: MIT
// Random bytes as the three entries (bore|stroke|cylinders) and the
// separator, through the whole computation, one input after another as
// clicks follow each other. Besides not crashing, each outcome must leave
// the variables as the failure table says: a bad entry fails quoting the
// first bad text, with only the entries before it written; an overflow
// leaves the three entries written; an invalid operation (the result beyond
// the 64-bit range) writes Displacement too; a success writes everything and
// shows ShownDisplacement.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_input.h"
#include "kalvadur/core/conversion/extended_to_text.h"
#include "kalvadur/core/conversion/text_to_extended.h"
#include "kalvadur/core/displacement.h"
#include "kalvadur/core/extended/float_environment.h"
#include "kalvadur/core/failures/exceptions.h"

namespace {

using kalvadur::Extended;
using kalvadur::fuzz::fail;

std::array<Extended, 3> entryVariables(const kalvadur::DisplacementState& state) {
    return {state.Bore, state.Stroke, state.CylinderCount};
}

// The three texts; a missing one is empty, and the last takes the rest.
std::array<std::string_view, 3> splitEntries(std::string_view input) {
    std::array<std::string_view, 3> texts;
    for (std::size_t k = 0; k < 2; ++k) {
        const std::size_t bar = input.find('|');
        if (bar == std::string_view::npos) {
            texts[k] = input;
            return texts;
        }
        texts[k] = input.substr(0, bar);
        input.remove_prefix(bar + 1);
    }
    texts[2] = input;
    return texts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Both live on from one input to the next, as in the program.
    static kalvadur::FloatEnvironment environment;
    static kalvadur::DisplacementState state;
    if (size == 0) return 0;
    const char32_t separator = kalvadur::fuzz::separatorFrom(data[0]);
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    const auto texts = splitEntries(input);

    std::array<std::optional<Extended>, 3> entries;
    std::size_t firstBad = texts.size();
    for (std::size_t k = 0; k < texts.size(); ++k) {
        entries[k] = kalvadur::parseExtended(texts[k], separator);
        if (!entries[k] && firstBad == texts.size()) firstBad = k;
    }
    const kalvadur::DisplacementState before = state;

    try {
        const std::string shown =
            kalvadur::calculateDisplacement(texts[0], texts[1], texts[2], separator, environment, state);
        const kalvadur::DisplacementState after = state;
        if (firstBad != texts.size()) fail("a computation with a bad entry succeeded", input);
        for (std::size_t k = 0; k < texts.size(); ++k)
            if (entryVariables(after)[k] != *entries[k]) fail("an entry variable does not hold its entry", input);
        if (after.ShownDisplacement.sign() && after.ShownDisplacement.isZero()) fail("a negative zero is shown", input);
        if (shown != kalvadur::extendedToText(after.ShownDisplacement, separator))
            fail("the result text is not ShownDisplacement", input);
        if (!kalvadur::parseExtended(shown, separator)) fail("the result text is not a valid entry", shown);
    } catch (const kalvadur::EConvertError& failure) {
        if (firstBad == texts.size()) fail("EConvertError although every entry is valid", input);
        if (failure.message() != kalvadur::fuzz::quoted(texts[firstBad]))
            fail("the message does not quote the first bad entry", input);
        const kalvadur::DisplacementState after = state;
        for (std::size_t k = 0; k < texts.size(); ++k) {
            const Extended expected = k < firstBad ? *entries[k] : entryVariables(before)[k];
            if (entryVariables(after)[k] != expected)
                fail("the entry variables are not written exactly up to the bad entry", input);
        }
        if (after.Displacement != before.Displacement || after.ShownDisplacement != before.ShownDisplacement)
            fail("a bad entry changed the results", input);
    } catch (const kalvadur::EMathError& failure) {
        const std::string_view kind = failure.className();
        if (firstBad != texts.size()) fail("a floating-point failure although an entry is bad", input);
        if (kind != "EOverflow" && kind != "EInvalidOp") fail("a floating-point failure that cannot arise here", kind);
        const kalvadur::DisplacementState after = state;
        for (std::size_t k = 0; k < texts.size(); ++k)
            if (entryVariables(after)[k] != *entries[k]) fail("an entry variable does not hold its entry", input);
        // An overflow comes from the product, before Displacement is written;
        // an invalid operation from its rounding to hundredths, after.
        if (kind == "EOverflow" && after.Displacement != before.Displacement)
            fail("an overflow wrote Displacement", input);
        if (after.ShownDisplacement != before.ShownDisplacement)
            fail("a floating-point failure wrote ShownDisplacement", input);
        environment.reset();  // as the window does after a floating-point failure
    }
    return 0;
}
