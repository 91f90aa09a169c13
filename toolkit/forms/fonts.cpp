// SPDX-License-Identifier: MIT
#include "kalvadur/toolkit/forms/fonts.h"

#include <algorithm>
#include <map>

#include <QDir>
#include <QFont>
#include <QFontDatabase>

namespace kalvadur::toolkit {

QStringList layoutFontSubstitutes() { return {QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")}; }

namespace {

// The Windows program carries its own faces inside it (:/fonts/), since
// Windows has no DejaVu, and offers them to this process alone. The Linux
// program has none there and uses the system's fonts.
void addCarriedFonts() {
    const QDir folder(QStringLiteral(":/fonts"));
    for (const QString& file : folder.entryList({QStringLiteral("*.ttf")}, QDir::Files))
        QFontDatabase::addApplicationFont(folder.filePath(file));
}

}  // namespace

void substituteLayoutFonts() {
    addCarriedFonts();
    QFont::insertSubstitutions(QString::fromLatin1(layoutFontFamily), layoutFontSubstitutes());
}

QString installedFamily(const QString& family) {
    static std::map<QString, QString> found;
    if (const auto known = found.find(family); known != found.end()) return known->second;
    // The installed families as they are: hasFamily() would also ask
    // fontconfig for an alias of each name.
    const QStringList installedFamilies = QFontDatabase::families();
    // Qt keeps substitutes in lower case; the name is taken as installed.
    const auto installedName = [&](const QString& name) {
        const auto at = std::find_if(installedFamilies.cbegin(), installedFamilies.cend(),
                                     [&](const QString& each) { return each.compare(name, Qt::CaseInsensitive) == 0; });
        return at != installedFamilies.cend() ? *at : QString();
    };
    QString installed = installedName(family);
    const QStringList substitutes = QFont::substitutes(family);
    for (auto substitute = substitutes.cbegin(); installed.isEmpty() && substitute != substitutes.cend(); ++substitute)
        installed = installedName(*substitute);
    if (installed.isEmpty()) installed = family;
    found.emplace(family, installed);
    return installed;
}

}  // namespace kalvadur::toolkit
