// SPDX-License-Identifier: MIT
#pragma once
// The calculator window as the field and box tests start from it.

#include <memory>

#include <QTest>

#include "kalvadur/toolkit/application/number_settings.h"
#include "kalvadur/window/form1.h"

namespace kalvadur::test {

// The window, shown and active, reading "." as the decimal separator; null
// when it does not become active.
inline std::unique_ptr<TForm1> activeForm() {
    toolkit::setDecimalSeparator(U'.');
    auto form = std::make_unique<TForm1>(nullptr);
    form->show();
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form.get())) return nullptr;
    return form;
}

}  // namespace kalvadur::test
