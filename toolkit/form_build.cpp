// SPDX-License-Identifier: MIT
// Building a TForm from its layout.

#include <functional>
#include <limits>
#include <map>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPushButton>
#include <QScrollArea>

#include "toolkit/compiled_layout.h"
#include "toolkit/fonts.h"
#include "toolkit/form.h"
#include "toolkit/layout_colors.h"

namespace kalvadur::toolkit {

namespace {

// Turns a compiled layout into live controls, in an order the steps depend on. The window comes
// first, because it sets scale_ and windowColor_, which the controls then use. Controls are made
// as children of client_ under their layout names, and tab stops and connections look them up by
// those names, so both wait until the controls exist. The client area's minimum size is taken
// last, from the finished geometries. A name that cannot be resolved raises EReadError, which ends
// the build with what was made so far still in place.
constexpr int defaultLayoutPpi = 96;
constexpr int defaultLayoutTextHeight = 13;

// The fallback is for a missing property only; a value that does not convert to a number gives 0.
int intProperty(const LayoutControl& layout, QStringView name, int fallback) {
    const QVariant* value = layout.find(name);
    return value != nullptr ? value->toInt() : fallback;
}

// The layout's font of a control, its height in pixels as given (negative:
// the character height without internal leading) once scaled.
QFont layoutFont(const LayoutControl& layout, const std::function<int(int)>& height) {
    const QVariant* font = layout.find(u"font");
    // Without a font property the QFont has nothing set, and the widget takes from its parents
    // whatever is not set here.
    QFont result = font != nullptr ? font->value<QFont>() : QFont();
    if (font != nullptr) result.setFamily(installedFamily(result.family()));
    // setPixelSize() needs a size above zero, so a scaled height of -15 becomes 15 and 0 becomes
    // 1.
    if (const QVariant* fontHeight = layout.find(u"fontHeight")) result.setPixelSize(std::max(1, std::abs(height(fontHeight->toInt()))));
    return result;
}

// The controls a layout can hold, each with the settings it has before the
// layout's own values are applied.
QWidget* newLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    // By default a label would render text that looks like HTML as markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setAutoFillBackground(true);  // labels paint their own colour
    return label;
}

QWidget* newEdit(QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setMaxLength(std::numeric_limits<int>::max());  // no limit of its own
    return edit;
}

QWidget* newButton(QWidget* parent) { return new QPushButton(parent); }

// The class names a layout may use for its controls; createControl() refuses one without an entry
// here.
const std::map<QString, QWidget* (*)(QWidget*)>& controlClasses() {
    static const std::map<QString, QWidget* (*)(QWidget*)> classes{
        {QStringLiteral("QLabel"), newLabel},
        {QStringLiteral("QLineEdit"), newEdit},
        {QStringLiteral("QPushButton"), newButton},
    };
    return classes;
}

void setForeground(QPalette& palette, const QColor& color) {
    // Labels draw with WindowText, edits with Text and buttons with ButtonText, so the colour goes
    // to all three.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) palette.setColor(role, color);
}

// An edit shows no selection while it is not focused: Qt drops it when the
// focus moves on, and paints none while the window is inactive.
void hideInactiveSelection(QPalette& palette) {
    palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Inactive, QPalette::Base));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText, palette.color(QPalette::Inactive, QPalette::Text));
}

}  // namespace

void TForm::buildFromLayout(const QString& className, int screenPpi) {
    const Layout layout = readCompiledLayout(layoutResource(className));
    applyWindowProperties(layout.window, screenPpi);
    for (const LayoutControl& child : layout.window.children) {
        QWidget* control = createControl(child);
        applyControlProperties(*control, child);
        // Installed after the properties, so events sent while these are applied do not pass
        // through the form's filter.
        control->installEventFilter(this);
    }
    setTabOrder(layout.tabStops);
    for (const LayoutConnection& connection : layout.connections) connectHandler(connection, layout.window.name);
    fitClientToControls();
}

void TForm::applyWindowProperties(const LayoutControl& window, int screenPpi) {
    setObjectName(window.name);
    const QPalette system = QApplication::palette();

    const int layoutPpi = intProperty(window, u"pixelsPerInch", defaultLayoutPpi);
    const QFont windowFont = layoutFont(window, [&](int height) { return fontHeightForScreen(height, screenPpi, layoutPpi); });
    setFont(windowFont);
    // Controls scale by text height, not directly by screen density: the height this font really
    // has is set against the one the layout was drawn with.
    const int measured = QFontMetrics(windowFont).size(Qt::TextSingleLine, QStringLiteral("0")).height();
    scale_ = scaleForTextHeight(measured, intProperty(window, u"textHeight", defaultLayoutTextHeight));

    const QVariant* color = window.find(u"color");
    windowColor_ = color != nullptr ? layoutColor(*color, system) : system.color(QPalette::Window);
    QPalette palette = client_->palette();
    palette.setColor(QPalette::Window, windowColor_);
    // The controls inherit the client's palette, so this colour holds for those without a
    // fontColor of their own.
    if (const QVariant* fontColor = window.find(u"fontColor")) setForeground(palette, layoutColor(*fontColor, system));
    client_->setPalette(palette);
    client_->setAutoFillBackground(true);
    // The viewport shows wherever the client does not cover it, so it needs the same colour.
    scrollArea_->viewport()->setPalette(palette);

    if (const QVariant* title = window.find(u"windowTitle")) setWindowTitle(title->toString());
    // The window's own position and size are not scaled; the size includes the frame.
    if (const QVariant* geometry = window.find(u"geometry")) {
        const QRect outer = geometry->toRect();
        move(outer.topLeft());
        // Kept because resize() counts without the frame; fitOuterSize() later takes the frame's
        // margins off this size. With no geometry it stays invalid, and no fitting is done.
        outerSize_ = outer.size();
        resize(outerSize_);
    }
}

QWidget* TForm::createControl(const LayoutControl& layout) {
    const auto& classes = controlClasses();
    const auto kind = classes.find(layout.className);
    if (kind == classes.end()) throw EReadError("Class " + layout.className.toStdString() + " not found");
    QWidget* control = kind->second(client_);
    control->setObjectName(layout.name);
    return control;
}

void TForm::applyControlProperties(QWidget& control, const LayoutControl& layout) {
    const QPalette system = QApplication::palette();
    // Set before the rest because a label's sizeHint(), used at the end, depends on the font.
    control.setFont(layoutFont(layout, [this](int height) { return scale_.apply(height); }));

    QPalette palette = control.palette();
    // Labels fill their background with this role, so they match the window unless their own color
    // replaces it.
    palette.setColor(QPalette::Window, windowColor_);
    for (const LayoutProperty& property : layout.properties) {
        if (property.name == u"font" || property.name == u"fontHeight") continue;  // done above
        if (property.name == u"geometry") {
            control.setGeometry(scale_.apply(property.value.toRect()));
        } else if (property.name == u"fontColor") {
            setForeground(palette, layoutColor(property.value, system));
        } else if (property.name == u"color") {
            palette.setColor(QPalette::Window, layoutColor(property.value, system));
        } else if (property.own) {
            // The result is not checked: setProperty() returns false for a name the class does not
            // declare, yet stores the value as a dynamic property.
            control.setProperty(property.name.toUtf8().constData(), property.value);
        } else if (control.metaObject()->indexOfProperty(property.name.toUtf8().constData()) < 0 ||
                   !control.setProperty(property.name.toUtf8().constData(), property.value)) {
            // Raised for an undeclared name, which setProperty() would otherwise quietly add as a
            // dynamic property, and for a value the property cannot take.
            throw EReadError("Invalid property " + property.name.toStdString() + " of " + layout.name.toStdString());
        }
    }
    // Has to follow the loop, because it copies the Text colour that fontColor may have changed.
    if (qobject_cast<QLineEdit*>(&control) != nullptr) hideInactiveSelection(palette);
    control.setPalette(palette);

    // Labels size themselves to their text.
    if (auto* label = qobject_cast<QLabel*>(&control)) label->resize(label->sizeHint());
}

void TForm::setTabOrder(const QStringList& names) {
    tabOrder_.clear();
    for (const QString& name : names) {
        auto* control = client_->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
        if (control == nullptr) throw EReadError("Tab stop " + name.toStdString() + " not found in the layout");
        tabOrder_.append(control);
    }
    // Focusable controls the layout leaves out follow in the order they were made.
    for (QWidget* control : client_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // StrongFocus includes the TabFocus bit, so such controls are added; click-only ones are
        // not.
        if ((control->focusPolicy() & Qt::TabFocus) && !tabOrder_.contains(control)) tabOrder_.append(control);
    }
    // Links neighbours from front to back: for A, B, C the calls are (A, B), then (B, C). The
    // qualifier is needed because this method hides QWidget's.
    for (qsizetype i = 1; i < tabOrder_.size(); ++i) QWidget::setTabOrder(tabOrder_[i - 1], tabOrder_[i]);
}

void TForm::connectHandler(const LayoutConnection& connection, const QString& windowName) {
    // The window is not a child of client_, so its own name is handled apart.
    QObject* sender = connection.sender == windowName ? static_cast<QObject*>(this) : client_->findChild<QObject*>(connection.sender);
    if (sender == nullptr) throw EReadError("Control " + connection.sender.toStdString() + " not found in the layout");
    if (connection.receiver != windowName) throw EReadError("Handlers belong to the window, not to " + connection.receiver.toStdString());

    // Handlers are found by bare name: "okClick()" gives "okClick". Without a parenthesis
    // indexOf() returns -1, and left() then keeps the whole text.
    const QString handlerName = connection.slot.left(connection.slot.indexOf(u'('));
    const auto handler = handlers_.find(handlerName);
    if (handler == handlers_.end()) throw EReadError("Handler " + handlerName.toStdString() + " not found");

    const QMetaObject* senderClass = sender->metaObject();
    // indexOfSignal() compares exact text, so "textChanged(const QString &)" must first become
    // "textChanged(QString)".
    const int signal = senderClass->indexOfSignal(QMetaObject::normalizedSignature(connection.signal.toUtf8().constData()).constData());
    if (signal < 0) throw EReadError("Event " + connection.signal.toStdString() + " not found in " + connection.sender.toStdString());

    auto* link = new HandlerLink(sender, handler->second, this);
    const QMetaObject* linkClass = link->metaObject();
    // A slot may take fewer arguments than its signal, so fire() fits any signal and the arguments
    // are dropped. It is looked up by text, so a rename would fail at run time, not when
    // compiling.
    QObject::connect(sender, senderClass->method(signal), link, linkClass->method(linkClass->indexOfSlot("fire()")));
}

void TForm::fitClientToControls() {
    QRect extent;
    for (QWidget* control : client_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // isHidden() is true only for controls hidden on purpose; isVisible() would leave out all
        // of them while the window is not yet shown.
        if (!control->isHidden()) extent |= control->geometry();
    }
    // QRect's right() is left + width - 1: a control at 10, 75 wide, has right() 84 and needs 85.
    // With no controls the null rectangle gives -1, so the minimum is 0.
    client_->setMinimumSize(extent.right() + 1, extent.bottom() + 1);
}

}  // namespace kalvadur::toolkit
