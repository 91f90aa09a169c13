// SPDX-License-Identifier: MIT
#pragma once
// Binds a control's signal to a window's handler, named in the layout. The
// handler runs guarded: a failure it raises goes to the failure display and
// never back into Qt's signal machinery.

#include <functional>

#include <QObject>
#include <QPointer>

namespace kalvadur::toolkit {

using Handler = std::function<void(QObject* sender)>;

class HandlerLink : public QObject {
    Q_OBJECT
public:
    HandlerLink(QObject* sender, Handler handler, QObject* parent);

public Q_SLOTS:
    void fire();

private:
    QPointer<QObject> sender_;
    Handler handler_;
};

}  // namespace kalvadur::toolkit
