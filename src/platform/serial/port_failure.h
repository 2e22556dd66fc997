#pragma once
// The serial port's failures. Each carries the number callers act on, an
// English description (for logs and tests), and what a window needs to say
// it in the operator's language: which failure it is and the values it names.
// No wording of any language is chosen here.
#include <string>

#include "platform/failure.h"

namespace tv::serial {

enum class PortFault {
    InvalidPortNumber,     // value: the number asked for
    ChangeWhileOpen,       // port
    SettingsForm,          // value: the settings text
    SettingsBaudRate,      // value; detail: the rates the system takes
    SettingsParity,        // value
    SettingsDataBits,      // value
    SettingsStopBitsHalf,  // value
    SettingsStopBits,      // value
    InvalidHandshaking,    // value: the code
    InvalidInputLength,    // value
    AlreadyOpen,           // port
    OutputLost,            // port; count: the characters dropped
    DoesNotExist,          // port
    CannotOpen,            // port; systemError
    NotSerialDevice,       // port
    InUse,                 // port: another program holds the device
    InUseByProcess,        // port; count: the process that holds its lock
    LockUnreadable,        // port; detail: the lock file
    StaleLockKept,         // port; detail: the lock file; systemError
    Locked,                // port; detail: the lock file
    StateUnreadable,       // port; systemError
    SettingsRefused,       // port; value: the settings; systemError, 0 when the rate was not taken
    DeviceLost,            // port; systemError
    NotOpen,
    OutputBufferFull,      // port; count: the characters waiting
};

// The values a failure names; those its fault does not use stay empty.
struct PortFacts {
    std::string port{};    // "COM2 (/dev/ttyS1)"
    std::string value{};   // the value refused, as given
    std::string detail{};  // the rates on offer, or a lock file's path
    long long count = 0;   // characters, or a process id
    int systemError = 0;   // the system's errno
};

class PortFailure : public Failure {
public:
    PortFailure(PortFault fault, PortFacts facts);

    PortFault fault() const noexcept { return fault_; }
    const PortFacts& facts() const noexcept { return facts_; }

private:
    PortFault fault_;
    PortFacts facts_;
};

// The failure number of each fault, in the numbering of serial_port.h.
int failureNumber(PortFault fault);

}  // namespace tv::serial
