#pragma once
// One running copy per program folder: a second copy would empty the first
// one's queue at its start-up. The running copy holds an flock on the folder
// itself, which no file in it can defeat and which needs no write
// permission; the kernel drops it when the copy ends, however it ends. Where
// the folder cannot be locked (some network file systems), the lock is taken
// on a file in it that is opened without following links and must be a
// regular file of this user.
#include <filesystem>
#include <memory>

namespace tv::data {

class InstanceLock {
public:
    // The lock of `folder`, or nullptr when another copy holds it. Throws a
    // Failure naming the folder or file and what to do when no lock can be
    // had at all: a copy never runs unlocked.
    static std::unique_ptr<InstanceLock> acquire(const std::filesystem::path& folder);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // The fallback lock file.
    static constexpr const char* kFileName = ".tessivar.lock";

private:
    explicit InstanceLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace tv::data
