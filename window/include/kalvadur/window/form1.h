// SPDX-License-Identifier: MIT
#pragma once
// The calculator window: three entries (bore, stroke, cylinders), "OK" and
// the result. Everything but the one handler comes from its layout,
// resources/form1.ui, whose controls uic declares in Ui_TForm1. The names of
// the controls do not describe them: loket holds the bore, hajt the stroke,
// szog the number of cylinders and tav the result.

#include "kalvadur/core/displacement.h"
#include "kalvadur/toolkit/forms/form.h"
#include "ui_form1.h"

namespace kalvadur {

class TForm1 : public toolkit::TForm, public Ui_TForm1 {
    Q_OBJECT
public:
    explicit TForm1(QWidget* owner);

    // Button1's click. Catches nothing: a bad entry or an arithmetic failure
    // leaves tav as it was and reaches the failure display.
    void Button1Click(QObject* Sender);
};

// The one calculator window, once the application has created it.
extern TForm1* Form1;

// What the last computation left behind (Bore, Stroke, CylinderCount,
// Displacement, ShownDisplacement); written only by Button1Click.
extern DisplacementState LastComputation;

}  // namespace kalvadur
