#pragma once
// The line settings of a serial device: the text they are given in
// ("19200,e,7,1"), their termios form on the open device, and the modem
// lines.
#include <string>
#include <string_view>

namespace tv::serial::detail {

struct LineSettings {
    int baud;
    char parity;  // lower case: n e o m s
    int dataBits;
    int stopBits;
};

// Reads "baud,parity,data,stop"; a malformed or unsupported text raises
// kInvalidPropertyValue with what is wrong.
LineSettings parseSettings(std::string_view text);

// Puts `line` and `handshaking` on the open device `fd`; raises
// kSetStateFailed naming `portName` when the device refuses them. Returns
// whether received bytes must lose their eighth bit (fewer than 8 data bits
// asked for).
bool applyLine(int fd, const LineSettings& line, int handshaking, const std::string& portName);

// DTR up; RTS down without RTS/CTS handshaking, else left to the driver.
void setModemLines(int fd, int handshaking);

// The slave side of a pseudo-terminal.
bool isPseudoTerminal(int fd);

}  // namespace tv::serial::detail
