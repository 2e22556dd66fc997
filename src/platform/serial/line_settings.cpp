#include "platform/serial/line_settings.h"

#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <termios.h>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "platform/serial/custom_baud.h"
#include "platform/serial/port_failure.h"
#include "platform/serial/serial_port.h"

namespace tv::serial::detail {

namespace {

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
    for (int r : kCustomBauds)
        if (customBaudSupported(r)) rates.push_back(r);
    std::sort(rates.begin(), rates.end());
    std::string list;
    for (int r : rates) list += (list.empty() ? "" : ", ") + std::to_string(r);
    return list;
}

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

}  // namespace

// Major numbers 136 to 143.
bool isPseudoTerminal(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISCHR(st.st_mode)) return false;
    const unsigned major = ::major(st.st_rdev);
    return major >= 136 && major <= 143;
}

LineSettings parseSettings(std::string_view s) {
    const auto refuse = [&s](PortFault fault, std::string detail = {}) {
        return PortFailure(fault, {.value = std::string(s), .detail = std::move(detail)});
    };
    std::vector<std::string_view> fields;
    size_t start = 0;
    for (;;) {
        size_t comma = s.find(',', start);
        fields.push_back(s.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    if (fields.size() != 4)
        throw refuse(PortFault::SettingsForm);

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
        throw refuse(PortFault::SettingsBaudRate, supportedRates());

    const std::string_view parity = fields[1];
    const char p = parity.size() == 1 ? static_cast<char>(parity[0] | 0x20) : '\0';
    if (p != 'n' && p != 'e' && p != 'o' && p != 'm' && p != 's')
        throw refuse(PortFault::SettingsParity);
    line.parity = p;

    if (fields[2].size() != 1 || fields[2][0] < '5' || fields[2][0] > '8')
        throw refuse(PortFault::SettingsDataBits);
    line.dataBits = fields[2][0] - '0';

    if (fields[3] == "1.5")
        throw refuse(PortFault::SettingsStopBitsHalf);
    if (fields[3] != "1" && fields[3] != "2")
        throw refuse(PortFault::SettingsStopBits);
    line.stopBits = fields[3][0] - '0';
    return line;
}

bool applyLine(int fd, const LineSettings& line, int handshaking, const std::string& portName) {
    termios t{};
    if (::tcgetattr(fd, &t) != 0) {
        const int err = errno;
        throw PortFailure(PortFault::StateUnreadable, {.port = portName, .systemError = err});
    }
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

    // err 0: the device kept another rate without saying so.
    const auto refused = [&](int err) {
        return PortFailure(PortFault::SettingsRefused,
                           {.port = portName,
                            .value = std::to_string(line.baud) + "," + line.parity + "," +
                                     std::to_string(line.dataBits) + "," + std::to_string(line.stopBits),
                            .systemError = err});
    };
    // A device without a real line (a pseudo-terminal) keeps 8 bits and no
    // parity: it either refuses the frame outright or quietly keeps its own.
    // Run such a device as 8 bits without parity; input() clears the eighth
    // bit whenever fewer than 8 data bits were asked for.
    const tcflag_t frame = CSIZE | PARENB | PARODD | CMSPAR;
    if (::tcsetattr(fd, TCSANOW, &t) != 0) {
        const int err = errno;
        if (err != EINVAL || (t.c_cflag & frame) == CS8 || !isPseudoTerminal(fd))
            throw refused(err);
        t.c_cflag &= ~frame;
        t.c_cflag |= CS8;
        if (::tcsetattr(fd, TCSANOW, &t) != 0) throw refused(errno);
    }
    termios got{};
    if (::tcgetattr(fd, &got) != 0) throw refused(errno);
    if (::cfgetospeed(&got) != speed) throw refused(0);
    if ((got.c_cflag & frame) != (t.c_cflag & frame)) {
        got.c_cflag &= ~frame;
        got.c_cflag |= CS8;
        if (::tcsetattr(fd, TCSANOW, &got) != 0) throw refused(errno);
    }
    if (!named) {
        if (const int err = setCustomBaud(fd, line.baud)) throw refused(err);
        if (currentBaud(fd) != line.baud) throw refused(0);
    }
    return line.dataBits < 8;
}

void setModemLines(int fd, int handshaking) {
    // Devices without modem-control lines refuse these calls; the settings
    // still hold for them, so refusals are not failures.
    int dtr = TIOCM_DTR;
    ::ioctl(fd, TIOCMBIS, &dtr);
    int rts = TIOCM_RTS;
    if (handshaking == kRtsCts || handshaking == kRtsCtsXonXoff)
        ::ioctl(fd, TIOCMBIS, &rts);  // the driver lowers it when its buffer fills
    else
        ::ioctl(fd, TIOCMBIC, &rts);
}

}  // namespace tv::serial::detail
