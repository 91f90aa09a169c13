// SPDX-License-Identifier: MIT
#include <QFile>
#include <QFileInfo>

#include "kalvadur/toolkit/application/title.h"

namespace kalvadur::toolkit {

// Where Linux tells it (/proc), else as the program was started. Started
// through a link, it is the file the link leads to.
QString programFilePath(const char* argv0) {
    const QString started = argv0 != nullptr ? QFile::decodeName(argv0) : QString();
    for (const QString& path : {QStringLiteral("/proc/self/exe"), started}) {
        const QString file = QFileInfo(path).canonicalFilePath();
        if (!file.isEmpty()) return file;
    }
    return started;
}

}  // namespace kalvadur::toolkit
