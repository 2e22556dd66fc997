#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace tv::test {

// A fresh folder under the system's temporary folder, removed with its
// contents when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    // Writes a file whole (bytes exactly as given) and reads one back.
    void write(const std::string& name, const std::string& bytes) const;
    std::string read(const std::string& name) const;

private:
    std::filesystem::path path_;
};

// Qt keeps its runtime files in XDG_RUNTIME_DIR and, without one, makes
// runtime-<user> in the temporary folder and leaves it there. While this
// lives, a program that has none has a folder of its own, removed after.
// Header only: the Qt test programs do not all link the test helpers.
class OwnRuntimeFolder {
public:
    OwnRuntimeFolder() {
        if (std::getenv("XDG_RUNTIME_DIR") != nullptr) return;
        std::string templ = (std::filesystem::temp_directory_path() / "tessivar-runtime-XXXXXX").string();
        if (::mkdtemp(templ.data()) == nullptr) return;
        path_ = templ;
        ::setenv("XDG_RUNTIME_DIR", templ.c_str(), 1);
    }
    ~OwnRuntimeFolder() {
        if (path_.empty()) return;
        ::unsetenv("XDG_RUNTIME_DIR");
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    OwnRuntimeFolder(const OwnRuntimeFolder&) = delete;
    OwnRuntimeFolder& operator=(const OwnRuntimeFolder&) = delete;

private:
    std::filesystem::path path_;
};

}  // namespace tv::test
