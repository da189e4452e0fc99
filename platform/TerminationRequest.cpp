/*
 * Turns SIGTERM into a call of the registered handler on the Qt event loop. The signal handler
 * writes one byte into one end of a socket pair. A socket notifier on the other end calls
 * Requested, which drains the bytes and, unless a call is already pending, hands the handler to
 * WhenNoModalRun.
 */
#include "platform/TerminationRequest.h"

#include "platform/ModalRun.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int sockets[2] = {-1, -1};
// True from a request until its deferred call runs, so requests arriving in between add no second
// call.
bool waiting = false;

std::function<void()>& Handler() {
    static std::function<void()> handler;
    return handler;
}

// The signal handler only passes the request on to the event loop.
void OnTerminate(int) {
    const char signalled = 1;
    [[maybe_unused]] const ssize_t written = ::write(sockets[0], &signalled, 1);
}

void Requested() {
    // Signals that came together are one request.
    char signalled[64];
    [[maybe_unused]] const ssize_t read = ::read(sockets[1], signalled, sizeof signalled);
    if (waiting)
        return;
    waiting = true;
    WhenNoModalRun([] {
        waiting = false;
        if (Handler())
            Handler()();
    });
}

bool Install() {
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, sockets) != 0)
        return false;
    // Created once and parented to the application object, which owns it.
    auto* notifier = new QSocketNotifier(sockets[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, Requested);
    struct sigaction action = {};
    action.sa_handler = OnTerminate;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    return sigaction(SIGTERM, &action, nullptr) == 0;
}

} // namespace

void HandleTerminationRequests(std::function<void()> handler) {
    [[maybe_unused]] static const bool installed = Install();
    // Static initialisation runs Install on the first call only; later calls just replace the
    // handler.
    Handler() = std::move(handler);
}
