// SPDX-License-Identifier: MIT
// The fields as a screen reader reads them through Qt's accessibility: the
// attribute run at any offset covers the whole value (Orca speaks a line as
// far as its runs reach), and a field with a name of its own names no label,
// so that its name, caption and unit together, is what is read.

#include <memory>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QLabel>

#include "kalvadur/toolkit/forms/form_accessibility.h"
#include "tests/gui/support/active_form.h"
#include "tests/gui/support/gui_test.h"

using namespace kalvadur;
using kalvadur::toolkit::TEdit;

namespace {

bool namesALabel(QAccessibleInterface* field) { return !field->relations(QAccessible::Label).isEmpty(); }

}  // namespace

class EditAccessibilityTest : public QObject {
    Q_OBJECT

    // One window for all: every case sets the texts it reads.
    std::unique_ptr<TForm1> form = test::activeForm();

private Q_SLOTS:
    void initTestCase() { QVERIFY(form != nullptr); }

    void anAttributeRunCoversTheWholeValue_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("runEnd");  // counted by hand
        QTest::newRow("58, at its first digit") << QStringLiteral("58") << 0 << 2;
        QTest::newRow("58, at its last digit") << QStringLiteral("58") << 1 << 2;
        QTest::newRow("58, after it") << QStringLiteral("58") << 2 << 2;
        QTest::newRow("a result, at its last digit") << QStringLiteral("343.47") << 5 << 6;
        QTest::newRow("an exponent") << QStringLiteral("1,5e2") << 3 << 5;
        QTest::newRow("Hungarian letters") << QStringLiteral("ő58ű") << 3 << 4;
        QTest::newRow("empty") << QString() << 0 << 0;
    }

    void anAttributeRunCoversTheWholeValue() {
        QFETCH(QString, value);
        QFETCH(int, offset);
        QFETCH(int, runEnd);
        for (TEdit* field : {form->loket, form->tav}) {
            field->setText(value);
            QAccessibleInterface* described = QAccessible::queryAccessibleInterface(field);
            QVERIFY(described != nullptr && described->textInterface() != nullptr);
            QAccessibleTextInterface* text = described->textInterface();
            int start = -1;
            int end = -1;
            QCOMPARE(text->attributes(offset, &start, &end), QString());
            QCOMPARE(start, 0);
            QCOMPARE(end, runEnd);
            QCOMPARE(text->text(start, end), value);
        }
    }

    // Orca reads a field's first label instead of its name: the window's
    // fields name none, and are read as "Furatátmérő, mm".
    void aNamedFieldNamesNoLabel() {
        const QList<QPair<TEdit*, QString>> fields = {{form->loket, QStringLiteral("Furatátmérő, mm")},
                                                      {form->hajt, QStringLiteral("Lökethossz, mm")},
                                                      {form->szog, QStringLiteral("Hengerszám, db")},
                                                      {form->tav, QStringLiteral("Hengertérfogat, cm3")}};
        for (const auto& [field, name] : fields) {
            QAccessibleInterface* described = QAccessible::queryAccessibleInterface(field);
            QVERIFY(described != nullptr);
            QCOMPARE(described->text(QAccessible::Name), name);
            QVERIFY2(!namesALabel(described), qPrintable(name));
            QCOMPARE(described->role(), QAccessible::EditableText);
        }
    }

    // A field without a name of its own is read by its label, as Qt relates them.
    void anUnnamedFieldNamesItsLabel() {
        toolkit::describeFormsAndButtons();
        QWidget window;
        auto* label = new QLabel(QStringLiteral("Furat :"), &window);
        auto* field = new TEdit(&window);
        label->setBuddy(field);
        QAccessibleInterface* described = QAccessible::queryAccessibleInterface(field);
        QVERIFY(described != nullptr);
        QVERIFY(namesALabel(described));
    }
};

int main(int argc, char** argv) { return test::runTestCase<EditAccessibilityTest>(argc, argv); }

#include "edit_accessibility_test.moc"
