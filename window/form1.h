// SPDX-License-Identifier: MIT
#pragma once
// The calculator window: three entries (bore, stroke, cylinders), "OK" and
// the result. Everything but the one handler comes from its layout, TFORM1.
// The names of the controls do not describe them: loket holds the bore, hajt
// the stroke, szog the number of cylinders and tav the result.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/displacement.h"
#include "toolkit/form.h"

namespace kalvadur {

using TEdit = QLineEdit;
using TLabel = QLabel;
using TButton = QPushButton;

class TForm1 : public toolkit::TForm {
    Q_OBJECT
public:
    explicit TForm1(QWidget* owner);

    TEdit* loket;    // bore diameter, mm
    TEdit* hajt;     // stroke length, mm
    TEdit* szog;     // number of cylinders
    TEdit* tav;      // total displacement, cm3
    TLabel* Label2;  // stroke caption
    TLabel* Label3;  // bore caption
    TLabel* Label4;  // cylinders caption
    TLabel* Label5;  // result caption
    TLabel* Label6;  // title
    TLabel* Label8;  // bore unit
    TLabel* Label9;  // stroke unit
    TLabel* Label10; // cylinders unit
    TLabel* Label11; // result unit
    TButton* Button1;
    TLabel* Label1;  // credit line

    // Bound to Button1's click by the layout. Catches nothing: a bad entry or
    // an arithmetic failure leaves tav as it was and reaches the failure display.
    void Button1Click(QObject* Sender);
};

// The one calculator window, once the application has created it.
extern TForm1* Form1;

// What the last computation left behind (Bore, Stroke, CylinderCount,
// Displacement, ShownDisplacement); written only by Button1Click.
extern DisplacementState LastComputation;

}  // namespace kalvadur
