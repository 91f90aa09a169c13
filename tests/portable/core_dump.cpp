// SPDX-License-Identifier: MIT
// Prints what the core computes over fixed, seeded inputs, so that builds for
// different processors, compilers and C libraries can be compared byte for
// byte: a single differing bit anywhere shows up as a differing line. Reads
// nothing; the same program gives the same text everywhere.
//
// Sections, one result a line:
//   computation  whole computations through the public header, with the
//                separators "." and ",": the result text or the failure,
//                and the five values the computation leaves behind;
//   operation    seeded operand pairs through add, subtract, multiply,
//                divide and compare, with the flags each raised and the
//                result as text;
//   integer      conversions to and from 64-bit integers, with flags;
//   encoding     the patterns no operation produces (pseudo-denormals,
//                unnormals, pseudo-infinities, pseudo-NaNs) against ordinary
//                values, through every operation.

#include <compare>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <random>
#include <string>
#include <string_view>
#include <vector>
#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#endif

#include "kalvadur/core/conversion/extended_to_text.h"
#include "kalvadur/core/displacement.h"
#include "kalvadur/core/extended/extended.h"
#include "kalvadur/core/extended/float_environment.h"
#include "kalvadur/core/failures/exceptions.h"
#include "tests/support/extended_format.h"
#include "tests/support/operand_generator.h"
#include "tests/support/operations.h"

namespace {

using kalvadur::Extended;
using kalvadur::FloatExceptions;
using kalvadur::testing::hex;
namespace fp = kalvadur::fp;

// One line of output from its pieces. (Built by appending: GCC 12 at -O3
// warns falsely, -Wrestrict, about "literal" + string.)
void line(std::initializer_list<std::string_view> pieces) {
    std::string text;
    for (const std::string_view piece : pieces) text.append(piece);
    text.push_back('\n');
    std::fwrite(text.data(), 1, text.size(), stdout);
}

std::string flags(FloatExceptions raised) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02X", static_cast<unsigned>(raised.bits()));
    return buffer;
}

std::string orderName(std::partial_ordering order) {
    if (order == std::partial_ordering::less) return "less";
    if (order == std::partial_ordering::greater) return "greater";
    if (order == std::partial_ordering::equivalent) return "equal";
    return "unordered";
}

std::string inQuotes(std::string_view text) {
    std::string quoted(1, '"');
    quoted.append(text).push_back('"');
    return quoted;
}

// --- computation -----------------------------------------------------------

// An entry as a person might type it, with "." standing for the separator:
// digits with or without a separator, an exponent, a sign, spaces, and now
// and then a mistake. One draw per statement, so every compiler draws alike.
class EntryGenerator {
public:
    explicit EntryGenerator(std::uint64_t seed) : random_(seed) {}

    std::string entry() {
        std::string text;
        if (below(10) == 0) text += ' ';
        const std::uint64_t sign = below(8);
        if (sign == 0) text += '-';
        if (sign == 1) text += '+';
        const std::uint64_t digitCount = below(4) == 0 ? 1 + below(30) : 1 + below(6);
        const std::uint64_t point = below(digitCount + 2);
        for (std::uint64_t d = 0; d < digitCount; ++d) {
            if (d == point) text += '.';
            text += static_cast<char>('0' + below(10));
        }
        if (point == digitCount) text += '.';
        if (below(5) == 0) {
            text += below(2) == 0 ? 'e' : 'E';
            const std::uint64_t exponentSign = below(3);
            if (exponentSign == 0) text += '-';
            if (exponentSign == 1) text += '+';
            const std::uint64_t magnitude = below(4) == 0 ? below(5000) : below(40);
            text += std::to_string(magnitude);
        }
        if (below(10) == 0) text += ' ';
        if (below(40) == 0) {
            const auto at = static_cast<std::size_t>(below(text.size() + 1));
            const char stray = below(2) == 0 ? 'x' : ' ';
            text.insert(at, 1, stray);
        }
        return text;
    }

private:
    std::uint64_t below(std::uint64_t n) { return random_() % n; }
    std::mt19937_64 random_;
};

std::string withSeparator(std::string text, char separator) {
    for (char& c : text)
        if (c == '.') c = separator;
    return text;
}

void computation(std::string_view bore, std::string_view stroke, std::string_view cylinders, char separator,
                 kalvadur::FloatEnvironment& environment, kalvadur::DisplacementState& state) {
    std::string outcome;
    try {
        outcome = "shows ";
        outcome.append(inQuotes(kalvadur::calculateDisplacement(bore, stroke, cylinders,
                                                                static_cast<char32_t>(separator), environment, state)));
    } catch (const kalvadur::Exception& failure) {
        outcome = failure.className();
        outcome.append(" ").append(inQuotes(failure.message()));
        // As the window does after a floating-point failure.
        if (dynamic_cast<const kalvadur::EMathError*>(&failure) != nullptr) environment.reset();
    }
    line({"computation ",
          std::string_view(&separator, 1),
          " ",
          inQuotes(bore),
          " ",
          inQuotes(stroke),
          " ",
          inQuotes(cylinders),
          " ",
          outcome,
          " | ",
          hex(state.Bore),
          " ",
          hex(state.Stroke),
          " ",
          hex(state.CylinderCount),
          " ",
          hex(state.Displacement),
          " ",
          hex(state.ShownDisplacement)});
}

void computations() {
    // The entries of the start-up, the edges of the range and the syntax.
    const std::vector<std::vector<std::string>> fixed = {
        {"58", "65", "2"},
        {"100", "100", "1"},
        {"86", "86", "4"},
        {"0.3", "65", "2"},
        {"-58", "65", "2"},
        {"58", "-65", "0"},
        {"1.08e10", "1", "1"},
        {"1.09e10", "1", "1"},
        {"1.1e2466", "1", "1"},
        {"1e-2470", "1", "1"},
        {" 7 ", "5.", ".5"},
        {".", "-.", "1e+3"},
        {"5e", "5e+", "5e-"},
        {"1e4932", "1", "1"},
        {"1e-4999", "1", "1"},
        {"", "1", "1"},
        {"1", "+", "1"},
        {"1", "1", "\t1"},
        {"1.5.2", "1", "1"},
        {"1e5000", "1", "1"},
        {"0x10", "1", "1"},
        {"e5", "1", "1"},
        {"1.19e4932", "1", "1"},
        {"999999999999999.5", "1", "1"},
        {"12345678901234.57", "1", "1"},
        {"9.5e8", "65", "2"},
        {"000000000000000000000058", "65", "2"},
    };
    for (const char separator : {'.', ','}) {
        kalvadur::FloatEnvironment environment;
        kalvadur::DisplacementState state;
        for (const auto& entries : fixed)
            computation(withSeparator(entries[0], separator), withSeparator(entries[1], separator),
                        withSeparator(entries[2], separator), separator, environment, state);
        EntryGenerator generator(0x636F6D7075746573);
        for (int i = 0; i < 1500; ++i) {
            const std::string bore = generator.entry();
            const std::string stroke = generator.entry();
            const std::string cylinders = generator.entry();
            computation(withSeparator(bore, separator), withSeparator(stroke, separator),
                        withSeparator(cylinders, separator), separator, environment, state);
        }
    }
}

// --- operations --------------------------------------------------------------

void operations(std::string_view section, Extended a, Extended b) {
    for (const auto operation : kalvadur::testing::allOperations) {
        FloatExceptions raised;
        const Extended result = kalvadur::testing::apply(operation, a, b, raised);
        line({section, " ", kalvadur::testing::operationName(operation), " ", hex(a), " ", hex(b), " -> ", hex(result),
              " ", flags(raised), " ", kalvadur::extendedToText(result, U'.')});
    }
    FloatExceptions raised;
    const auto order = fp::compare(a, b, raised);
    line({section, " compare ", hex(a), " ", hex(b), " -> ", orderName(order), " ", flags(raised)});
}

void toInteger(std::string_view section, Extended a) {
    FloatExceptions raised;
    const std::int64_t value = fp::toInt64(a, raised);
    line({section, " toInt64 ", hex(a), " -> ", std::to_string(value), " ", flags(raised)});
}

void seededOperations() {
    kalvadur::testing::OperandGenerator generator(0x64756D706F707300);
    for (int i = 0; i < 2000; ++i) {
        const auto [a, b] = generator.pair();
        operations("operation", a, b);
    }
}

void integers() {
    kalvadur::testing::OperandGenerator generator(0x64756D70696E7400);
    for (int i = 0; i < 1000; ++i) {
        const Extended a = i % 4 == 0 ? generator.operand() : generator.nearInteger();
        toInteger("integer", a);
    }
    for (int i = 0; i < 200; ++i) {
        const std::uint64_t bits = generator.bits();
        const std::uint64_t shift = generator.bits() % 64;
        const auto value = static_cast<std::int64_t>(bits >> shift);
        line({"integer fromInt64 ", std::to_string(value), " -> ", hex(fp::fromInt64(value))});
    }
}

void encodings() {
    using kalvadur::testing::fromHex;
    const std::vector<Extended> unusual = {
        fromHex("0000:8000000000000000"), fromHex("8000:C000000000000001"),
        fromHex("0000:FFFFFFFFFFFFFFFF"),  // pseudo-denormals
        fromHex("3FFF:0000000000000001"), fromHex("3FFF:00000004808309F9"),
        fromHex("BFFF:4000000000000000"),  // unnormals
        fromHex("0001:7FFFFFFFFFFFFFFF"), fromHex("7FFE:0000000000000000"),
        fromHex("403E:1000000000000000"), fromHex("7FFF:0000000000000000"),
        fromHex("FFFF:0000000000000000"),                                    // pseudo-infinities
        fromHex("7FFF:4000000000000000"), fromHex("FFFF:0000000000000001"),  // pseudo-NaNs
    };
    const std::vector<Extended> ordinary = {
        fromHex("0000:0000000000000000"), fromHex("8000:0000000000000000"), fromHex("0000:0000000000000001"),
        fromHex("0000:7FFFFFFFFFFFFFFF"), fromHex("0001:8000000000000000"), fromHex("3FFF:8000000000000000"),
        fromHex("C000:C90FDAA22168C235"), fromHex("7FFE:FFFFFFFFFFFFFFFF"), Extended::infinity(false),
        Extended::infinity(true),         Extended::defaultNaN(),           fromHex("7FFF:8000000000000001"),
        fromHex("7FFF:C000000000000001"),
    };
    for (const Extended a : unusual) {
        line({"encoding text ", hex(a), " -> ", kalvadur::extendedToText(a, U'.'), " ",
              kalvadur::extendedToText(a, U',')});
        toInteger("encoding", a);
        for (const Extended b : unusual) operations("encoding", a, b);
        for (const Extended b : ordinary) {
            operations("encoding", a, b);
            operations("encoding", b, a);
        }
    }
}

}  // namespace

int main() {
#if defined(_WIN32)
    _setmode(_fileno(stdout), _O_BINARY);  // "\n", not "\r\n": the bytes must match other systems'
#endif
    computations();
    seededOperations();
    integers();
    encodings();
    return std::fflush(stdout) == 0 ? 0 : 1;
}
