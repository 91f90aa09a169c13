// SPDX-License-Identifier: MIT
// What a TForm adds to the controls uic made: fonts in pixels, the layout's
// own properties (stdset="0" in the .ui, dynamic properties at run time) that
// Qt does not carry, text colours readable on a dark desktop, and the tab order.

#include <algorithm>
#include <cstdlib>
#include <limits>

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QVariant>

#include "kalvadur/toolkit/forms/fonts.h"
#include "kalvadur/toolkit/forms/form.h"
#include "kalvadur/toolkit/forms/readable_colors.h"

namespace kalvadur::toolkit {

namespace {

// The layout's own properties, as uic sets them on the window.
constexpr const char* pixelsPerInchProperty = "pixelsPerInch";
constexpr const char* textHeightProperty = "textHeight";  // of "0" in the window font, at pixelsPerInch
constexpr const char* positionProperty = "position";      // the window's, which uic leaves out

constexpr int defaultLayoutPpi = 96;
constexpr int defaultLayoutTextHeight = 13;

int intProperty(const QObject& object, const char* name, int fallback) {
    const QVariant value = object.property(name);
    return value.isValid() ? value.toInt() : fallback;
}

// The font Qt Designer gave a window or control, with an installed family in
// place of a missing one, and its size in points turned into pixels at the
// layout's density, then scaled. A control without a font of its own keeps
// the window's, which is already in pixels.
template <class Scale>
QFont layoutFont(const QWidget& control, int layoutPpi, Scale scaled) {
    QFont font = control.font();
    font.setFamily(installedFamily(font.family()));
    if (font.pointSize() > 0)
        font.setPixelSize(std::max(1, std::abs(scaled(fontHeightOfPoints(font.pointSize(), layoutPpi)))));
    return font;
}

struct TextRoles {
    QPalette::ColorRole text;
    QPalette::ColorRole background;
};

// What a control's text is drawn with, and on.
TextRoles textRolesOf(const QWidget& control) {
    if (qobject_cast<const QLineEdit*>(&control) != nullptr) return {QPalette::Text, QPalette::Base};
    if (qobject_cast<const QAbstractButton*>(&control) != nullptr) return {QPalette::ButtonText, QPalette::Button};
    return {QPalette::WindowText, QPalette::Window};
}

// A text colour that the layout fixes (in the control's palette) is kept
// exactly on a light desktop and made readable on a dark one; a control
// without one follows the desktop's palette as it is.
void keepTextReadable(const QWidget& control, QPalette& palette, const QPalette& system) {
    const TextRoles roles = textRolesOf(control);
    if (!palette.isBrushSet(QPalette::Active, roles.text) || !isDarkPalette(system)) return;
    palette.setColor(roles.text, readableTextColor(palette.color(QPalette::Active, roles.text),
                                                   palette.color(QPalette::Active, roles.background),
                                                   system.color(QPalette::Active, roles.text)));
}

// An edit shows no selection while it is not focused: Qt drops it when the
// focus moves on, and paints none while the window is inactive.
void hideInactiveSelection(QPalette& palette) {
    palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Inactive, QPalette::Base));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText, palette.color(QPalette::Inactive, QPalette::Text));
}

}  // namespace

void TForm::finishLayout(int screenPpi) {
    findClientArea();
    applyWindowProperties(screenPpi);
    takeTabOrder();
    for (QWidget* control : client_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        applyControlProperties(*control);
        control->installEventFilter(this);
    }
    fitClientToControls();
}

// The layout's scroll area, the first one on the window, and the client area it scrolls.
void TForm::findClientArea() {
    scrollArea_ = findChild<QScrollArea*>();
    if (scrollArea_ == nullptr || scrollArea_->widget() == nullptr) {
        // A layout without one: the controls stay where uic put them, on the window.
        client_ = this;
        return;
    }
    client_ = scrollArea_->widget();
}

void TForm::applyWindowProperties(int screenPpi) {
    const int layoutPpi = intProperty(*this, pixelsPerInchProperty, defaultLayoutPpi);
    const QFont windowFont =
        layoutFont(*this, layoutPpi, [&](int height) { return fontHeightForScreen(height, screenPpi, layoutPpi); });
    setFont(windowFont);
    const int measured = QFontMetrics(windowFont).size(Qt::TextSingleLine, QStringLiteral("0")).height();
    scale_ = scaleForTextHeight(measured, intProperty(*this, textHeightProperty, defaultLayoutTextHeight));

    client_->setAutoFillBackground(true);

    // The window's own position and size are not scaled; the size (which
    // setupUi has set) includes the frame. The position is from the primary
    // screen's corner, wherever that screen is on the desktop.
    const QVariant position = property(positionProperty);
    const QScreen* primary = QGuiApplication::primaryScreen();
    const QPoint origin = primary != nullptr ? primary->geometry().topLeft() : QPoint();
    if (position.isValid()) move(origin + position.toPoint());
    outerSize_ = size();
}

// The tab order uic set up, for the dialog keys.
void TForm::takeTabOrder() {
    tabOrder_.clear();
    for (QWidget* at = nextInFocusChain(); at != this; at = at->nextInFocusChain()) {
        if (at->parentWidget() == client_ && (at->focusPolicy() & Qt::TabFocus)) tabOrder_.append(at);
    }
}

void TForm::applyControlProperties(QWidget& control) {
    const QPalette system = QApplication::palette();
    const int layoutPpi = intProperty(*this, pixelsPerInchProperty, defaultLayoutPpi);
    control.setFont(layoutFont(control, layoutPpi, [this](int height) { return scale_.apply(height); }));
    control.setGeometry(scale_.apply(control.geometry()));

    QPalette palette = control.palette();
    keepTextReadable(control, palette, system);

    if (auto* edit = qobject_cast<QLineEdit*>(&control)) {
        edit->setMaxLength(std::numeric_limits<int>::max());  // no limit of its own
        hideInactiveSelection(palette);
    }
    control.setPalette(palette);

    if (auto* label = qobject_cast<QLabel*>(&control)) {
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->resize(label->sizeHint());  // labels size themselves to their text
    }
}

void TForm::fitClientToControls() {
    QRect extent;
    for (QWidget* control : client_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!control->isHidden()) extent |= control->geometry();
    }
    client_->setMinimumSize(extent.right() + 1, extent.bottom() + 1);
}

}  // namespace kalvadur::toolkit
