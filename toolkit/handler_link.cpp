// SPDX-License-Identifier: MIT
#include "toolkit/handler_link.h"

#include "toolkit/guarded.h"

namespace kalvadur::toolkit {

HandlerLink::HandlerLink(QObject* sender, Handler handler, QObject* parent)
    : QObject(parent), sender_(sender), handler_(std::move(handler)) {}

// The handler receives null if the sender has been destroyed by then, since QPointer clears
// itself.
void HandlerLink::fire() {
    runGuarded([this] { handler_(sender_.data()); });
}

}  // namespace kalvadur::toolkit
