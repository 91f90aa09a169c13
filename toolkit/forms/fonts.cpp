// SPDX-License-Identifier: MIT
#include "kalvadur/toolkit/forms/fonts.h"

#include <algorithm>
#include <map>

#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>

namespace kalvadur::toolkit {

QStringList layoutFontSubstitutes() { return {QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")}; }

namespace {

// A program folder that brings its own faces (the Windows package's fonts/,
// whose systems have no DejaVu) offers them to this process alone. An
// installed Linux program has no such folder and uses the system's fonts.
void addFontsBesideProgram() {
    const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    for (const QString& file : folder.entryList({QStringLiteral("*.ttf")}, QDir::Files))
        QFontDatabase::addApplicationFont(folder.filePath(file));
}

}  // namespace

void substituteLayoutFonts() {
    addFontsBesideProgram();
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
