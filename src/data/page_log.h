#pragma once
// The page log logfile.dat: one line per message sent to a paging terminal,
// appended and never read back by the program (the log viewer shows it).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "data/program_folder.h"
#include "platform/forms/types.h"

namespace tv::data {

inline constexpr std::string_view kLogFileName = "logfile.dat";

// An entry is stamped with the window clock's wall time (forms::DateTime):
// the system's local time, the virtual clock's under the headless runtime.

// The date as month/day/year without leading zeros, four-digit year: 4/19/1997.
std::string dateText(const forms::DateTime& when);
// The time on the twelve-hour clock: 10:32:15 AM, 12:00:00 AM at midnight.
std::string timeText(const forms::DateTime& when);

// "<date>:<time> Unit: <unit> Message: <message>", pieces exactly as given
// (line breaks in the message stay), without the line end.
std::string logEntry(const forms::DateTime& when, std::string_view unit, std::string_view message);

// Whether a line of the log begins an entry: a date and time (digits, their
// separators, AM or PM; so in other spellings of the date too) and then
// " Unit: ". The further lines of a message that spans several do not, as a
// rule.
bool beginsLogEntry(std::string_view line);

// The two header lines the log viewer writes, each ended by CR LF.
std::string logHeader();

// The log file in any letter case of its name, when there is one. A folder
// of that name counts when no file has it, so that it is reported rather
// than passed by.
std::optional<std::filesystem::path> findLogFile(const std::filesystem::path& folder = programFolder());
// The file appends go to: the present one, else logfile.dat.
std::filesystem::path logFilePath(const std::filesystem::path& folder = programFolder());

// Appends the entry and CR LF, creating the file when missing. An entry is
// whole or absent, and begins on a line of its own (appendLines).
void appendLogEntry(const forms::DateTime& when, std::string_view unit, std::string_view message,
                    const std::filesystem::path& folder = programFolder());
// Appends the two header lines in one write, creating the file when missing.
void appendLogHeader(const std::filesystem::path& folder = programFolder());

}  // namespace tv::data
