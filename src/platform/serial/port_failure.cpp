/*
 * Builds the serial port's failures: the constructor takes a fault and its facts, gets the
 * caller-facing number from failureNumber and an English sentence from describe, and keeps both
 * fault and facts so a window can word the same failure in another language. describe fills each
 * sentence only from the PortFacts fields its fault uses, and systemText turns a stored errno into
 * the standard library's message. Both switches return from every enumerator, so their trailing
 * returns are reached only by a value outside the enumeration.
 */
#include "platform/serial/port_failure.h"

#include <system_error>
#include <utility>

#include "platform/serial/serial_port.h"

namespace tv::serial {

namespace {

// The generic category gives the usual errno text, so ENOENT reads "No such file or directory".
std::string systemText(int err) { return std::generic_category().message(err); }

// Each case reads only the facts its enumerator lists; the others stay at their empty defaults, so
// an unused field never shows up in the text.
std::string describe(PortFault fault, const PortFacts& f) {
    // Built for every fault even though only the settings cases use it; the text refused is quoted
    // as given, e.g. "Invalid serial settings \"19200,x,7,1\": the parity must be one of n, e, o,
    // m, s".
    const std::string settings = "Invalid serial settings \"" + f.value + "\": ";
    switch (fault) {
        case PortFault::InvalidPortNumber: return "Invalid port number";
        case PortFault::ChangeWhileOpen:
            return "Operation not valid while the port is opened: close " + f.port + " before choosing another port";
        case PortFault::SettingsForm:
            return settings + "expected baud rate, parity, data bits and stop bits, such as 19200,e,7,1";
        // detail holds the comma-separated, sorted list made by supportedRates, so the message
        // names only the rates this system accepts.
        case PortFault::SettingsBaudRate: return settings + "the baud rate must be one of " + f.detail;
        case PortFault::SettingsParity: return settings + "the parity must be one of n, e, o, m, s";
        case PortFault::SettingsDataBits: return settings + "the data bits must be 5, 6, 7 or 8";
        case PortFault::SettingsStopBitsHalf: return settings + "1.5 stop bits are not supported; use 1 or 2";
        case PortFault::SettingsStopBits: return settings + "the stop bits must be 1 or 2";
        case PortFault::InvalidHandshaking:
            return "Invalid handshaking " + f.value +
                   ": use 0 (none), 1 (XOn/XOff), 2 (RTS/CTS) or 3 (RTS/CTS and XOn/XOff)";
        case PortFault::InvalidInputLength: return "Invalid input length " + f.value;
        case PortFault::AlreadyOpen: return "Port already open: " + f.port;
        case PortFault::OutputLost:
            return std::to_string(f.count) + " characters of output never left " + f.port +
                   ": the line held them (flow control) and they were dropped when the port closed";
        case PortFault::DoesNotExist: return f.port + " does not exist";
        case PortFault::CannotOpen: return f.port + " cannot be opened: " + systemText(f.systemError);
        case PortFault::NotSerialDevice: return f.port + " is not a serial device";
        case PortFault::InUse: return f.port + " is in use by another program";
        case PortFault::InUseByProcess: return f.port + " is in use by process " + std::to_string(f.count);
        case PortFault::LockUnreadable:
            return f.port + " is locked by " + f.detail +
                   ", which this user cannot read. If no other program uses the port, ask the system "
                   "administrator to delete that file.";
        case PortFault::StaleLockKept:
            return f.port + " is locked by the stale lock file " + f.detail +
                   " of a program that has ended, and this user may not remove it (" + systemText(f.systemError) +
                   "). Ask the system administrator to delete that file.";
        case PortFault::Locked: return f.port + " is locked by " + f.detail;
        case PortFault::StateUnreadable: return "Could not set comm state: " + f.port + ": " + systemText(f.systemError);
        // A systemError of 0 means every call succeeded but the device kept another rate, so there
        // is no errno to quote.
        case PortFault::SettingsRefused:
            return "Could not set comm state: " + f.port + " refused " + f.value + ": " +
                   (f.systemError != 0 ? systemText(f.systemError) : "the baud rate was not taken");
        case PortFault::DeviceLost:
            return f.port + " stopped working (" + systemText(f.systemError) + "); the port has been closed";
        case PortFault::NotOpen: return "The device is not open";
        case PortFault::OutputBufferFull:
            return "The output buffer of " + f.port + " is full: " + std::to_string(f.count) +
                   " characters are waiting for the line; the text was not sent";
    }
    return "Serial port failure";
}

}  // namespace

// Several faults share one number, so callers that need to tell them apart use fault() instead:
// all six settings faults, the handshaking code and the input length give kInvalidPropertyValue.
int failureNumber(PortFault fault) {
    switch (fault) {
        case PortFault::InvalidPortNumber:
        // A missing device reports the same number as a port number out of range.
        case PortFault::DoesNotExist: return kInvalidPort;
        case PortFault::ChangeWhileOpen: return kChangeWhileOpen;
        case PortFault::SettingsForm:
        case PortFault::SettingsBaudRate:
        case PortFault::SettingsParity:
        case PortFault::SettingsDataBits:
        case PortFault::SettingsStopBitsHalf:
        case PortFault::SettingsStopBits:
        case PortFault::InvalidHandshaking:
        case PortFault::InvalidInputLength: return kInvalidPropertyValue;
        case PortFault::AlreadyOpen:
        case PortFault::InUse:
        case PortFault::InUseByProcess:
        case PortFault::LockUnreadable:
        case PortFault::StaleLockKept:
        // Every lock and contention fault reads to callers like a port already open.
        case PortFault::Locked: return kPortAlreadyOpen;
        case PortFault::OutputLost: return kOutputLost;
        case PortFault::CannotOpen:
        case PortFault::NotSerialDevice: return kDeviceUnavailable;
        case PortFault::StateUnreadable:
        case PortFault::SettingsRefused: return kSetStateFailed;
        case PortFault::DeviceLost: return kDeviceLost;
        case PortFault::NotOpen: return kDeviceNotOpen;
        case PortFault::OutputBufferFull: return kOutputBufferFull;
    }
    return kDeviceUnavailable;
}

// The base is built first, so describe reads facts before facts_ takes it by move; moving earlier
// would leave the description's values empty.
PortFailure::PortFailure(PortFault fault, PortFacts facts)
    : Failure(failureNumber(fault), describe(fault, facts)), fault_(fault), facts_(std::move(facts)) {}

}  // namespace tv::serial
