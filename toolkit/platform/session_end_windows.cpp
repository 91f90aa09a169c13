// SPDX-License-Identifier: MIT
#include <QGuiApplication>

#include "toolkit/application/application.h"
#include "toolkit/application/session_end.h"

namespace kalvadur::toolkit {

// Windows asks every application before logging off or shutting down; Qt
// turns that into commitDataRequest. The main window agrees, and the loop ends.
void endLoopOnSessionEnd(TApplication& application) {
    QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, &application,
                     [&application] { application.requestTermination(); });
}

}  // namespace kalvadur::toolkit
