// SPDX-License-Identifier: MIT
#pragma once
// TForm: a window whose controls come from a Qt Designer layout compiled by
// uic. The layout puts the controls on a client area inside a scroll area
// that fills the window, so that scroll bars appear when the window is
// smaller than the controls need. The window's class runs the generated
// setupUi on itself, connects its handlers through handle(), then calls
// finishLayout(), which applies what Qt's own properties do not carry:
// fonts in pixels at the layout's density, fixed text colours made readable
// on a dark desktop, the screen-density rule, self-sizing labels and the
// stored position.
//
// The window handles its dialog keys (kalvadur/toolkit/forms/dialog_keys.h) in one
// filter on its controls: Qt gives Enter to the default button only in a
// QDialog, whose Escape would close the window. Every piece of our code that
// Qt calls here runs guarded.
//
// The layout's size is the window's outer size, its frame included: the
// window fits it once a window manager has put its frame round it, and again
// whenever the frame changes, until the user resizes the window. It never
// outgrows its screen's available area (kalvadur/toolkit/forms/screen_fit.h); where it is cut
// down, its scroll bars reach every control and the focused one is in view.

#include <QList>
#include <QMargins>
#include <QSize>
#include <QWidget>

#include "kalvadur/toolkit/failures/guarded.h"
#include "kalvadur/toolkit/forms/pixel_density.h"
#include "kalvadur/toolkit/forms/screen_fit.h"

class QScrollArea;

namespace kalvadur::toolkit {

class TForm : public QWidget {
    Q_OBJECT
public:
    explicit TForm(QWidget* owner);

    // Once the layout is finished: its scroll area and the client area in it.
    QScrollArea* scrollArea() const { return scrollArea_; }
    QWidget* client() const { return client_; }
    DensityScale densityScale() const { return scale_; }
    // The size of the window with its frame, as the layout gives it.
    QSize outerSize() const { return outerSize_; }

    // The current screen density, for building.
    static int screenPixelsPerInch();

    // Shown the first time: placed and sized for its screen first.
    void setVisible(bool visible) override;

Q_SIGNALS:
    // The window agreed to close: for the main window, the end of the loop.
    void closed();

protected:
    // After setupUi(this): applies the layout's own properties to the window
    // and the controls on its scroll area's client, for a screen of screenPpi.
    void finishLayout() { finishLayout(screenPixelsPerInch()); }
    void finishLayout(int screenPpi);

    // Connects a control's signal to a handler of the window's class. A
    // failure the handler raises goes to the failure display and never back
    // into Qt.
    template <class Control, class Signal, class Form>
    void handle(Control* control, Signal signal, void (Form::*handler)(QObject* sender)) {
        connect(control, signal, this,
                [this, control, handler] { runGuarded([&] { (static_cast<Form*>(this)->*handler)(control); }); });
    }

    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void findClientArea();
    void applyWindowProperties(int screenPpi);
    void applyControlProperties(QWidget& control);
    void takeTabOrder();
    void fitClientToControls();

    bool handleControlEvent(QObject* watched, QEvent* event);
    void moveFocus(QWidget* from, bool forward);
    bool clickDefaultButton();
    void scrollIntoView(QWidget* control);

    // For a frame of these margins, within the screen's available area.
    bool fitOuterSize(const QMargins& frame, const QRect& area);

    QScrollArea* scrollArea_ = nullptr;
    QWidget* client_ = nullptr;
    FrameFit* frameFit_;
    QList<QWidget*> tabOrder_;
    DensityScale scale_;
    QSize outerSize_;
    bool shownBefore_ = false;
    bool userSized_ = false;
    QList<QSize> requestedSizes_;  // a resize to one of these is not the user's
};

}  // namespace kalvadur::toolkit
