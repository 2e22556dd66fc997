#pragma once
// SIGTERM, SIGHUP and SIGINT (a logout, kill, Ctrl+C) end the program through
// its normal clean-up instead of killing it where it stands. The handler only
// writes the signal's number into a pipe; the event loop reads it and runs
// the callback on the window thread, where all the real work happens.
#include <functional>
#include <memory>

class QSocketNotifier;

namespace tv::qt {

class TerminationSignals {
public:
    // One at a time per program.
    explicit TerminationSignals(std::function<void(int signal)> onSignal);
    ~TerminationSignals();  // the signals get their default actions back
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

private:
    std::function<void(int)> onSignal_;
    int readFd_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace tv::qt
