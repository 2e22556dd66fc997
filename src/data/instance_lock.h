#pragma once
// One running copy per program folder: a second copy would empty the first
// one's queue at its start-up. The running copy holds an flock on a file in
// the folder; the kernel drops it when the copy ends, however it ends.
#include <filesystem>
#include <memory>

namespace tv::data {

class InstanceLock {
public:
    // The lock of `folder`, or nullptr when another copy holds it. A folder
    // where the lock file cannot be made (read-only) gives a lock that holds
    // nothing: such a copy cannot write its files either.
    static std::unique_ptr<InstanceLock> acquire(const std::filesystem::path& folder);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    static constexpr const char* kFileName = ".tessivar.lock";

private:
    explicit InstanceLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace tv::data
