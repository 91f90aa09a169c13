// SPDX-License-Identifier: MIT
// Qt's own texts follow the desktop's language (LANG, which CTest sets for
// each run): the fields' context menu is in Hungarian under hu_HU, as
// qtbase_hu.qm of qt6-translations-l10n has it, and in English under C.

#include <memory>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QStringList>

#include "tests/gui/support/gui_test.h"

class QtTextsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theFieldsMenuIsInTheDesktopsLanguage() {
        struct Menu {
            const char* lang;
            QString undo, cut, copy, paste, selectAll;
        };
        const Menu menus[] = {
            {"hu_HU.UTF-8", QStringLiteral("&Visszavonás"), QStringLiteral("&Kivágás"), QStringLiteral("&Másolás"),
             QStringLiteral("&Beillesztés"), QStringLiteral("Összes kijelölése")},
            {"C", QStringLiteral("&Undo"), QStringLiteral("Cu&t"), QStringLiteral("&Copy"), QStringLiteral("&Paste"),
             QStringLiteral("Select All")},
        };
        const QByteArray lang = qgetenv("LANG");
        const Menu* expected = nullptr;
        for (const Menu& menu : menus) {
            if (lang == menu.lang) expected = &menu;
        }
        QVERIFY2(expected != nullptr, "LANG is none of the languages this test knows");

        QLineEdit field(QStringLiteral("58"));
        const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
        // The entries in Qt's order, each without the shortcut Qt appends after a tab.
        QStringList entries;
        for (const QAction* action : menu->actions()) {
            if (!action->isSeparator()) entries << action->text().section(u'\t', 0, 0);
        }
        QCOMPARE(entries.size(), 7);  // Undo, Redo, Cut, Copy, Paste, Delete, Select All
        QCOMPARE(entries[0], expected->undo);
        QCOMPARE(entries[2], expected->cut);
        QCOMPARE(entries[3], expected->copy);
        QCOMPARE(entries[4], expected->paste);
        QCOMPARE(entries[6], expected->selectAll);
    }
};

int main(int argc, char** argv) { return kalvadur::test::runTestCase<QtTextsTest>(argc, argv); }

#include "qt_texts_test.moc"
