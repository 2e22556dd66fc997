/*
 * Resolves the program's folder and finds files in it by name. The override is read on every call,
 * so setProgramFolder takes effect at once. The executable's folder is worked out only on the
 * first call made without an override, and then kept.
 */
#include "data/program_folder.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "data/file_io.h"

namespace tv::data {

namespace {

std::filesystem::path& overrideFolder() {
    static std::filesystem::path folder;
    return folder;
}

std::filesystem::path executableFolder() {
    std::error_code ec;
    // The /proc/self/exe link names the running binary; when it cannot be read, the current
    // working directory stands in.
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return std::filesystem::current_path(ec);
    return exe.parent_path();
}

}  // namespace

std::filesystem::path programFolder() {
    if (!overrideFolder().empty()) return overrideFolder();
    static const std::filesystem::path folder = executableFolder();
    return folder;
}

void setProgramFolder(const std::filesystem::path& folder) { overrideFolder() = folder; }

std::optional<std::filesystem::path> findExactName(const std::filesystem::path& folder,
                                                   std::string_view name) {
    for (const auto& entry : nonFolderEntries(folder)) {
        if (entry.filename().string() == name) return entry;
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> findAnyCase(const std::filesystem::path& folder,
                                                 std::string_view name) {
    const auto variants = caseVariants(folder, name);
    if (variants.empty()) return std::nullopt;
    return variants.front();
}

}  // namespace tv::data
