#pragma once
// The program's folder: every file the program keeps (the database, the
// settings, the language word, the page log) lies beside the executable.
#include <filesystem>
#include <optional>
#include <string_view>

namespace tv::data {

// The folder of the running executable, unless a test has set another one.
std::filesystem::path programFolder();

// Points every later lookup at another folder (tests, or a packaged layout).
// An empty path returns to the executable's folder.
void setProgramFolder(const std::filesystem::path& folder);

// The entry of `folder` whose stored name is exactly `name` (letter case
// included), as the folder listing gives it. Folders are not files and never
// match; a missing or unreadable folder holds nothing.
std::optional<std::filesystem::path> findExactName(const std::filesystem::path& folder,
                                                   std::string_view name);

// The entry of `folder` whose name equals `name` in any letter case. When
// several variants lie side by side (possible here, unlike on the system the
// files come from), the exact spelling wins, else the first in name order, so
// readers and writers always agree on one file.
std::optional<std::filesystem::path> findAnyCase(const std::filesystem::path& folder,
                                                 std::string_view name);

}  // namespace tv::data
