// SPDX-License-Identifier: MIT
#include "window/form1.h"

#include "core/displacement.h"
#include "toolkit/number_settings.h"

namespace kalvadur {

TForm1* Form1 = nullptr;
DisplacementState LastComputation;

TForm1::TForm1(QWidget* owner) : TForm(owner) {
    registerHandler(QStringLiteral("Button1Click"), [this](QObject* sender) { Button1Click(sender); });
    buildFromLayout(QStringLiteral("TForm1"));
    loket = control<TEdit>(QStringLiteral("loket"));
    hajt = control<TEdit>(QStringLiteral("hajt"));
    szog = control<TEdit>(QStringLiteral("szog"));
    tav = control<TEdit>(QStringLiteral("tav"));
    Label2 = control<TLabel>(QStringLiteral("Label2"));
    Label3 = control<TLabel>(QStringLiteral("Label3"));
    Label4 = control<TLabel>(QStringLiteral("Label4"));
    Label5 = control<TLabel>(QStringLiteral("Label5"));
    Label6 = control<TLabel>(QStringLiteral("Label6"));
    Label8 = control<TLabel>(QStringLiteral("Label8"));
    Label9 = control<TLabel>(QStringLiteral("Label9"));
    Label10 = control<TLabel>(QStringLiteral("Label10"));
    Label11 = control<TLabel>(QStringLiteral("Label11"));
    Button1 = control<TButton>(QStringLiteral("Button1"));
    Label1 = control<TLabel>(QStringLiteral("Label1"));
}

void TForm1::Button1Click(QObject* /*Sender*/) {
    const std::string shown =
        calculateDisplacement(loket->text().toStdString(), hajt->text().toStdString(), szog->text().toStdString(),
                              toolkit::decimalSeparator(), toolkit::processFloatEnvironment(), LastComputation);
    tav->setText(QString::fromStdString(shown));
}

}  // namespace kalvadur
