/*
 * Reads, interprets and writes the modem settings file, which is found only under its exact name.
 * parseModemConfig takes the fields in a fixed order, and modemConfigLine writes them back in that
 * order. The small helpers turn single fields into values for the serial settings. Each falls back
 * to 0, an empty text or the caller's previous value when a field is absent or unknown.
 * writeModemConfig refuses a file the user may not write before replacing it atomically.
 */
#include "data/modem_config.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

#include "data/field_reader.h"
#include "data/file_io.h"
#include "data/text.h"

namespace tv::data {

namespace {
std::string upperAscii(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}
}  // namespace

int numericValue(const OptionalText& item) {
    if (!item) return 0;
    const std::string_view text = *item;
    // Leading spaces are skipped, and the digits stop at the first other character: "  42abc"
    // gives 42.
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string_view::npos) return 0;
    // A text that starts with anything but a digit, a sign included, is 0:
    // "-5" must not give a negative time-out nor "+5" a wait.
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // The check comes after each digit, so value stays well within long long; "99999999999"
        // gives INT_MAX.
        if (value > INT_MAX) return INT_MAX;
    }
    return static_cast<int>(value);
}

std::string dialCommand(const OptionalText& dialMode, std::string_view previous) {
    // The dial mode is a word the operator may type in any letter case.
    const std::string mode = upperAscii(dialMode.value_or(""));
    if (mode == "TONE") return "ATDT";
    if (mode == "PULSE") return "ATDP";
    return std::string(previous);
}

std::string initString(const OptionalText& initStringItem) { return initStringItem.value_or(""); }

std::int16_t sendCRFlag(const OptionalText& sendCR, std::int16_t previous) {
    // Only the exact spellings True and False count, with -1 standing for true; "true" or an
    // absent field keeps previous.
    if (sendCR == "True") return -1;
    if (sendCR == "False") return 0;
    return previous;
}

std::string serialSettings(const OptionalText& baudRate) {
    // "9600" gives "9600,e,7,1": baud rate, even parity, seven data bits and one stop bit.
    return trimBlanks(baudRate.value_or("")) + ",e,7,1";
}

int portNumber(const ModemConfig& config) { return numericValue(config.CommPort); }

int handshakingCode(const ModemConfig& config) { return numericValue(config.Handshaking); }

bool modemConfigPresent(const std::filesystem::path& folder) {
    return findExactName(folder, kModemConfigFileName).has_value();
}

void parseModemConfig(std::string_view bytes, ModemConfig& config, bool truncated) {
    FieldReader fields(bytes, truncated, std::string(kModemConfigFileName));
    config.CommPort = fields.next();
    config.BaudRate = fields.next();
    config.InitString = fields.next();
    config.DialMode = fields.next();
    config.Handshaking = fields.next();
    config.SendCR = fields.next();
    config.TimeOut = fields.next();
    // A missing prefix becomes empty text, while the other fields stay absent when the file ends
    // early.
    config.DialPrefix = fields.next().value_or("");
}

bool readModemConfig(ModemConfig& config, const std::filesystem::path& folder) {
    const auto file = findExactName(folder, kModemConfigFileName);
    if (!file) return false;
    const auto prefix = readFilePrefix(*file, kSettingsReadLimit);
    parseModemConfig(prefix.bytes, config, prefix.truncated);
    return true;
}

std::string modemConfigLine(const ModemConfig& config) {
    std::string line;
    auto item = [&line](const OptionalText& text) {
        // An absent field writes nothing, but its comma is still added, so the line keeps all
        // eight field positions.
        if (text) line += '"' + *text + '"';
    };
    for (const auto* text : {&config.CommPort, &config.BaudRate, &config.InitString,
                             &config.DialMode, &config.Handshaking, &config.SendCR,
                             &config.TimeOut}) {
        item(*text);
        line += ',';
    }
    item(config.DialPrefix);
    line += "\r\n";
    return line;
}

void writeModemConfig(const ModemConfig& config, const std::filesystem::path& folder) {
    const auto target = folder / kModemConfigFileName;
    // Renaming a new file over the old one would replace a file that the
    // user may not write (or that is marked read-only): such a file is kept.
    struct stat info {};
    if (::stat(target.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
        // A file with no write bit at all is refused by its mode alone, before access() is asked.
        if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) throwFileFailure(FileAction::Write, target, EACCES);
        if (::access(target.c_str(), W_OK) != 0) throwFileFailure(FileAction::Write, target, errno);
    }
    replaceFileAtomically(target, modemConfigLine(config));
}

}  // namespace tv::data
