// SPDX-License-Identifier: MIT
#include <atomic>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>

#include "kalvadur/toolkit/application/application.h"
#include "kalvadur/toolkit/application/session_end.h"

namespace kalvadur::toolkit {

namespace {

// A signal handler may only write to a descriptor; the event loop reads the
// other end. Both ends are non-blocking: a handler must never wait.
int signalSocket[2] = {-1, -1};

// Lock-free, so that handlers on any thread may use them.
std::atomic<bool> loopListens{false};
std::atomic<bool> endNoted{false};
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void noteSessionEnd(int) {
    if (!loopListens.load() || endNoted.exchange(true)) ::_exit(0);
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalSocket[0], &byte, 1);
}

}  // namespace

void endAtOnceOnSessionEnd() {
    if (signalSocket[0] < 0 &&
        ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalSocket) != 0) {
        signalSocket[0] = signalSocket[1] = -1;
    }
    struct sigaction action {};
    action.sa_handler = noteSessionEnd;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
}

void endLoopOnSessionEnd(TApplication& application) {
    if (signalSocket[1] < 0) return;  // no socket: every signal ends the program at once
    auto* notifier = new QSocketNotifier(signalSocket[1], QSocketNotifier::Read, &application);
    QObject::connect(notifier, &QSocketNotifier::activated, &application, [&application] {
        char bytes[64];
        while (::read(signalSocket[1], bytes, sizeof bytes) > 0) {
        }
        application.requestTermination();
    });
    // Runs when an event loop first handles its posted events.
    QMetaObject::invokeMethod(
        &application, [] { loopListens.store(true); }, Qt::QueuedConnection);
}

}  // namespace kalvadur::toolkit
