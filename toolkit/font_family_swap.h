// SPDX-License-Identifier: MIT
#pragma once
// While a window's controls are made from its layout, a font set on the
// window or on one of its controls that names a family the system lacks (the
// layouts' "MS Sans Serif") takes its installed substitute at once
// (installedFamily, toolkit/fonts.h). Otherwise each edit, which lays out its
// text as soon as it is made, would have Qt search fontconfig for the missing
// family first: its slowest search, some milliseconds at every start.

#include <QObject>

class QWidget;

namespace kalvadur::toolkit {

class FontFamilySwap : public QObject {
public:
    // Watches `window` and its controls while it lives.
    explicit FontFamilySwap(QWidget& window);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
};

}  // namespace kalvadur::toolkit
