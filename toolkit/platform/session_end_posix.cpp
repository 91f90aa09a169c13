// SPDX-License-Identifier: MIT
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>

#include "toolkit/application/application.h"
#include "toolkit/application/session_end.h"

namespace kalvadur::toolkit {

namespace {

// A signal handler may only write to a descriptor; the event loop reads the
// other end.
int signalSocket[2] = {-1, -1};

extern "C" void noteSessionEnd(int) {
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalSocket[0], &byte, 1);
}

}  // namespace

void endLoopOnSessionEnd(TApplication& application) {
    if (signalSocket[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalSocket) != 0) return;
    auto* notifier = new QSocketNotifier(signalSocket[1], QSocketNotifier::Read, &application);
    QObject::connect(notifier, &QSocketNotifier::activated, &application, [&application] {
        char byte = 0;
        [[maybe_unused]] const auto read = ::read(signalSocket[1], &byte, 1);
        application.requestTermination();
    });
    struct sigaction action {};
    action.sa_handler = noteSessionEnd;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
}

}  // namespace kalvadur::toolkit
