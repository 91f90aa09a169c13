// SPDX-License-Identifier: MIT
#include "kalvadur/window/form1.h"

#include "kalvadur/toolkit/application/number_settings.h"

namespace kalvadur {

// Builds the calculator window from its uic layout and, on a click of Button1, passes the three
// entries' texts through calculateDisplacement and puts the returned text into tav.
TForm1* Form1 = nullptr;
DisplacementState LastComputation;

TForm1::TForm1(QWidget* owner) : TForm(owner) {
    // Creates the controls, so it must run before Button1 is connected below.
    setupUi(this);
    handle(Button1, &QPushButton::clicked, &TForm1::Button1Click);
    finishLayout();
}

void TForm1::Button1Click(QObject* /*Sender*/) {
    // Held in a local first, so an exception leaves before setText is reached.
    const std::string shown =
        calculateDisplacement(loket->text().toStdString(), hajt->text().toStdString(), szog->text().toStdString(),
                              toolkit::decimalSeparator(), toolkit::processFloatEnvironment(), LastComputation);
    tav->setText(QString::fromStdString(shown));
}

}  // namespace kalvadur
