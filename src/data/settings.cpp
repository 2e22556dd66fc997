/*
 * Scans key=value text line by line for settingValue. defaultCompanyPassword applies this to
 * tessivar.ini, found only under its exact name, reading at most kSettingsReadLimit bytes. A
 * missing file or an empty value gives the fallback.
 */
#include "data/settings.h"

#include "data/file_io.h"
#include "data/modem_config.h"

namespace tv::data {
namespace {

std::string_view trimSpace(std::string_view s) {
    // CR is trimmed along with the blanks, so lines ending in CR LF compare like lines ending in
    // LF.
    constexpr std::string_view space = " \t\r";
    const auto first = s.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(space);
    return s.substr(first, last - first + 1);
}

}  // namespace

std::string settingValue(std::string_view bytes, std::string_view key) {
    // A file saved by an editor that marks UTF-8 starts with a byte order mark.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    while (!bytes.empty()) {
        const auto end = bytes.find('\n');
        const auto line = trimSpace(bytes.substr(0, end));
        // When no LF is left, the rest was the last line, and the loop ends after it.
        bytes = end == std::string_view::npos ? std::string_view{} : bytes.substr(end + 1);
        if (line.empty() || line.front() == ';' || line.front() == '#' || line.front() == '[') continue;
        const auto eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        // For example, " defaultcompanypassword = x y \r" yields "x y".
        if (equalsIgnoringCase(trimSpace(line.substr(0, eq)), key)) return std::string(trimSpace(line.substr(eq + 1)));
    }
    return {};
}

std::string defaultCompanyPassword(const std::filesystem::path& folder) {
    const auto file = findExactName(folder, kSettingsFileName);
    if (!file) return std::string(kDefaultCompanyPasswordFallback);
    const auto prefix = readFilePrefix(*file, kSettingsReadLimit);
    auto value = settingValue(prefix.bytes, kDefaultCompanyPasswordKey);
    if (value.empty()) return std::string(kDefaultCompanyPasswordFallback);
    return value;
}

}  // namespace tv::data
