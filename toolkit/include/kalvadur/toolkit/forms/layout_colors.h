// SPDX-License-Identifier: MIT
#pragma once
// Colours in a layout: a fixed colour (<color>), or the name of one of the
// system's colours, which follow the desktop's palette: clWindowText,
// clBtnFace, clBtnText, clWindow, clHighlight, clHighlightText.

#include <QColor>
#include <QPalette>
#include <QVariant>

namespace kalvadur::toolkit {

// Throws EReadError for a value that names no colour.
QColor layoutColor(const QVariant& value, const QPalette& system);

// A colour given as such, not by a system colour's name.
bool isFixedColor(const QVariant& value);

}  // namespace kalvadur::toolkit
