#pragma once
// For the help tests: a folder of the test's own as the temporary folder
// (TMPDIR) while the test runs, so the help folders made, kept and removed
// there are the test's alone.
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace tv::test {

struct OwnTemporaryFolder {
    OwnTemporaryFolder() {
        if (const char* tmp = std::getenv("TMPDIR")) old = tmp;
        ::setenv("TMPDIR", dir.path().c_str(), 1);
    }
    ~OwnTemporaryFolder() {
        if (old)
            ::setenv("TMPDIR", old->c_str(), 1);
        else
            ::unsetenv("TMPDIR");
    }
    OwnTemporaryFolder(const OwnTemporaryFolder&) = delete;
    OwnTemporaryFolder& operator=(const OwnTemporaryFolder&) = delete;

    // The help folders in it, by name.
    std::vector<std::filesystem::path> helpFolders() const {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            if (entry.path().filename().string().starts_with("Tessivar-")) found.push_back(entry.path());
        return found;
    }

    TempDir dir;
    std::optional<std::string> old;
};

}  // namespace tv::test
