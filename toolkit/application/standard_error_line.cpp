// SPDX-License-Identifier: MIT
#include "kalvadur/toolkit/application/standard_error_line.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <QByteArray>
#include <QString>

namespace kalvadur::toolkit {

namespace {

QByteArray& programName() {
    static QByteArray name;
    return name;
}

}  // namespace

void nameTheLines(const QString& title) { programName() = title.toLocal8Bit(); }

void tellOnStandardError(std::string_view why) noexcept {
    // Put together on the stack and written at once, so that nothing comes between its parts.
    std::array<char, 4096> line{};  // a longer reason is cut
    std::size_t length = 0;
    const auto append = [&](std::string_view part) {
        const std::size_t taken = std::min(part.size(), line.size() - 1 - length);
        std::memcpy(line.data() + length, part.data(), taken);
        length += taken;
    };
    append(std::string_view(programName().constData(), static_cast<std::size_t>(programName().size())));
    append(": ");
    append(why);
    line[length++] = '\n';
    std::fwrite(line.data(), 1, length, stderr);
    std::fflush(stderr);
}

void endStart(std::string_view why) noexcept {
    tellOnStandardError(why);
    std::_Exit(1);  // not exit(): Qt is half made, and nothing of ours needs ending
}

}  // namespace kalvadur::toolkit
