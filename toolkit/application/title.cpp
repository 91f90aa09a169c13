// SPDX-License-Identifier: MIT
#include "kalvadur/toolkit/application/title.h"

#include <QLocale>

namespace kalvadur::toolkit {

QString titleFromProgramPath(const QString& path, QChar separator) {
    QString name = path.mid(path.lastIndexOf(separator) + 1);
    if (const qsizetype dot = name.indexOf(u'.'); dot >= 0) name.truncate(dot);
    // The first character is one code point, which may be two UTF-16 units.
    const qsizetype first = name.size() >= 2 && name[0].isHighSurrogate() && name[1].isLowSurrogate() ? 2 : 1;
    if (name.size() > first) name = name.left(first) + QLocale::system().toLower(name.mid(first));
    return name.left(maximumTitleLength);
}

}  // namespace kalvadur::toolkit
