// SPDX-License-Identifier: MIT
#include "kalvadur/toolkit/forms/layout_colors.h"

#include <array>
#include <utility>

#include "kalvadur/core/failures/exceptions.h"

namespace kalvadur::toolkit {

namespace {

// Each name a layout may use for a desktop colour, paired with the palette role that supplies it
// at lookup.
constexpr std::array systemColors{
    std::pair{u"clWindowText", QPalette::WindowText}, std::pair{u"clBtnFace", QPalette::Button},
    std::pair{u"clBtnText", QPalette::ButtonText},    std::pair{u"clWindow", QPalette::Base},
    std::pair{u"clHighlight", QPalette::Highlight},   std::pair{u"clHighlightText", QPalette::HighlightedText},
};

}  // namespace

// Looks at the stored type without converting, so a string such as "#ff0000" counts as a name.
bool isFixedColor(const QVariant& value) { return value.metaType().id() == QMetaType::QColor; }

QColor layoutColor(const QVariant& value, const QPalette& system) {
    if (isFixedColor(value)) return value.value<QColor>();
    const QString name = value.toString();
    for (const auto& [systemName, role] : systemColors) {
        // The match is exact and case-sensitive: "clwindow" runs on to the throw below, as does an
        // invalid value, whose name is empty.
        if (name == QStringView(systemName)) return system.color(QPalette::Active, role);
    }
    throw EReadError("Invalid colour in layout: " + name.toStdString());
}

}  // namespace kalvadur::toolkit
