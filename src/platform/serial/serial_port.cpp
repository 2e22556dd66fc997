/*
 * Drives one serial device through its open file descriptor. open resolves the device path, takes
 * the lock file, opens without blocking, claims exclusive use, then applies line settings and
 * modem lines; close undoes all of this and reports how much output never left. Output is mapped
 * by toLineText into pending_, and drainOutput pushes what the driver accepts whenever input,
 * output or poll runs; readAvailable collects incoming bytes in received_. An I/O error or hang-up
 * goes through lose, which closes the port before raising DeviceLost. Settings and handshaking may
 * change while open; a refused change puts the previous one back.
 */
#include "platform/serial/serial_port.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <string>
#include <utility>

#include "platform/serial/port_failure.h"
#include "platform/serial/line_settings.h"
#include "platform/serial/lock_files.h"

namespace fs = std::filesystem;

namespace tv::serial {

// An empty link folder makes every port map to /dev/ttyS<n-1>.
SerialPort::SerialPort(fs::path linkFolder) : linkFolder_(std::move(linkFolder)) {}

// Any count of lost output is dropped here, since a destructor cannot report it.
SerialPort::~SerialPort() { close(); }

void SerialPort::setLockFolder(fs::path folder) { detail::setLockFolder(std::move(folder)); }

fs::path SerialPort::lockFolder() { return detail::lockFolder(); }

// Accepts 1 to kLastPort; on either refusal port_ keeps its old value.
void SerialPort::setCommPort(int n) {
    if (n < 1 || n > kLastPort) throw PortFailure(PortFault::InvalidPortNumber, {.value = std::to_string(n)});
    if (portOpen())
        throw PortFailure(PortFault::ChangeWhileOpen, {.port = portName()});
    port_ = n;
}

// Parsing comes first, so malformed text throws before the device is touched. When the device
// refuses, the old line_ is put back (its own failure ignored) and the first failure is rethrown;
// line_ and settings_ change only on success.
void SerialPort::setSettings(std::string_view s) {
    const detail::LineSettings line = detail::parseSettings(s);
    if (portOpen()) {
        try {
            applyLine(line, handshaking_);
        } catch (...) {
            try {
                applyLine(line_, handshaking_);
            } catch (...) {
            }
            throw;
        }
    }
    line_ = line;
    settings_ = std::string(s);
}

// Same restore-on-refusal pattern as setSettings; the modem lines are set again afterwards because
// RTS depends on the handshaking code. While closed the code is only stored for the next open.
void SerialPort::setHandshaking(int code) {
    if (code < kNoHandshaking || code > kRtsCtsXonXoff)
        throw PortFailure(PortFault::InvalidHandshaking, {.value = std::to_string(code)});
    if (portOpen()) {
        try {
            applyLine(line_, code);
        } catch (...) {
            try {
                applyLine(line_, handshaking_);
            } catch (...) {
            }
            throw;
        }
        handshaking_ = code;
        setModemLines();
        return;
    }
    handshaking_ = code;
}

// Zero means input returns everything received.
void SerialPort::setInputLen(int n) {
    if (n < 0) throw PortFailure(PortFault::InvalidInputLength, {.value = std::to_string(n)});
    inputLen_ = n;
}

// Derived from the handshaking code, as setModemLines sets it, not read back from the device.
bool SerialPort::rts() const { return portOpen() && (handshaking_ == kRtsCts || handshaking_ == kRtsCtsXonXoff); }

// While open this is the path actually opened, so a link changed meanwhile does not rename the
// port. Otherwise linkFolder/com<n> wins when present: a relative symlink target is taken from the
// link folder, and weakly_canonical resolves what remains, falling back to a plain normalised path
// on error. Port 3 without a link gives /dev/ttyS2.
fs::path SerialPort::devicePath() const {
    if (portOpen()) return device_;
    if (!linkFolder_.empty()) {
        const fs::path link = linkFolder_ / ("com" + std::to_string(port_));
        std::error_code ec;
        const fs::file_status st = fs::symlink_status(link, ec);
        if (!ec && fs::exists(st)) {
            fs::path target = link;
            if (fs::is_symlink(st)) {
                target = fs::read_symlink(link, ec);
                if (ec) return link;
                if (target.is_relative()) target = linkFolder_ / target;
            }
            fs::path resolved = fs::weakly_canonical(target, ec);
            return ec ? target.lexically_normal() : resolved;
        }
    }
    return "/dev/ttyS" + std::to_string(port_ - 1);
}

// The same path acquireLock computes; empty when locks are switched off.
fs::path SerialPort::lockFilePath() const {
    const fs::path folder = lockFolder();
    if (folder.empty()) return {};
    return detail::lockPathIn(folder, devicePath());
}

std::string SerialPort::portName() const {
    return "COM" + std::to_string(port_) + " (" + devicePath().string() + ")";
}

// Closing a closed port does nothing. The name is taken before close clears device_, and
// OutputLost is raised only after the port is already closed.
void SerialPort::setPortOpen(bool open) {
    if (open) {
        if (portOpen()) throw PortFailure(PortFault::AlreadyOpen, {.port = portName()});
        this->open();
    } else if (portOpen()) {
        const std::string name = portName();
        if (const std::size_t lost = close(); lost > 0)
            throw PortFailure(PortFault::OutputLost, {.port = name, .count = static_cast<long long>(lost)});
    }
}

// The driver's queue is left out on a pseudo-terminal, as close does.
std::size_t SerialPort::pendingOutput() const {
    std::size_t n = pending_.size();
    if (fd_ >= 0 && !detail::isPseudoTerminal(fd_)) {
        int queued = 0;
        if (::ioctl(fd_, TIOCOUTQ, &queued) == 0 && queued > 0) n += static_cast<std::size_t>(queued);
    }
    return n;
}

// stat separates a missing device from one that cannot be opened before any lock is taken. Every
// later failure releases the lock. O_NONBLOCK makes reads and writes return EAGAIN instead of
// waiting.
void SerialPort::open() {
    const fs::path device = devicePath();
    const std::string name = portName();

    struct stat st {};
    if (::stat(device.c_str(), &st) != 0) {
        int err = errno;
        if (err == ENOENT || err == ENOTDIR) throw PortFailure(PortFault::DoesNotExist, {.port = name});
        throw PortFailure(PortFault::CannotOpen, {.port = name, .systemError = err});
    }

    const fs::path lock = detail::acquireLock(device, name);
    int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        int err = errno;
        detail::releaseLock(lock);
        if (err == EBUSY) throw PortFailure(PortFault::InUse, {.port = name});
        if (err == ENOENT || err == ENODEV || err == ENXIO) throw PortFailure(PortFault::DoesNotExist, {.port = name});
        throw PortFailure(PortFault::CannotOpen, {.port = name, .systemError = err});
    }
    if (!::isatty(fd)) {
        ::close(fd);
        detail::releaseLock(lock);
        throw PortFailure(PortFault::NotSerialDevice, {.port = name});
    }
    // Keep everyone else out while we have it: later opens fail (for all but
    // the superuser), and the flock also stops other ports of this program.
    ::ioctl(fd, TIOCEXCL);
    // Only contention refuses the open; a flock that fails for any other reason is ignored.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && (errno == EWOULDBLOCK || errno == EAGAIN)) {
        ::close(fd);
        detail::releaseLock(lock);
        throw PortFailure(PortFault::InUse, {.port = name});
    }

    // Set before the settings go on, so the close in the catch below releases descriptor and lock.
    fd_ = fd;
    device_ = device;
    lockFile_ = lock;
    // An XOFF of an earlier session leaves the device's output stopped, and
    // nothing but switching XOn/XOff off restarts it: do so before our own
    // settings go on.
    if (termios t{}; ::tcgetattr(fd_, &t) == 0 && (t.c_iflag & IXON) != 0) {
        t.c_iflag &= ~static_cast<tcflag_t>(IXON);
        ::tcsetattr(fd_, TCSANOW, &t);
    }
    try {
        applyLine(line_, handshaking_);
    } catch (...) {
        close();
        throw;
    }
    setModemLines();
    ::tcflush(fd_, TCIOFLUSH);  // nothing left over from an earlier user
}

// Records whether readAvailable must mask received bytes to 7 bits.
void SerialPort::applyLine(const detail::LineSettings& line, int handshaking) {
    stripEighthBit_ = detail::applyLine(fd_, line, handshaking, portName());
}

void SerialPort::setModemLines() { detail::setModemLines(fd_, handshaking_); }

// Nothing here throws; the return value is the number of characters dropped, from both pending_
// and the driver's queue.
std::size_t SerialPort::close() noexcept {
    if (fd_ < 0) return 0;
    // Give pending output a bounded moment to leave, so that a last command
    // (the modem's hang-up) is not cut off; a line held by flow control must
    // not hold the window, so what is left then is dropped and counted.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kCloseWaitMs);
    const auto msLeft = [&] {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                                std::chrono::steady_clock::now());
        return static_cast<int>(std::max<long long>(0, left.count()));
    };
    // Each failed write waits up to 20 ms for room; an error other than a full line, or the
    // deadline, ends the loop.
    while (!pending_.empty()) {
        ssize_t n = ::write(fd_, pending_.data(), pending_.size());
        if (n > 0) {
            pending_.erase(0, static_cast<size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (!(n == 0 || errno == EAGAIN || errno == EWOULDBLOCK) || msLeft() == 0) break;
        pollfd p{fd_, POLLOUT, 0};
        ::poll(&p, 1, std::min(msLeft(), 20));
    }
    std::size_t lost = pending_.size();
    // On a pseudo-terminal the "queue" is what the far end has not read yet:
    // it has left the program, and flushing it would take the last command
    // away from the far end, so it is left alone there.
    if (!detail::isPseudoTerminal(fd_)) {
        int queued = 0;
        while (::ioctl(fd_, TIOCOUTQ, &queued) == 0 && queued > 0 && msLeft() > 0) ::poll(nullptr, 0, 10);
        if (queued > 0) {
            lost += static_cast<std::size_t>(queued);
            ::tcflush(fd_, TCOFLUSH);
        }
    }
    ::tcflush(fd_, TCIFLUSH);
    // Drops DTR and RTS, then gives up exclusive use, so the device is handed back with both lines
    // low.
    int lines = TIOCM_DTR | TIOCM_RTS;
    ::ioctl(fd_, TIOCMBIC, &lines);
    ::ioctl(fd_, TIOCNXCL);
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
    fd_ = -1;
    detail::releaseLock(lockFile_);
    lockFile_.clear();
    device_.clear();
    pending_.clear();
    received_.clear();
    return lost;
}

// Always throws; the name is read before close clears the device path.
void SerialPort::lose(int err) {
    const std::string name = portName();
    close();
    throw PortFailure(PortFault::DeviceLost, {.port = name, .systemError = err});
}

void SerialPort::readAvailable() {
    // A line that never stops talking must not eat all memory: what exceeds
    // this stays in the driver until the next read.
    constexpr size_t kReceiveLimit = 1 << 20;
    char buf[4096];
    // The limit is checked before each read, so received_ can pass it by up to 4095 bytes.
    while (received_.size() < kReceiveLimit) {
        ssize_t n = ::read(fd_, buf, sizeof buf);
        if (n > 0) {
            if (stripEighthBit_)
                for (ssize_t i = 0; i < n; ++i) buf[i] = static_cast<char>(buf[i] & 0x7F);
            received_.append(buf, static_cast<size_t>(n));
            continue;
        }
        // A read of zero bytes on a terminal means hang-up; lose throws, so the errno checks below
        // never see it.
        if (n == 0) lose(EIO);  // hung up
        if (errno == EINTR) continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) return;
        lose(errno);
    }
}

// A partial write removes only what the driver took; a full line just returns and the rest waits
// for the next call.
void SerialPort::drainOutput() {
    while (!pending_.empty()) {
        ssize_t n = ::write(fd_, pending_.data(), pending_.size());
        if (n > 0) {
            pending_.erase(0, static_cast<size_t>(n));
            continue;
        }
        if (n == 0 || errno == EAGAIN || errno == EWOULDBLOCK) return;  // the line is full for now
        if (errno == EINTR) continue;
        lose(errno);
    }
}

// Output is pushed first so a caller that only reads still moves it. With inputLen_ 10 and 25
// bytes received, 10 are returned and 15 kept.
std::string SerialPort::input() {
    if (!portOpen()) throw PortFailure(PortFault::NotOpen, {});
    drainOutput();
    readAvailable();
    if (inputLen_ == 0 || received_.size() <= static_cast<size_t>(inputLen_)) return std::exchange(received_, {});
    std::string part = received_.substr(0, static_cast<size_t>(inputLen_));
    received_.erase(0, static_cast<size_t>(inputLen_));
    return part;
}

// The limit counts the mapped text, so "é" (two UTF-8 bytes) counts as one 'e'; an overflowing
// text is refused whole, nothing of it queued.
void SerialPort::output(std::string_view text) {
    if (!portOpen()) throw PortFailure(PortFault::NotOpen, {});
    std::string line = toLineText(text);
    drainOutput();
    if (pending_.size() + line.size() > kOutputBufferLimit)
        throw PortFailure(PortFault::OutputBufferFull,
                          {.port = portName(), .count = static_cast<long long>(pending_.size())});
    pending_ += line;
    drainOutput();
}

void SerialPort::poll() {
    if (!portOpen()) return;
    pollfd p{fd_, POLLOUT, 0};
    // The zero timeout makes this a check without waiting; hang-up and error states are reported
    // in revents whether or not they were asked for.
    if (::poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) lose(EIO);
    drainOutput();
}

}  // namespace tv::serial
