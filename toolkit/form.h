#pragma once
// TForm: a window whose controls come from a Qt Designer layout compiled by
// uic. The window's class runs the generated setupUi on itself (so the
// layout's <connections> reach its slots by name), then finishLayout(), which
// applies what Qt's own properties do not carry: layout fonts by pixel height,
// system colours, the screen-density rule, self-sizing labels and the stored
// position. The controls then sit on a client area that scrolls when the
// window is smaller than they need, and the window handles its dialog keys
// itself. Every piece of our code that Qt calls here runs guarded.

#include <QColor>
#include <QList>
#include <QSize>
#include <QWidget>

#include "toolkit/guarded.h"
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
    DensityScale densityScale() const { return scale_; }
    // The size of the window with its frame, as the layout gives it.
    QSize outerSize() const { return outerSize_; }

    // The current screen density, for building.
    static int screenPixelsPerInch();

protected:
    // After setupUi(this): takes the controls onto the scrolling client area
    // and applies the layout's own properties, for a screen of screenPpi.
    void finishLayout() { finishLayout(screenPixelsPerInch()); }
    void finishLayout(int screenPpi);

    // Runs a handler that the layout bound to a control's event. A failure it
    // raises goes to the failure display and never back into Qt.
    template <class Form>
    void handle(void (Form::*handler)(QObject* sender)) {
        QObject* const from = sender();
        runGuarded([&] { (static_cast<Form*>(this)->*handler)(from); });
    }

    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyWindowProperties(int screenPpi);
    void applyControlProperties(QWidget& control);
    void takeControls();
    void fitClientToControls();

    bool handleControlEvent(QObject* watched, QEvent* event);
    void moveFocus(QWidget* from, bool forward);
    bool clickDefaultButton();
    void fitOuterSize();

    QScrollArea* scrollArea_;
    QWidget* client_;
    QList<QWidget*> tabOrder_;
    DensityScale scale_;
    QColor windowColor_;
    QSize outerSize_;
    bool shownBefore_ = false;
};

}  // namespace kalvadur::toolkit
