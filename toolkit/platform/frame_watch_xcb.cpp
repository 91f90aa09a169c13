// SPDX-License-Identifier: MIT
#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QWidget>

#include "kalvadur/toolkit/forms/frame_watch.h"

namespace kalvadur::toolkit {

namespace {

// Calls back when any X11 property of one window changes. The watch is a child of that window and
// filters the application's native events until the window is destroyed. A match queues the
// callback on the event loop instead of running it inside the filter.
class FrameWatch : public QObject, public QAbstractNativeEventFilter {
public:
    FrameWatch(QWidget& window, std::function<void()> changed)
        : QObject(&window), window_(window), changed_(std::move(changed)) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~FrameWatch() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    FrameWatch(const FrameWatch&) = delete;
    FrameWatch& operator=(const FrameWatch&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) override {
        if (eventType != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit marks an event sent with SendEvent: 0x9c masked gives 28, PropertyNotify.
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
        const auto* notify = static_cast<const xcb_property_notify_event_t*>(message);
        // internalWinId creates no native window; it gives 0 until there is one.
        const WId id = window_.internalWinId();
        // Queued: Qt learns of the new frame when it handles this same event, after this filter.
        if (id != 0 && notify->window == id) QMetaObject::invokeMethod(this, changed_, Qt::QueuedConnection);
        // False lets Qt handle the event as well.
        return false;
    }

private:
    QWidget& window_;
    std::function<void()> changed_;
};

}  // namespace

void watchFrameChanges(QWidget& window, std::function<void()> changed) {
    if (QCoreApplication::instance() == nullptr) return;
    new FrameWatch(window, std::move(changed));  // owned by the window
}

}  // namespace kalvadur::toolkit
