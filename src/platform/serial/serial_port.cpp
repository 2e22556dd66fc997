#include "platform/serial/serial_port.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <optional>
#include <set>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/failure.h"
#include "platform/serial/custom_baud.h"

namespace fs = std::filesystem;

namespace tv::serial {

namespace {

// ---------------------------------------------------------------------------
// Lock files. A lock names its owner as ten right-aligned ASCII digits and a
// newline; other programs that talk to serial devices (dialers, terminal
// programs, getty) look for the same file.

std::mutex gLockMutex;
fs::path gLockFolder = "/var/lock";
std::set<std::string> gHeldLocks;  // lock files this process holds now
std::atomic<unsigned> gTempCounter{0};

// The owner named by a lock file: nullopt when there is no file, 0 when its
// content is not a process id, -1 when it exists but cannot be read.
std::optional<long> readLockOwner(const fs::path& lock) {
    int fd = ::open(lock.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT) return std::nullopt;
        return -1;
    }
    char buf[64];
    ssize_t n = ::read(fd, buf, sizeof buf - 1);
    ::close(fd);
    if (n <= 0) return 0;
    std::string_view text(buf, static_cast<size_t>(n));
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    long pid = 0;
    size_t digits = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9' && digits < 10; ++i, ++digits)
        pid = pid * 10 + (text[i] - '0');
    while (i < text.size() && (text[i] == '\n' || text[i] == ' ')) ++i;
    if (digits == 0 || i != text.size()) return 0;
    return pid;
}

// Whether the lock's owner still runs. Our own id counts only for locks this
// process really holds: a file with our id and no holder is left from an
// earlier process that had the same id.
bool ownerAlive(long pid, const fs::path& lock) {
    if (pid < 0) return true;  // unreadable: assume someone holds it
    if (pid == 0) return false;
    if (pid == static_cast<long>(::getpid())) return gHeldLocks.count(lock.string()) > 0;
    if (::kill(static_cast<pid_t>(pid), 0) == 0) return true;
    return errno == EPERM;
}

// Takes the lock file for a device. Returns the lock's path, or an empty path
// when locks are switched off or the lock folder cannot be written (the open
// then goes on without one). Raises kPortAlreadyOpen when a live process holds
// the lock.
fs::path acquireLock(const fs::path& device, const std::string& name) {
    std::lock_guard<std::mutex> guard(gLockMutex);
    if (gLockFolder.empty()) return {};
    const fs::path lock = gLockFolder / ("LCK.." + device.filename().string());
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (std::optional<long> owner = readLockOwner(lock)) {
            if (ownerAlive(*owner, lock)) {
                if (*owner > 0)
                    throw Failure(kPortAlreadyOpen, name + " is in use by process " + std::to_string(*owner));
                throw Failure(kPortAlreadyOpen, name + " is locked by " + lock.string() +
                                                    ", which this user cannot read. If no other program uses the "
                                                    "port, ask the system administrator to delete that file.");
            }
            // Stale: its owner is gone. A lock left by another user may be
            // beyond our rights to remove; say which file and what to do.
            if (::unlink(lock.c_str()) != 0 && errno != ENOENT)
                throw Failure(kPortAlreadyOpen, name + " is locked by the stale lock file " + lock.string() +
                                                    " of a program that has ended, and this user may not remove "
                                                    "it (" + std::generic_category().message(errno) +
                                                    "). Ask the system administrator to delete that file.");
        }
        // Write the whole lock under a private name, then link it into place,
        // so that nobody ever reads a half-written lock.
        const fs::path temp = gLockFolder / ("LTMP." + std::to_string(::getpid()) + "." +
                                             std::to_string(gTempCounter.fetch_add(1)));
        int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0) return {};  // folder missing or not writable
        char text[16];
        int len = std::snprintf(text, sizeof text, "%10ld\n", static_cast<long>(::getpid()));
        bool written = ::write(fd, text, static_cast<size_t>(len)) == len;
        ::close(fd);
        if (!written) {
            ::unlink(temp.c_str());
            return {};
        }
        int rc = ::link(temp.c_str(), lock.c_str());
        int err = errno;
        ::unlink(temp.c_str());
        if (rc == 0) {
            gHeldLocks.insert(lock.string());
            return lock;
        }
        if (err != EEXIST) return {};  // a folder without hard links: go on unlocked
        // Someone took it meanwhile: look at the new owner.
    }
    throw Failure(kPortAlreadyOpen, name + " is locked by " + lock.string());
}

void releaseLock(const fs::path& lock) noexcept {
    if (lock.empty()) return;
    std::lock_guard<std::mutex> guard(gLockMutex);
    std::optional<long> owner = readLockOwner(lock);
    if (owner && *owner == static_cast<long>(::getpid())) ::unlink(lock.c_str());
    gHeldLocks.erase(lock.string());
}

// ---------------------------------------------------------------------------
// Line settings.

struct Baud {
    int rate;
    speed_t code;
};
constexpr std::array<Baud, 18> kBauds{{{50, B50},       {75, B75},       {110, B110},
                                       {134, B134},     {150, B150},     {200, B200},
                                       {300, B300},     {600, B600},     {1200, B1200},
                                       {1800, B1800},   {2400, B2400},   {4800, B4800},
                                       {9600, B9600},   {19200, B19200}, {38400, B38400},
                                       {57600, B57600}, {115200, B115200}, {230400, B230400}}};

std::optional<speed_t> speedFor(int rate) {
    for (const Baud& b : kBauds)
        if (b.rate == rate) return b.code;
    return std::nullopt;
}

std::string supportedRates() {
    std::vector<int> rates;
    for (const Baud& b : kBauds)
        if (b.rate >= 110) rates.push_back(b.rate);  // lower ones are not worth offering in a message
    for (int r : {14400, 28800, 56000, 128000, 256000})
        if (detail::customBaudSupported(r)) rates.push_back(r);
    std::sort(rates.begin(), rates.end());
    std::string list;
    for (int r : rates) list += (list.empty() ? "" : ", ") + std::to_string(r);
    return list;
}

std::string errnoText(int err) { return std::generic_category().message(err); }

bool isDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

tcflag_t sizeFlag(int dataBits) {
    switch (dataBits) {
        case 5: return CS5;
        case 6: return CS6;
        case 7: return CS7;
        default: return CS8;
    }
}

// The slave side of a pseudo-terminal (major numbers 136 to 143).
bool isPseudoTerminal(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISCHR(st.st_mode)) return false;
    const unsigned major = ::major(st.st_rdev);
    return major >= 136 && major <= 143;
}

}  // namespace

// ---------------------------------------------------------------------------

SerialPort::SerialPort(fs::path linkFolder) : linkFolder_(std::move(linkFolder)) {}

SerialPort::~SerialPort() { close(); }

void SerialPort::setLockFolder(fs::path folder) {
    std::lock_guard<std::mutex> guard(gLockMutex);
    gLockFolder = std::move(folder);
}

fs::path SerialPort::lockFolder() {
    std::lock_guard<std::mutex> guard(gLockMutex);
    return gLockFolder;
}

void SerialPort::setCommPort(int n) {
    if (n < 1 || n > 16) throw Failure(kInvalidPort, "Invalid port number");
    if (portOpen())
        throw Failure(kChangeWhileOpen, "Operation not valid while the port is opened: close " + portName() +
                                            " before choosing another port");
    port_ = n;
}

void SerialPort::setSettings(std::string_view s) {
    const std::string quoted = "Invalid serial settings \"" + std::string(s) + "\": ";
    std::vector<std::string_view> fields;
    size_t start = 0;
    for (;;) {
        size_t comma = s.find(',', start);
        fields.push_back(s.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    if (fields.size() != 4)
        throw Failure(kInvalidPropertyValue,
                      quoted + "expected baud rate, parity, data bits and stop bits, such as 19200,e,7,1");

    LineSettings line{};
    std::optional<speed_t> speed;
    if (isDigits(fields[0]) && fields[0].size() <= 7) {
        line.baud = std::stoi(std::string(fields[0]));
        speed = speedFor(line.baud);
        // Rates without a speed constant (14400, 28800, 56000 ...) go
        // through the system's arbitrary-speed call where it has one.
        if (!speed && detail::customBaudSupported(line.baud)) speed = B38400;
    }
    if (!speed)
        throw Failure(kInvalidPropertyValue, quoted + "the baud rate must be one of " + supportedRates());

    const std::string_view parity = fields[1];
    const char p = parity.size() == 1 ? static_cast<char>(parity[0] | 0x20) : '\0';
    if (p != 'n' && p != 'e' && p != 'o' && p != 'm' && p != 's')
        throw Failure(kInvalidPropertyValue, quoted + "the parity must be one of n, e, o, m, s");
    line.parity = p;

    if (fields[2].size() != 1 || fields[2][0] < '5' || fields[2][0] > '8')
        throw Failure(kInvalidPropertyValue, quoted + "the data bits must be 5, 6, 7 or 8");
    line.dataBits = fields[2][0] - '0';

    if (fields[3] == "1.5")
        throw Failure(kInvalidPropertyValue, quoted + "1.5 stop bits are not supported; use 1 or 2");
    if (fields[3] != "1" && fields[3] != "2")
        throw Failure(kInvalidPropertyValue, quoted + "the stop bits must be 1 or 2");
    line.stopBits = fields[3][0] - '0';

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

void SerialPort::setHandshaking(int code) {
    if (code < kNoHandshaking || code > kRtsCtsXonXoff)
        throw Failure(kInvalidPropertyValue, "Invalid handshaking " + std::to_string(code) +
                                                 ": use 0 (none), 1 (XOn/XOff), 2 (RTS/CTS) or 3 (RTS/CTS and XOn/XOff)");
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

void SerialPort::setInputLen(int n) {
    if (n < 0) throw Failure(kInvalidPropertyValue, "Invalid input length " + std::to_string(n));
    inputLen_ = n;
}

bool SerialPort::rts() const { return portOpen() && (handshaking_ == kRtsCts || handshaking_ == kRtsCtsXonXoff); }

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

fs::path SerialPort::lockFilePath() const {
    const fs::path folder = lockFolder();
    if (folder.empty()) return {};
    return folder / ("LCK.." + devicePath().filename().string());
}

std::string SerialPort::portName() const {
    return "COM" + std::to_string(port_) + " (" + devicePath().string() + ")";
}

void SerialPort::setPortOpen(bool open) {
    if (open) {
        if (portOpen()) throw Failure(kPortAlreadyOpen, "Port already open: " + portName());
        this->open();
    } else if (portOpen()) {
        const std::string name = portName();
        if (const std::size_t lost = close(); lost > 0)
            throw Failure(kOutputLost, std::to_string(lost) + " characters of output never left " + name +
                                           ": the line held them (flow control) and they were dropped when "
                                           "the port closed");
    }
}

std::size_t SerialPort::pendingOutput() const {
    std::size_t n = pending_.size();
    if (fd_ >= 0 && !isPseudoTerminal(fd_)) {
        int queued = 0;
        if (::ioctl(fd_, TIOCOUTQ, &queued) == 0 && queued > 0) n += static_cast<std::size_t>(queued);
    }
    return n;
}

void SerialPort::open() {
    const fs::path device = devicePath();
    const std::string name = portName();

    struct stat st {};
    if (::stat(device.c_str(), &st) != 0) {
        int err = errno;
        if (err == ENOENT || err == ENOTDIR) throw Failure(kInvalidPort, name + " does not exist");
        throw Failure(kDeviceUnavailable, name + " cannot be opened: " + errnoText(err));
    }

    const fs::path lock = acquireLock(device, name);
    int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        int err = errno;
        releaseLock(lock);
        if (err == EBUSY) throw Failure(kPortAlreadyOpen, name + " is in use by another program");
        if (err == ENOENT || err == ENODEV || err == ENXIO) throw Failure(kInvalidPort, name + " does not exist");
        throw Failure(kDeviceUnavailable, name + " cannot be opened: " + errnoText(err));
    }
    if (!::isatty(fd)) {
        ::close(fd);
        releaseLock(lock);
        throw Failure(kDeviceUnavailable, name + " is not a serial device");
    }
    // Keep everyone else out while we have it: later opens fail (for all but
    // the superuser), and the flock also stops other ports of this program.
    ::ioctl(fd, TIOCEXCL);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && (errno == EWOULDBLOCK || errno == EAGAIN)) {
        ::close(fd);
        releaseLock(lock);
        throw Failure(kPortAlreadyOpen, name + " is in use by another program");
    }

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

void SerialPort::applyLine(const LineSettings& line, int handshaking) {
    termios t{};
    if (::tcgetattr(fd_, &t) != 0)
        throw Failure(kSetStateFailed, "Could not set comm state: " + portName() + ": " + errnoText(errno));
    ::cfmakeraw(&t);
    t.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS);
    t.c_cflag |= CLOCAL | CREAD | HUPCL | sizeFlag(line.dataBits);
    switch (line.parity) {
        case 'e': t.c_cflag |= PARENB; break;
        case 'o': t.c_cflag |= PARENB | PARODD; break;
        case 'm': t.c_cflag |= PARENB | CMSPAR | PARODD; break;
        case 's': t.c_cflag |= PARENB | CMSPAR; break;
        default: break;
    }
    if (line.stopBits == 2) t.c_cflag |= CSTOPB;
    if (handshaking == kRtsCts || handshaking == kRtsCtsXonXoff) t.c_cflag |= CRTSCTS;
    t.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY);
    if (handshaking == kXonXoff || handshaking == kRtsCtsXonXoff) t.c_iflag |= IXON | IXOFF;
    t.c_cc[VSTART] = 0x11;
    t.c_cc[VSTOP] = 0x13;
    // One byte at least, no timer: a read with nothing to deliver then says
    // "try again" instead of looking like end of file.
    t.c_cc[VMIN] = 1;
    t.c_cc[VTIME] = 0;
    // A rate without a constant is set last, through the arbitrary-speed call;
    // until then the line runs at a stand-in rate.
    const std::optional<speed_t> named = speedFor(line.baud);
    const speed_t speed = named.value_or(B38400);
    ::cfsetispeed(&t, speed);
    ::cfsetospeed(&t, speed);

    const std::string refused = "Could not set comm state: " + portName() + " refused " +
                                std::to_string(line.baud) + "," + line.parity + "," +
                                std::to_string(line.dataBits) + "," + std::to_string(line.stopBits);
    // A device without a real line (a pseudo-terminal) keeps 8 bits and no
    // parity: it either refuses the frame outright or quietly keeps its own.
    // Run such a device as 8 bits without parity; input() clears the eighth
    // bit whenever fewer than 8 data bits were asked for.
    const tcflag_t frame = CSIZE | PARENB | PARODD | CMSPAR;
    if (::tcsetattr(fd_, TCSANOW, &t) != 0) {
        const int err = errno;
        if (err != EINVAL || (t.c_cflag & frame) == CS8 || !isPseudoTerminal(fd_))
            throw Failure(kSetStateFailed, refused + ": " + errnoText(err));
        t.c_cflag &= ~frame;
        t.c_cflag |= CS8;
        if (::tcsetattr(fd_, TCSANOW, &t) != 0) throw Failure(kSetStateFailed, refused + ": " + errnoText(errno));
    }
    termios got{};
    if (::tcgetattr(fd_, &got) != 0) throw Failure(kSetStateFailed, refused + ": " + errnoText(errno));
    if (::cfgetospeed(&got) != speed) throw Failure(kSetStateFailed, refused + ": the baud rate was not taken");
    if ((got.c_cflag & frame) != (t.c_cflag & frame)) {
        got.c_cflag &= ~frame;
        got.c_cflag |= CS8;
        if (::tcsetattr(fd_, TCSANOW, &got) != 0) throw Failure(kSetStateFailed, refused + ": " + errnoText(errno));
    }
    if (!named) {
        if (const int err = detail::setCustomBaud(fd_, line.baud)) throw Failure(kSetStateFailed, refused + ": " + errnoText(err));
        if (detail::currentBaud(fd_) != line.baud)
            throw Failure(kSetStateFailed, refused + ": the baud rate was not taken");
    }
    stripEighthBit_ = line.dataBits < 8;
}

void SerialPort::setModemLines() {
    // Devices without modem-control lines refuse these calls; the settings
    // still hold for them, so refusals are not failures.
    int dtr = TIOCM_DTR;
    ::ioctl(fd_, TIOCMBIS, &dtr);
    int rts = TIOCM_RTS;
    if (handshaking_ == kRtsCts || handshaking_ == kRtsCtsXonXoff)
        ::ioctl(fd_, TIOCMBIS, &rts);  // the driver lowers it when its buffer fills
    else
        ::ioctl(fd_, TIOCMBIC, &rts);
}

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
    if (!isPseudoTerminal(fd_)) {
        int queued = 0;
        while (::ioctl(fd_, TIOCOUTQ, &queued) == 0 && queued > 0 && msLeft() > 0) ::poll(nullptr, 0, 10);
        if (queued > 0) {
            lost += static_cast<std::size_t>(queued);
            ::tcflush(fd_, TCOFLUSH);
        }
    }
    ::tcflush(fd_, TCIFLUSH);
    int lines = TIOCM_DTR | TIOCM_RTS;
    ::ioctl(fd_, TIOCMBIC, &lines);
    ::ioctl(fd_, TIOCNXCL);
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
    fd_ = -1;
    releaseLock(lockFile_);
    lockFile_.clear();
    device_.clear();
    pending_.clear();
    received_.clear();
    return lost;
}

void SerialPort::lose(int err) {
    const std::string name = portName();
    close();
    throw Failure(kDeviceLost, name + " stopped working (" + errnoText(err) + "); the port has been closed");
}

void SerialPort::readAvailable() {
    // A line that never stops talking must not eat all memory: what exceeds
    // this stays in the driver until the next read.
    constexpr size_t kReceiveLimit = 1 << 20;
    char buf[4096];
    while (received_.size() < kReceiveLimit) {
        ssize_t n = ::read(fd_, buf, sizeof buf);
        if (n > 0) {
            if (stripEighthBit_)
                for (ssize_t i = 0; i < n; ++i) buf[i] = static_cast<char>(buf[i] & 0x7F);
            received_.append(buf, static_cast<size_t>(n));
            continue;
        }
        if (n == 0) lose(EIO);  // hung up
        if (errno == EINTR) continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) return;
        lose(errno);
    }
}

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

std::string SerialPort::input() {
    if (!portOpen()) throw Failure(kDeviceNotOpen, "The device is not open");
    drainOutput();
    readAvailable();
    if (inputLen_ == 0 || received_.size() <= static_cast<size_t>(inputLen_)) return std::exchange(received_, {});
    std::string part = received_.substr(0, static_cast<size_t>(inputLen_));
    received_.erase(0, static_cast<size_t>(inputLen_));
    return part;
}

void SerialPort::output(std::string_view text) {
    if (!portOpen()) throw Failure(kDeviceNotOpen, "The device is not open");
    std::string line = toLineText(text);
    drainOutput();
    if (pending_.size() + line.size() > kOutputBufferLimit)
        throw Failure(kOutputBufferFull, "The output buffer of " + portName() + " is full: " +
                                             std::to_string(pending_.size()) +
                                             " characters are waiting for the line; the text was not sent");
    pending_ += line;
    drainOutput();
}

void SerialPort::poll() {
    if (!portOpen()) return;
    pollfd p{fd_, POLLOUT, 0};
    if (::poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) lose(EIO);
    drainOutput();
}

// ---------------------------------------------------------------------------
// The outgoing 7-bit mapping.
//
//   7-bit bytes (0x00-0x7F)            unchanged, control characters included
//   À Á Â Ã Ä Å / à á â ã ä å          A / a
//   Ç / ç                              C / c
//   È É Ê Ë / è é ê ë                  E / e
//   Ì Í Î Ï / ì í î ï                  I / i
//   Ñ / ñ                              N / n
//   Ò Ó Ô Õ Ö Ø / ò ó ô õ ö ø          O / o
//   Ù Ú Û Ü / ù ú û ü                  U / u
//   Ý / ý ÿ                            Y / y
//   ¿  ¡                               ?  !
//   combining accent (U+0300-U+036F)   dropped after a letter (é written as e
//                                      plus accent), else ?
//   any other character                ?  (one per character)
//   a byte that is not valid UTF-8     ?  (one per byte)

namespace {

// U+00C0 to U+00FF in order; '?' for the ones that are not accented letters
// (Æ Ð × Þ ß æ ð ÷ þ).
constexpr char kLatin1Letters[] =
    "AAAAAA?CEEEEIIII?NOOOOO?OUUUUY??"
    "aaaaaa?ceeeeiiii?nooooo?ouuuuy?y";
static_assert(sizeof kLatin1Letters == 65);

bool isAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

std::string toLineText(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x80) {
            out += static_cast<char>(b);
            ++i;
            continue;
        }
        size_t len = 0;
        std::uint32_t cp = 0;
        std::uint32_t least = 0;
        if (b >= 0xC2 && b <= 0xDF) {
            len = 2, cp = b & 0x1Fu, least = 0x80;
        } else if (b >= 0xE0 && b <= 0xEF) {
            len = 3, cp = b & 0x0Fu, least = 0x800;
        } else if (b >= 0xF0 && b <= 0xF4) {
            len = 4, cp = b & 0x07u, least = 0x10000;
        }
        bool valid = len > 0 && i + len <= utf8.size();
        for (size_t k = 1; valid && k < len; ++k) {
            const auto c = static_cast<unsigned char>(utf8[i + k]);
            if ((c & 0xC0) != 0x80)
                valid = false;
            else
                cp = (cp << 6) | (c & 0x3Fu);
        }
        if (valid && (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) valid = false;
        if (!valid) {
            out += '?';
            ++i;
            continue;
        }
        i += len;
        if (cp == 0xA1)
            out += '!';
        else if (cp == 0xBF)
            out += '?';
        else if (cp >= 0xC0 && cp <= 0xFF)
            out += kLatin1Letters[cp - 0xC0];
        else if (cp >= 0x300 && cp <= 0x36F) {
            if (out.empty() || !isAsciiLetter(out.back())) out += '?';
        } else
            out += '?';
    }
    return out;
}

}  // namespace tv::serial
