// SPDX-License-Identifier: MIT
#include "kalvadur/toolkit/forms/focus_mark_style.h"

#include <QPainter>
#include <QPen>
#include <QStyleOptionButton>

#include "kalvadur/toolkit/forms/readable_colors.h"

namespace kalvadur::toolkit {

// Chooses the application's base style and draws a focus frame on push buttons over whatever that
// base style paints. A dark palette replaces windowsvista by fusion; other combinations keep the
// platform's style.
QString applicationBaseStyle(const QString& platformStyle, const QPalette& palette) {
    return isDarkPalette(palette) && platformStyle == u"windowsvista" ? QStringLiteral("fusion") : platformStyle;
}

FocusMarkStyle::FocusMarkStyle(const QString& baseStyle) : QProxyStyle(baseStyle) {}

void FocusMarkStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element != CE_PushButton || !option->state.testFlag(State_HasFocus)) return;
    const QRect mark = option->rect.adjusted(inset, inset, -inset, -inset);
    // The frame takes width pixels on each side, so a mark no larger than twice that would have no
    // interior left. With a width of 2, a mark 4 pixels high is skipped and one of 5 is drawn.
    if (mark.width() <= 2 * width || mark.height() <= 2 * width) return;
    // The painter belongs to the caller, who must get it back with its own pen, brush and hints.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    QPen pen(option->palette.color(QPalette::ButtonText), width);
    pen.setJoinStyle(Qt::MiterJoin);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    // A pen of width w centred on the rectangle's edge: inside mark, w pixels wide.
    const qreal half = width / 2.0;
    painter->drawRect(QRectF(mark).adjusted(half, half, -half, -half));
    painter->restore();
}

}  // namespace kalvadur::toolkit
