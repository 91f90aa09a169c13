// SPDX-License-Identifier: MIT
#include "kalvadur/toolkit/application/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace kalvadur::toolkit {

void loadQtTranslations(QCoreApplication& application) {
    auto* translator = new QTranslator(&application);
    // qtbase holds the widgets' texts; "qt_" would also load the catalogues
    // of Qt modules this program does not use.
    // The Windows program carries them inside it; elsewhere they are where
    // Qt is installed.
    const auto loaded = [&](const QString& folder) {
        return translator->load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"), folder);
    };
    if (loaded(QStringLiteral(":/translations")) || loaded(QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}

}  // namespace kalvadur::toolkit
