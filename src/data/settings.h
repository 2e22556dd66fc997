#pragma once
// The program's own settings besides modem.cfg and lang.dat, kept in
// tessivar.ini in the program's folder: lines of `key=value`. Only one key
// is known today, DefaultCompanyPassword, the password proposed for a new
// paging company. The file is optional and only read; an operator edits it
// by hand.
#include <filesystem>
#include <string>
#include <string_view>

#include "data/program_folder.h"

namespace tv::data {

inline constexpr std::string_view kSettingsFileName = "tessivar.ini";
inline constexpr std::string_view kDefaultCompanyPasswordKey = "DefaultCompanyPassword";
// Used when the file, the key or its value is missing.
inline constexpr std::string_view kDefaultCompanyPasswordFallback = "A";

// The value of `key` in settings text: the first line whose key equals it
// (letter case aside, blanks and tabs around key and value dropped). Lines
// starting with ';' or '#' and "[section]" lines are skipped; a line without
// '=' is ignored. An empty string when the key is missing or has no value.
std::string settingValue(std::string_view bytes, std::string_view key);

// DefaultCompanyPassword from tessivar.ini in `folder`, or the fallback. An
// existing file that cannot be read raises tv::Failure naming the file; the
// value itself is never part of a failure's description.
std::string defaultCompanyPassword(const std::filesystem::path& folder = programFolder());

}  // namespace tv::data
