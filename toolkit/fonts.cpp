// SPDX-License-Identifier: MIT
#include "toolkit/fonts.h"

#include <map>

#include <QFont>
#include <QFontDatabase>

namespace kalvadur::toolkit {

// Finds an installed replacement for a font family the system lacks: substitutes are registered
// with Qt under the layouts' family name, and installedFamily() takes the first one present.
// Registration has to come before the first lookup, because answers are kept.
QStringList layoutFontSubstitutes() { return {QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")}; }

void substituteLayoutFonts() {
    QFont::insertSubstitutions(QString::fromLatin1(layoutFontFamily), layoutFontSubstitutes());
}

QString installedFamily(const QString& family) {
    static std::map<QString, QString> found;
    if (const auto known = found.find(family); known != found.end()) return known->second;
    // Stays as it is when neither the family nor a substitute is installed.
    QString installed = family;
    if (!QFontDatabase::hasFamily(family)) {
        for (const QString& substitute : QFont::substitutes(family)) {
            if (QFontDatabase::hasFamily(substitute)) {
                installed = substitute;
                break;
            }
        }
    }
    found.emplace(family, installed);
    return installed;
}

}  // namespace kalvadur::toolkit
