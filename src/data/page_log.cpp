/*
 * Formats page-log lines from a wall-clock DateTime and appends them to the log file. logEntry
 * joins dateText and timeText with the unit and message. appendLogEntry and appendLogHeader both
 * find their target through logFilePath, which takes findLogFile's entry in any letter case or
 * else names logfile.dat, and pass the whole text to appendLines in one call.
 */
#include "data/page_log.h"

#include <system_error>

#include "data/file_io.h"

namespace tv::data {

namespace {

std::string twoDigits(int value) {
    // Pads only values below ten: 7 gives "07", 42 stays "42".
    return (value < 10 ? "0" : "") + std::to_string(value);
}

}  // namespace

std::string dateText(const forms::DateTime& when) {
    return std::to_string(when.month) + "/" + std::to_string(when.day) + "/" +
           std::to_string(when.year);
}

std::string timeText(const forms::DateTime& when) {
    // Hours 0 and 12 both map to 12, and AM or PM follows the 24-hour value: 0:05:00 reads
    // 12:05:00 AM, and 13:05:09 reads 1:05:09 PM.
    const int hour12 = when.hour % 12 == 0 ? 12 : when.hour % 12;
    return std::to_string(hour12) + ":" + twoDigits(when.minute) + ":" + twoDigits(when.second) +
           (when.hour < 12 ? " AM" : " PM");
}

std::string logEntry(const forms::DateTime& when, std::string_view unit, std::string_view message) {
    std::string line = dateText(when) + ":" + timeText(when) + " Unit: ";
    line += unit;
    line += " Message: ";
    line += message;
    return line;
}

bool beginsLogEntry(std::string_view line) {
    constexpr std::size_t kLongestStamp = 40;
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    // The marker is searched only in the first 47 characters, so it must begin within 40; a "
    // Unit: " deep inside a message line does not count.
    const std::size_t unit = line.substr(0, kLongestStamp + 7).find(" Unit: ");
    if (unit == std::string_view::npos || line.empty() || !isDigit(line[0])) return false;
    // Everything before the marker must be stamp characters: "4/19/1997:10:32:15 AM" passes, while
    // "Re: 4" fails at its first character.
    for (const char c : line.substr(0, unit))
        if (!isDigit(c) && std::string_view("/:.- APMapm").find(c) == std::string_view::npos) return false;
    return true;
}

std::string logHeader() {
    return "Tessivar 1.1 - Log File\r\n" + std::string(35, '*') + "\r\n";
}

std::optional<std::filesystem::path> findLogFile(const std::filesystem::path& folder) {
    if (auto file = findAnyCase(folder, kLogFileName)) return file;
    // A folder under the log's name, in any spelling, still takes the name:
    // reading or appending to it then fails with its reason, instead of a
    // second log starting beside it that the operator never finds.
    std::optional<std::filesystem::path> taken;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const auto& path = it->path();
        if (!equalsIgnoringCase(path.filename().string(), kLogFileName)) continue;
        // An exact spelling returns at once; otherwise the lowest name in order is kept.
        if (path.filename() == kLogFileName) return path;
        if (!taken || path.filename() < taken->filename()) taken = path;
    }
    return taken;
}

std::filesystem::path logFilePath(const std::filesystem::path& folder) {
    return findLogFile(folder).value_or(folder / kLogFileName);
}

void appendLogEntry(const forms::DateTime& when, std::string_view unit, std::string_view message,
                    const std::filesystem::path& folder) {
    appendLines(logFilePath(folder), logEntry(when, unit, message) + "\r\n");
}

void appendLogHeader(const std::filesystem::path& folder) {
    appendLines(logFilePath(folder), logHeader());
}

}  // namespace tv::data
