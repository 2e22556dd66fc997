#include "platform/serial/lock_files.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <mutex>
#include <optional>
#include <set>
#include <string_view>

#include "platform/serial/port_failure.h"
#include "platform/serial/serial_port.h"

namespace fs = std::filesystem;

namespace tv::serial::detail {

namespace {

std::mutex gLockMutex;
fs::path gLockFolder = "/var/lock";
std::set<std::string> gHeldLocks;  // lock files this process holds now
std::atomic<unsigned> gTempCounter{0};

// The owner named by a lock file: nullopt when there is no file, 0 when its
// content is not a process id, -1 when it exists but cannot be read.
std::optional<long> readLockOwner(const fs::path& lock) {
    int fd = ::open(lock.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT) return std::nullopt;
        return -1;
    }
    char buf[64];
    ssize_t n = ::read(fd, buf, sizeof buf - 1);
    ::close(fd);
    if (n <= 0) return 0;
    std::string_view text(buf, static_cast<size_t>(n));
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    long pid = 0;
    size_t digits = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9' && digits < 10; ++i, ++digits)
        pid = pid * 10 + (text[i] - '0');
    while (i < text.size() && (text[i] == '\n' || text[i] == ' ')) ++i;
    if (digits == 0 || i != text.size()) return 0;
    return pid;
}

// Whether the lock's owner still runs. Our own id counts only for locks this
// process really holds: a file with our id and no holder is left from an
// earlier process that had the same id.
bool ownerAlive(long pid, const fs::path& lock) {
    if (pid < 0) return true;  // unreadable: assume someone holds it
    if (pid == 0) return false;
    if (pid == static_cast<long>(::getpid())) return gHeldLocks.count(lock.string()) > 0;
    if (::kill(static_cast<pid_t>(pid), 0) == 0) return true;
    return errno == EPERM;
}

}  // namespace

void setLockFolder(fs::path folder) {
    std::lock_guard<std::mutex> guard(gLockMutex);
    gLockFolder = std::move(folder);
}

fs::path lockFolder() {
    std::lock_guard<std::mutex> guard(gLockMutex);
    return gLockFolder;
}

fs::path lockPathIn(const fs::path& folder, const fs::path& device) {
    return folder / ("LCK.." + device.filename().string());
}

fs::path acquireLock(const fs::path& device, const std::string& name) {
    std::lock_guard<std::mutex> guard(gLockMutex);
    if (gLockFolder.empty()) return {};
    const fs::path lock = lockPathIn(gLockFolder, device);
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (std::optional<long> owner = readLockOwner(lock)) {
            if (ownerAlive(*owner, lock)) {
                if (*owner > 0) throw PortFailure(PortFault::InUseByProcess, {.port = name, .count = *owner});
                throw PortFailure(PortFault::LockUnreadable, {.port = name, .detail = lock.string()});
            }
            // Stale: its owner is gone. A lock left by another user may be
            // beyond our rights to remove; say which file and what to do.
            if (::unlink(lock.c_str()) != 0 && errno != ENOENT) {
                const int err = errno;
                throw PortFailure(PortFault::StaleLockKept, {.port = name, .detail = lock.string(), .systemError = err});
            }
        }
        // Write the whole lock under a private name, then link it into place,
        // so that nobody ever reads a half-written lock.
        const fs::path temp = gLockFolder / ("LTMP." + std::to_string(::getpid()) + "." +
                                             std::to_string(gTempCounter.fetch_add(1)));
        int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0) return {};  // folder missing or not writable
        char text[16];
        int len = std::snprintf(text, sizeof text, "%10ld\n", static_cast<long>(::getpid()));
        bool written = ::write(fd, text, static_cast<size_t>(len)) == len;
        ::close(fd);
        if (!written) {
            ::unlink(temp.c_str());
            return {};
        }
        int rc = ::link(temp.c_str(), lock.c_str());
        int err = errno;
        ::unlink(temp.c_str());
        if (rc == 0) {
            gHeldLocks.insert(lock.string());
            return lock;
        }
        if (err != EEXIST) return {};  // a folder without hard links: go on unlocked
        // Someone took it meanwhile: look at the new owner.
    }
    throw PortFailure(PortFault::Locked, {.port = name, .detail = lock.string()});
}

void releaseLock(const fs::path& lock) noexcept {
    if (lock.empty()) return;
    std::lock_guard<std::mutex> guard(gLockMutex);
    std::optional<long> owner = readLockOwner(lock);
    if (owner && *owner == static_cast<long>(::getpid())) ::unlink(lock.c_str());
    gHeldLocks.erase(lock.string());
}

}  // namespace tv::serial::detail
