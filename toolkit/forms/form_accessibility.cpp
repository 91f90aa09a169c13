// SPDX-License-Identifier: MIT
#include "kalvadur/toolkit/forms/form_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDialog>
#include <QPushButton>

#include "kalvadur/toolkit/forms/form.h"

namespace kalvadur::toolkit {

namespace {

// A push button of a form. Qt's own description relates a button to each
// object its clicks are connected to, as controlling it: here the whole
// window, whose handler the layout binds to the click. That tells a screen
// reader nothing, so this description has no such relation; it is otherwise
// a push button: its text as its name, the default-button state and the
// press action. Buttons in dialogs (the message boxes) keep Qt's own.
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
        // Not by its window being a TForm: while uic builds the form, the
        // button's window is the client area, not yet in the form.
        auto* button = qobject_cast<QPushButton*>(object);
        if (button != nullptr && qobject_cast<QDialog*>(button->window()) == nullptr) return new FormButton(button);
    }
    return nullptr;
}

}  // namespace

void describeFormsAsFrames() {
    static const bool installed = [] {
        QAccessible::installFactory(describeFormParts);
        return true;
    }();
    static_cast<void>(installed);
}

}  // namespace kalvadur::toolkit
