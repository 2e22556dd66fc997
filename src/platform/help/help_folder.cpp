#include "platform/help/help_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace tv::help {

namespace {

constexpr std::string_view kPrefix = "Tessivar-";
constexpr std::size_t kRandomLength = 6;  // mkdtemp's XXXXXX

// Tessivar- and six letters or digits: what mkdtemp makes of our template.
bool isOurName(std::string_view name) {
    if (name.size() != kPrefix.size() + kRandomLength || name.substr(0, kPrefix.size()) != kPrefix) return false;
    for (const char c : name.substr(kPrefix.size()))
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

bool sameObject(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// The names in the open folder `dir`, without . and ..
std::vector<std::string> entries(int dir) {
    std::vector<std::string> names;
    const int own = ::openat(dir, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (own < 0) return names;
    DIR* listing = ::fdopendir(own);
    if (listing == nullptr) {
        ::close(own);
        return names;
    }
    while (const dirent* entry = ::readdir(listing)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") names.emplace_back(name);
    }
    ::closedir(listing);
    return names;
}

// Removes everything inside the open folder `dir`. Works through open
// folders, not paths, and removes a symbolic link itself, never what it
// points to.
void empty(int dir) {
    for (const std::string& name : entries(dir)) {
        struct stat st{};
        if (::fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (S_ISDIR(st.st_mode)) {
            const int sub = ::openat(dir, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (sub < 0) continue;
            struct stat opened{};
            if (::fstat(sub, &opened) == 0 && sameObject(st, opened)) empty(sub);
            ::close(sub);
            ::unlinkat(dir, name.c_str(), AT_REMOVEDIR);
        } else {
            ::unlinkat(dir, name.c_str(), 0);
        }
    }
}

// Removes the folder open as `dir`, named `name` in `parent`, when that name
// still stands for it.
bool removeFolder(int parent, const char* name, int dir) {
    empty(dir);
    struct stat opened{}, named{};
    if (::fstat(dir, &opened) != 0 || ::fstatat(parent, name, &named, AT_SYMLINK_NOFOLLOW) != 0) return false;
    return sameObject(opened, named) && ::unlinkat(parent, name, AT_REMOVEDIR) == 0;
}

}  // namespace

std::filesystem::path temporaryFolder() {
    const char* tmp = std::getenv("TMPDIR");
    return tmp != nullptr && *tmp != '\0' ? std::filesystem::path(tmp) : std::filesystem::path("/tmp");
}

std::unique_ptr<HelpFolder> HelpFolder::make(const std::filesystem::path& temp) {
    // Between mkdtemp and the lock another run's start-up sweep may take the
    // new folder for a leftover; it removes it only while holding the lock,
    // so a folder we lock and find still in its place is ours to keep.
    // Absolute: the folder is removed by this path at the end.
    std::error_code error;
    const std::filesystem::path parent = std::filesystem::absolute(temp, error);
    if (error) return nullptr;
    for (int attempt = 0; attempt < 8; ++attempt) {
        std::string name = (parent / (std::string(kPrefix) + "XXXXXX")).string();
        if (::mkdtemp(name.data()) == nullptr) return nullptr;
        const int fd = ::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) continue;
        // A file system without locks: the folder is used unheld, and no
        // sweep removes it either (it cannot take the lock to tell).
        const bool busy = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        struct stat held{}, named{};
        if (!busy && ::fstat(fd, &held) == 0 && held.st_nlink > 0 && ::lstat(name.c_str(), &named) == 0 &&
            sameObject(held, named))
            return std::unique_ptr<HelpFolder>(new HelpFolder(name, fd));
        ::close(fd);
    }
    return nullptr;
}

HelpFolder::~HelpFolder() {
    const std::string name = path_.filename().string();
    const int parent = ::open(path_.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parent >= 0) {
        removeFolder(parent, name.c_str(), fd_);
        ::close(parent);
    }
    ::close(fd_);  // and with it the lock
}

void HelpFolder::clear() { empty(fd_); }

int removeLeftoverHelpFolders(const std::filesystem::path& temp) {
    const int parent = ::open(temp.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parent < 0) return 0;
    const uid_t me = ::geteuid();
    int removed = 0;
    for (const std::string& name : entries(parent)) {
        if (!isOurName(name)) continue;
        // O_NOFOLLOW: a link by our name is left alone, as is a file.
        const int dir = ::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (dir < 0) continue;
        struct stat st{};
        // Held: a live run uses it. Once we hold it, no run can take it up.
        if (::fstat(dir, &st) == 0 && st.st_uid == me && st.st_nlink > 0 && ::flock(dir, LOCK_EX | LOCK_NB) == 0 &&
            removeFolder(parent, name.c_str(), dir))
            ++removed;
        ::close(dir);
    }
    ::close(parent);
    return removed;
}

LeftoverSweep::LeftoverSweep(std::filesystem::path temp) {
    try {
        thread_ = std::thread([temp = std::move(temp)] {
            try {
                removeLeftoverHelpFolders(temp);
            } catch (const std::exception&) {
            }
        });
    } catch (const std::exception&) {
        // No thread to be had: nothing is swept this time.
    }
}

LeftoverSweep::~LeftoverSweep() {
    if (thread_.joinable()) thread_.join();
}

}  // namespace tv::help
