// SPDX-License-Identifier: MIT
#include "toolkit/font_family_swap.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QWidget>

#include "toolkit/fonts.h"
#include "toolkit/guarded.h"

namespace kalvadur::toolkit {

FontFamilySwap::FontFamilySwap(QWidget& window) : window_(window) {
    // The application sees a control's events before the control does, and
    // from its first moment, when no filter of its own could be set yet.
    QCoreApplication::instance()->installEventFilter(this);
}

bool FontFamilySwap::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::FontChange || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget != &window_ && !window_.isAncestorOf(widget)) return false;
    runGuarded([widget] {
        QFont font = widget->font();
        const QString installed = installedFamily(font.family());
        // The change below comes back here with the installed family, and stops.
        if (installed == font.family()) return;
        font.setFamily(installed);
        widget->setFont(font);
    });
    return false;
}

}  // namespace kalvadur::toolkit
