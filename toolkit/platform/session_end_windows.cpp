// SPDX-License-Identifier: MIT
#include <QGuiApplication>

#include "kalvadur/toolkit/application/application.h"
#include "kalvadur/toolkit/application/session_end.h"

namespace kalvadur::toolkit {

// Windows asks a running program only, through its event loop.
void endAtOnceOnSessionEnd() {}

// Windows asks every application before logging off or shutting down; Qt
// turns that into commitDataRequest. The main window agrees, and the loop ends.
void endLoopOnSessionEnd(TApplication& application) {
    QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, &application,
                     [&application] { application.requestTermination(); });
}

}  // namespace kalvadur::toolkit
