// SPDX-License-Identifier: MIT
// The page's way into the core, as plain C functions exported from the
// WebAssembly module (the link step names them; no emscripten header needed).
//
// The page holds one computation state and one floating-point environment,
// as the desktop window does. A computation leaves one text for the page to
// read: the result for the result field, or the failure's message as the
// failure box shows it. Texts travel as UTF-8 with their lengths, so an entry
// holding a NUL character arrives whole. A message that quotes an entry says
// where the entry stands in it, so that the page can set it apart from the
// English text around it (an entry may hold right-to-left characters).

#include <cstddef>
#include <string>
#include <string_view>

#include "kalvadur/core/conversion/decimal_separator.h"
#include "kalvadur/core/displacement.h"
#include "kalvadur/core/failures/exceptions.h"
#include "kalvadur/core/failures/final_period.h"

namespace {

kalvadur::DisplacementState pageState;
kalvadur::FloatEnvironment pageEnvironment;
std::string shownText;
kalvadur::TextSpan quotedEntry;  // where the message quotes an entry; empty when it quotes none

}  // namespace

extern "C" {

// What the page should do with the text left by the last computation.
enum KalvadurOutcome : int { kalvadurResult = 0, kalvadurFailure = 1 };

// Computes from the three entries and the locale's decimal symbol (its first
// character is the separator).
int kalvadur_calculate(const char* bore, std::size_t boreLength, const char* stroke, std::size_t strokeLength,
                       const char* cylinders, std::size_t cylindersLength, const char* decimalSymbol,
                       std::size_t decimalSymbolLength) {
    using namespace kalvadur;
    const char32_t separator = separatorFromDecimalSymbol(std::string_view(decimalSymbol, decimalSymbolLength));
    const std::string_view boreText(bore, boreLength), strokeText(stroke, strokeLength),
        cylindersText(cylinders, cylindersLength);
    quotedEntry = {};
    try {
        shownText = calculateDisplacement(boreText, strokeText, cylindersText, separator, pageEnvironment, pageState);
        return kalvadurResult;
    } catch (const EMathError& failure) {
        // The next computation starts from a clean environment.
        pageEnvironment.reset();
        shownText = withFinalPeriod(failure.message());
        return kalvadurFailure;
    } catch (const EConvertError& failure) {
        shownText = withFinalPeriod(failure.message());
        quotedEntry = failure.quoted();
        return kalvadurFailure;
    } catch (const Exception& failure) {
        shownText = withFinalPeriod(failure.message());
        return kalvadurFailure;
    }
}

const char* kalvadur_text() { return shownText.data(); }

std::size_t kalvadur_text_length() { return shownText.size(); }

// Where, in bytes, the failure's message quotes an entry; a length of 0 when
// it quotes none (or an empty entry).
std::size_t kalvadur_quoted_start() { return quotedEntry.start; }

std::size_t kalvadur_quoted_length() { return quotedEntry.length; }

}  // extern "C"
