// SPDX-License-Identifier: MIT
#include "kalvadur/toolkit/forms/form_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPushButton>

#include "kalvadur/toolkit/forms/edit.h"
#include "kalvadur/toolkit/forms/edit_accessibility.h"
#include "kalvadur/toolkit/forms/form.h"

namespace kalvadur::toolkit {

namespace {

// A push button, of a form or of a failure box. Qt's own description relates
// a button to each object its clicks are connected to, as controlling it: a
// form's whole window, whose handler takes the click, or a box's button
// panel. That tells a screen reader nothing, so this description has no such
// relation; it is otherwise a push button: its text as its name, the
// default-button state and the press action.
class FormButton : public QAccessibleWidget {
public:
    explicit FormButton(QPushButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && button()->accessibleName().isEmpty()) return withoutMnemonic(button()->text());
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.defaultButton = button()->isDefault();
        state.pressed = button()->isDown();
        return state;
    }

    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }

    void doAction(const QString& action) override {
        if (action == pressAction()) {
            button()->click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    QPushButton* button() const { return static_cast<QPushButton*>(widget()); }

    // "&OK" is shown as "OK"; "&&" stands for one "&".
    static QString withoutMnemonic(const QString& text) {
        QString plain;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] == u'&' && i + 1 < text.size()) ++i;
            plain += text[i];
        }
        return plain;
    }
};

// Qt asks each factory with the class names of the object's class and its
// bases in turn, most derived first.
QAccessibleInterface* describeFormParts(const QString& className, QObject* object) {
    if (className == QLatin1StringView(TForm::staticMetaObject.className())) {
        auto* form = qobject_cast<TForm*>(object);
        return form != nullptr ? new QAccessibleWidget(form, QAccessible::Window) : nullptr;
    }
    if (className == QLatin1StringView(QPushButton::staticMetaObject.className())) {
        auto* button = qobject_cast<QPushButton*>(object);
        return button != nullptr ? new FormButton(button) : nullptr;
    }
    if (className == QLatin1StringView(TEdit::staticMetaObject.className())) {
        auto* edit = qobject_cast<TEdit*>(object);
        return edit != nullptr ? describeEdit(edit) : nullptr;
    }
    return nullptr;
}

}  // namespace

void describeFormsAndButtons() {
    static const bool installed = [] {
        QAccessible::installFactory(describeFormParts);
        return true;
    }();
    static_cast<void>(installed);
}

}  // namespace kalvadur::toolkit
