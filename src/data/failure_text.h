#pragma once
// What a box says of a failure, in the interface language: the failures of
// the serial port, the database, the program's files and modem.cfg in the
// text table's words with the values they name. `languageWord` chooses as
// everywhere: "ENGLISH" English, any other word Spanish.
#include <exception>
#include <string>
#include <string_view>

#include "data/modem_config.h"

namespace tv::forms {
class Runtime;
}

namespace tv::data {

// The box every window shows a failure in: critical, titled "Error" in both
// languages, holding the failure's description (worded by failureText).
void failureBox(forms::Runtime& runtime, const std::string& description);
void failureBox(forms::Runtime& runtime, const std::exception& failure, std::string_view languageWord);

// A failure as a box words it. One the program worded itself (in the
// interface language of the moment it was raised) by its own description.
std::string failureText(const std::exception& failure, std::string_view languageWord);
std::string failureText(const std::exception_ptr& failure, std::string_view languageWord);

// One line on what is wrong in modem.cfg: its item `item` holds `value`
// (what the item must hold follows where a rule says so).
std::string modemItemText(ModemItem item, const OptionalText& value, std::string_view languageWord);

// What was wrong in modem.cfg when reading it or taking it into use failed:
// the line on its item or on its end when the failure has one, else the
// whole failure.
std::string modemConfigProblem(const std::exception_ptr& failure, std::string_view languageWord);

// The system's reason for the error number `err`.
std::string systemErrorText(int err, std::string_view languageWord);

}  // namespace tv::data
