// SPDX-License-Identifier: MIT
#pragma once
// TForm: a window built from its layout (a .ui resource named after the
// window class). The controls sit on a client area that scrolls when the
// window is smaller than they need; the window handles its dialog keys
// itself; handlers named in the layout are bound to the controls' events.
// Every piece of our code that Qt calls here runs guarded.

#include <map>

#include <QList>
#include <QSize>
#include <QString>
#include <QWidget>

#include "toolkit/handler_link.h"
#include "toolkit/layout.h"
#include "toolkit/pixel_density.h"

class QScrollArea;

namespace kalvadur::toolkit {

class TForm : public QWidget {
    Q_OBJECT
public:
    explicit TForm(QWidget* owner);
    ~TForm() override;

    QScrollArea* scrollArea() const { return scrollArea_; }
    QWidget* client() const { return client_; }
    // The controls that take the focus by Tab, in their order.
    const QList<QWidget*>& tabOrder() const { return tabOrder_; }
    DensityScale densityScale() const { return scale_; }
    // The size of the window with its frame, as the layout gives it.
    QSize outerSize() const { return outerSize_; }

    // The current screen density, for building.
    static int screenPixelsPerInch();

protected:
    // Handlers must be registered before the layout that names them is built.
    void registerHandler(const QString& name, Handler handler);
    void buildFromLayout(const QString& className) { buildFromLayout(className, screenPixelsPerInch()); }
    void buildFromLayout(const QString& className, int screenPpi);

    // The layout's control of that name and kind; EReadError without one.
    template <class Control>
    Control* control(const QString& name) const {
        auto* found = client_->findChild<Control*>(name);
        if (found == nullptr) throwMissingControl(name);
        return found;
    }

    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    [[noreturn]] static void throwMissingControl(const QString& name);
    void applyWindowProperties(const LayoutControl& window, int screenPpi);
    QWidget* createControl(const LayoutControl& layout);
    void applyControlProperties(QWidget& control, const LayoutControl& layout);
    void setTabOrder(const QStringList& names);
    void connectHandler(const LayoutConnection& connection, const QString& windowName);
    void fitClientToControls();

    bool handleControlEvent(QObject* watched, QEvent* event);
    void moveFocus(QWidget* from, bool forward);
    bool clickDefaultButton();
    void fitOuterSize();

    QScrollArea* scrollArea_;
    QWidget* client_;
    std::map<QString, Handler> handlers_;
    QList<QWidget*> tabOrder_;
    DensityScale scale_;
    QColor windowColor_;
    QSize outerSize_;
    bool shownBefore_ = false;
};

}  // namespace kalvadur::toolkit
