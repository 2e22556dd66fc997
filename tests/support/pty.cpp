/*
 * Wraps openpty so a test can play the far end of a serial line. The constructor opens master and
 * slave, makes the slave raw and the master non-blocking; write, readAvailable and readFor rely on
 * that to poll rather than block. readFor builds on readAvailable, and waitForProgramInput looks
 * at the slave's input queue through the helper's own slave descriptor.
 */
#include "support/pty.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

namespace tv::test {

PtyPair::PtyPair() {
    char name[128] = {};
    if (::openpty(&master_, &slave_, name, nullptr, nullptr) != 0)
        throw std::runtime_error("openpty failed");
    slavePath_ = name;
    // Raw from the start: no echo or newline translation before the program
    // sets its own modes.
    termios t{};
    ::tcgetattr(slave_, &t);
    ::cfmakeraw(&t);
    ::tcsetattr(slave_, TCSANOW, &t);
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    ::fcntl(master_, F_SETFD, FD_CLOEXEC);
    ::fcntl(slave_, F_SETFD, FD_CLOEXEC);
}

PtyPair::~PtyPair() {
    // closeMaster sets master_ to -1, so a master already closed by the test is not closed twice.
    closeMaster();
    if (slave_ >= 0) ::close(slave_);
}

void PtyPair::write(std::string_view bytes) {
    if (master_ < 0) throw std::runtime_error("PtyPair: master closed");
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!bytes.empty()) {
        ssize_t n = ::write(master_, bytes.data(), bytes.size());
        if (n > 0) {
            bytes.remove_prefix(static_cast<size_t>(n));
            continue;
        }
        // EAGAIN means the pty's buffer is full: wait up to 50 ms for room, then try again until
        // the 5 s deadline.
        if (n < 0 && errno != EAGAIN && errno != EINTR) throw std::runtime_error("PtyPair: write failed");
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("PtyPair: write timed out");
        pollfd p{master_, POLLOUT, 0};
        ::poll(&p, 1, 50);
    }
}

std::string PtyPair::readAvailable() {
    std::string out;
    if (master_ < 0) return out;
    char buf[4096];
    for (;;) {
        // Drains the master in 4096-byte chunks until read reports nothing more.
        ssize_t n = ::read(master_, buf, sizeof buf);
        if (n > 0) {
            out.append(buf, static_cast<size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        return out;  // nothing more now (EAGAIN), or no slave open (EIO)
    }
}

std::string PtyPair::readFor(std::chrono::milliseconds max, size_t untilSize) {
    std::string out = readAvailable();
    auto deadline = std::chrono::steady_clock::now() + max;
    while (out.size() < untilSize && master_ >= 0) {
        // Recomputed each round, so the whole call never takes much longer than max.
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        // Without a size to wait for, a quiet line ends the read: what the
        // program wrote is in the pty by the time its call returned.
        if (untilSize == SIZE_MAX) left = std::min(left, kQuietGap);
        pollfd p{master_, POLLIN, 0};
        // With a size given, a timed-out poll just loops and the deadline check above ends it.
        if (::poll(&p, 1, static_cast<int>(left.count())) == 0 && untilSize == SIZE_MAX) break;
        out += readAvailable();
    }
    return out;
}

bool PtyPair::waitForProgramInput(size_t bytes, std::chrono::milliseconds max) {
    auto deadline = std::chrono::steady_clock::now() + max;
    for (;;) {
        int queued = 0;
        // FIONREAD on the slave counts bytes the master sent that the program has not read yet.
        if (::ioctl(slave_, FIONREAD, &queued) == 0 && static_cast<size_t>(queued) >= bytes) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        ::poll(nullptr, 0, 2);
    }
}

termios PtyPair::slaveTermios() const {
    termios t{};
    if (::tcgetattr(slave_, &t) != 0) throw std::runtime_error("PtyPair: tcgetattr failed");
    return t;
}

void PtyPair::closeMaster() {
    if (master_ >= 0) ::close(master_);
    // With -1, write throws, readAvailable returns empty and readFor stops waiting.
    master_ = -1;
}

}  // namespace tv::test
