#pragma once
// The modem settings: eight items kept in modem.cfg, and the values the
// program derives from them when it takes them into use (at start-up and at
// the setup window's Apply, which share these functions).
#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "data/program_folder.h"
#include "platform/failure.h"

namespace tv::data {

// An item that may never have been set; unset and the empty text differ.
using OptionalText = std::optional<std::string>;

struct ModemConfig {
    OptionalText CommPort;     // "1" to "4"
    OptionalText BaudRate;     // "19200" ..., trimmed
    OptionalText InitString;   // "ATZ" ..., trimmed
    OptionalText DialMode;     // "TONE" or "PULSE", or as typed
    OptionalText Handshaking;  // "0" to "3"
    OptionalText SendCR;       // "True" or "False"
    OptionalText TimeOut;      // seconds, as typed
    std::string DialPrefix;    // as typed, may be empty

    bool operator==(const ModemConfig&) const = default;
};

inline constexpr std::string_view kModemConfigFileName = "modem.cfg";

// The items, numbered by their place in the file.
enum class ModemItem { CommPort = 1, BaudRate, InitString, DialMode, Handshaking, SendCR, TimeOut, DialPrefix };
inline constexpr int kModemItemCount = 8;

// An item of modem.cfg that could not be taken into use: the failure that
// refused it (its number, and its description first), then which item of
// modem.cfg and its value.
class ModemItemFailure : public Failure {
public:
    ModemItemFailure(ModemItem item, OptionalText value, std::exception_ptr cause);

    ModemItem item() const noexcept { return item_; }
    const OptionalText& value() const noexcept { return value_; }
    const std::exception_ptr& cause() const noexcept { return cause_; }

private:
    ModemItem item_;
    OptionalText value_;
    std::exception_ptr cause_;
};

// Runs `step`, which takes `item` (holding `value`) into use; its failure
// comes out as a ModemItemFailure that names the item.
template <class Step>
void takeItem(ModemItem item, const OptionalText& value, Step&& step) {
    try {
        step();
    } catch (const std::exception&) {
        throw ModemItemFailure(item, value, std::current_exception());
    }
}

// The decimal number at the start of an item after leading blanks, with an
// optional sign ("45" 45, "4a" 4, "-5" -5, "" 0, "  " 0, unset 0). A number
// beyond the range of int is clamped to INT_MAX or INT_MIN.
int numericValue(const OptionalText& item);

// Derived values. Each "previous" is what the variable held before: the
// rules leave it as it was for any other item text.
std::string dialCommand(const OptionalText& dialMode, std::string_view previous);  // "ATDT"/"ATDP"
std::string initString(const OptionalText& initStringItem);                       // unset -> ""
std::int16_t sendCRFlag(const OptionalText& sendCR, std::int16_t previous);        // -1 / 0
std::string serialSettings(const OptionalText& baudRate);  // "19200,e,7,1"
int portNumber(const ModemConfig& config);                 // numeric value of CommPort
int handshakingCode(const ModemConfig& config);            // numeric value of Handshaking

// modem.cfg counts as present only under exactly its lower-case name.
bool modemConfigPresent(const std::filesystem::path& folder = programFolder());

// Reads the eight items of modem.cfg into `config`, one after the other, so
// that the items read before a failure keep their new values. Returns false
// and leaves `config` alone when the file is not present. A file that ends
// before the eighth item fails with "Input past end of file" (number 62);
// an unreadable one with the system's reason.
bool readModemConfig(ModemConfig& config, const std::filesystem::path& folder = programFolder());

// The same from bytes already in memory (`truncated`: the file went on).
void parseModemConfig(std::string_view bytes, ModemConfig& config, bool truncated = false);

// The file's one line: texts in double quotes exactly as held (nothing is
// escaped), unset items as nothing, commas between, CR LF at the end.
std::string modemConfigLine(const ModemConfig& config);

// Replaces modem.cfg by the line above; on failure the old file stays whole.
void writeModemConfig(const ModemConfig& config, const std::filesystem::path& folder = programFolder());

// What a modem takes on one command line: Hayes modems keep at most a few
// hundred characters of a line; a longer one is lost, and the serial port
// would refuse one beyond its own buffer with a misleading reason.
inline constexpr std::size_t kCommandLineLimit = 255;
// The longest modem number the companies tab takes.
inline constexpr std::size_t kModemNumberLimit = 25;
// The init string is a command line of its own; the dial prefix shares its
// line with "ATDT" and the company's modem number.
inline constexpr std::size_t kInitStringLimit = kCommandLineLimit;
inline constexpr std::size_t kDialPrefixLimit = kCommandLineLimit - 4 - kModemNumberLimit;

// How much of a settings file is read at most; real files hold one short line.
inline constexpr std::size_t kSettingsReadLimit = 1 << 20;

}  // namespace tv::data
