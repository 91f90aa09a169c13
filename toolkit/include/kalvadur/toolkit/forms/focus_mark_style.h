// SPDX-License-Identifier: MIT
#pragma once
// The application's style: the platform's, with a mark on the push button
// that has the keyboard focus, so that a keyboard user sees where Enter,
// Space and the arrows will act. Some styles (Fusion) draw a focused button
// exactly like the default button, and this window's one button is the
// default. The mark is a solid outline inside the button's border, drawn on
// top of it in the button's text colour, which the palette already keeps in
// contrast with the button's face.

#include <QPalette>
#include <QProxyStyle>
#include <QString>

namespace kalvadur::toolkit {

// The style to wrap: the platform's, but Fusion in place of Windows' themed
// style under a dark colour set (a high-contrast one). The Windows theme
// draws fields and buttons in its own light colours, their texts in the
// palette's, which would be white on white there; Fusion draws every part
// in the palette's colours.
QString applicationBaseStyle(const QString& platformStyle, const QPalette& palette);

class FocusMarkStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Wraps the style of the given name (the one the application chose).
    explicit FocusMarkStyle(const QString& baseStyle);

    // How far inside the button's outer edge the mark runs, and its width.
    static constexpr int inset = 4;
    static constexpr int width = 1;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

}  // namespace kalvadur::toolkit
