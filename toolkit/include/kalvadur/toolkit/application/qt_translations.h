// SPDX-License-Identifier: MIT
#pragma once
// Qt's own texts (the fields' context menu: Undo, Cut, Copy, Paste, Select
// All) in the desktop's language, from the translations installed with Qt
// (Debian's qt6-translations-l10n). The program's own texts have none and
// stay as they are; without a translation for the language Qt's texts stay
// in English.

class QCoreApplication;

namespace kalvadur::toolkit {

void loadQtTranslations(QCoreApplication& application);

}  // namespace kalvadur::toolkit
