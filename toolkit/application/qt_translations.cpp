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
    if (translator->load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}

}  // namespace kalvadur::toolkit
