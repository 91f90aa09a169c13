// SPDX-License-Identifier: MIT
#include "toolkit/forms/form_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "toolkit/forms/form.h"

namespace kalvadur::toolkit {

namespace {

// Qt asks each factory with the class names of the object's class and its
// bases in turn, most derived first.
QAccessibleInterface* describeForm(const QString& className, QObject* object) {
    if (className != QLatin1StringView(TForm::staticMetaObject.className())) return nullptr;
    auto* form = qobject_cast<TForm*>(object);
    return form != nullptr ? new QAccessibleWidget(form, QAccessible::Window) : nullptr;
}

}  // namespace

void describeFormsAsFrames() {
    static const bool installed = [] {
        QAccessible::installFactory(describeForm);
        return true;
    }();
    static_cast<void>(installed);
}

}  // namespace kalvadur::toolkit
