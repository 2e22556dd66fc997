#pragma once
// The modem's serial port on a POSIX terminal device.
//
// One port, used from the window thread only. Nothing here ever waits for the
// line: input() takes what has arrived, output() writes what the line takes
// and keeps the rest in a bounded buffer that later calls drain.
//
// Choices worth knowing:
// - Port n opens the device that a link named com<n> in the link folder points
//   to, else /dev/ttyS<n-1>.
// - While open the port holds the classic lock file LCK..<device name> in the
//   lock folder (/var/lock unless set otherwise; skipped when that folder
//   cannot be written), an exclusive open (TIOCEXCL) and an flock on the
//   device. Locks of processes that are gone are removed.
// - Settings and handshaking set while the port is open take effect at once;
//   a value the device refuses raises a
//   failure and the earlier value stays in force.
// - DTR is raised while open and falls on close. RTS is lowered for
//   handshaking 0 and 1; with RTS/CTS (2 and 3) the driver owns RTS and holds
//   it up while it can take input, so rts() reports true there.
// - Devices that cannot carry 7 data bits or parity (pseudo-terminals) run as
//   8 bits without parity; whenever fewer than 8 data bits are set, the eighth
//   bit of every received byte is cleared.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/serial/line_settings.h"
#include "platform/serial/port_failure.h"

namespace tv::serial {

// Failure numbers: fixed, since an operator may know them. Every failure of
// the port is a PortFailure (port_failure.h), which also says which failure
// it is and what it names.
enum ErrorNumber : int {
    kInvalidPropertyValue = 380,  // settings, handshaking or input length refused
    kChangeWhileOpen = 8000,      // port number changed while the port is open
    kInvalidPort = 8002,          // port number out of range, or no such device
    kPortAlreadyOpen = 8005,      // open already, or in use by another program
    kOutputBufferFull = 8011,     // output() found no room for its text
    kDeviceUnavailable = 8010,    // the device exists but cannot be opened
    kDeviceNotOpen = 8012,        // input or output while the port is closed
    kSetStateFailed = 8015,       // the device refused the line settings
    kDeviceLost = 8020,           // the device failed or went away while open
    kOutputLost = 8021,           // closing found output the line never took
};

// Handshaking codes.
enum Handshaking : int {
    kNoHandshaking = 0,
    kXonXoff = 1,
    kRtsCts = 2,
    kRtsCtsXonXoff = 3,
};

class SerialPort {
public:
    // Characters output() keeps while the line does not take them.
    static constexpr int kLastPort = 4;
    static constexpr std::size_t kOutputBufferLimit = 64 * 1024;
    // How long closing waits for pending output to leave.
    static constexpr int kCloseWaitMs = 500;

    // linkFolder: the program's folder, where a link named com<n> may point
    // at the device.
    explicit SerialPort(std::filesystem::path linkFolder = {});
    ~SerialPort();  // closes the port (DTR falls)
    SerialPort(const SerialPort&) = delete;
    SerialPort& operator=(const SerialPort&) = delete;

    // 1 to 4 (COM1 to COM4, the ports a modem is set to); anything else
    // raises kInvalidPort. Refused while open.
    int commPort() const { return port_; }
    void setCommPort(int n);

    // "baud,parity,data,stop", e.g. "19200,e,7,1". Validated when set: a
    // malformed or unsupported text raises kInvalidPropertyValue and nothing
    // changes.
    std::string settings() const { return settings_; }
    void setSettings(std::string_view s);

    // 0 none, 1 XON/XOFF, 2 RTS/CTS, 3 both; else kInvalidPropertyValue.
    int handshaking() const { return handshaking_; }
    void setHandshaking(int code);

    // Opening raises a failure that names the device and the reason when the
    // device is missing, in use or refuses its settings; the port then stays
    // closed. Closing an already closed port does nothing. Closing gives
    // pending output up to kCloseWaitMs to leave; what the line still holds
    // then is dropped and reported by kOutputLost, after the port closed.
    bool portOpen() const { return fd_ >= 0; }
    void setPortOpen(bool open);

    // 0: the next input() delivers everything; n > 0: at most n characters,
    // the rest waits for the next read.
    int inputLen() const { return inputLen_; }
    void setInputLen(int n);

    // Everything received since the last read; "" when nothing came. Never
    // waits. Also drains pending output.
    std::string input();

    // Sends toLineText(text). Never blocks: what the line does not take now is
    // kept (at most kOutputBufferLimit characters) and drained by later
    // output(), input() and poll() calls. A text that does not fit raises
    // kOutputBufferFull and none of it is taken.
    void output(std::string_view text);

    // Drains pending output and notices a device that went away (then the port
    // is closed and kDeviceLost raised). Does nothing while closed.
    void poll();

    // Characters accepted by output() that have not left yet: those the
    // program still holds and, on a real serial device, those waiting in the
    // driver's queue (a pseudo-terminal hands its bytes to the far end at
    // once). 0 means everything written went out.
    std::size_t pendingOutput() const;

    // The device the current port number resolves to.
    std::filesystem::path devicePath() const;
    // The lock file the port holds (or would hold) for that device.
    std::filesystem::path lockFilePath() const;

    // Line states as the port leaves them (both false while closed).
    bool dtr() const { return fd_ >= 0; }
    bool rts() const;

    // Where lock files live; "/var/lock" unless set. An empty path takes no
    // lock files at all.
    static void setLockFolder(std::filesystem::path folder);
    static std::filesystem::path lockFolder();

private:
    std::string portName() const;  // "COM2 (/dev/ttyS1)"
    void open();
    // Returns the number of output characters that never left.
    std::size_t close() noexcept;
    void applyLine(const detail::LineSettings& line, int handshaking);  // to the open device
    void setModemLines();
    void readAvailable();
    void drainOutput();
    [[noreturn]] void lose(int err);

    std::filesystem::path linkFolder_;
    int port_ = 2;
    std::string settings_ = "19200,e,7,1";
    detail::LineSettings line_{19200, 'e', 7, 1};
    int handshaking_ = kRtsCts;
    int inputLen_ = 0;

    int fd_ = -1;
    std::filesystem::path device_;     // the device while open
    std::filesystem::path lockFile_;   // empty when no lock file is held
    bool stripEighthBit_ = false;
    std::string received_;  // read from the device, not yet delivered
    std::string pending_;   // accepted by output(), not yet taken by the line
};

// The outgoing 7-bit form of UTF-8 text: 7-bit characters pass unchanged
// (control characters included); letters with accents lose them; ¿ and ¡
// become ? and !; every other character, and every byte that is not valid
// UTF-8, becomes '?'. See the table in serial_port.cpp.
std::string toLineText(std::string_view utf8);

}  // namespace tv::serial
