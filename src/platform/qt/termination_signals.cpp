/*
 * Ends the program on SIGTERM, SIGHUP or SIGINT through the event loop instead of in the signal
 * handler. The handler writes the signal number as one byte into a non-blocking pipe. A
 * QSocketNotifier on the read end drains the pipe on the event-loop thread and calls the callback
 * once per byte. The write end is kept in a global because a signal handler can reach no object.
 */
#include "platform/qt/termination_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <stdexcept>

namespace tv::qt {

namespace {

volatile sig_atomic_t gWriteFd = -1;
constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

// Async-signal-safe: one write() and nothing else.
void onSignalRaised(int signal) {
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(signal);
    // Because the pipe is non-blocking, a full pipe drops the byte instead of blocking inside the
    // handler.
    if (gWriteFd >= 0) [[maybe_unused]] auto n = ::write(gWriteFd, &byte, 1);
    errno = saved;
}

}  // namespace

TerminationSignals::TerminationSignals(std::function<void(int)> onSignal) : onSignal_(std::move(onSignal)) {
    int fds[2];
    // If no pipe can be made, this throws before any handler is installed.
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) throw std::runtime_error("no pipe for the termination signals");
    readFd_ = fds[0];
    gWriteFd = fds[1];
    notifier_ = std::make_unique<QSocketNotifier>(readFd_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] {
        unsigned char byte = 0;
        // Reads until the non-blocking pipe is empty, so several signals that arrived together
        // each reach the callback.
        while (::read(readFd_, &byte, 1) == 1)
            if (onSignal_) onSignal_(byte);
    });
    struct sigaction action {};
    action.sa_handler = onSignalRaised;
    sigemptyset(&action.sa_mask);
    // With SA_RESTART, a system call interrupted by one of these signals resumes instead of
    // failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (int s : kSignals) ::sigaction(s, &action, nullptr);
}

// Default actions come back first and the global write end is cleared before closing, so a late
// signal writes nothing into a closed descriptor.
TerminationSignals::~TerminationSignals() {
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (int s : kSignals) ::sigaction(s, &action, nullptr);
    notifier_.reset();
    const int writeFd = gWriteFd;
    gWriteFd = -1;
    ::close(writeFd);
    ::close(readFd_);
}

}  // namespace tv::qt
