#include "data/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "data/file_io.h"
#include "platform/failure.h"

namespace tv::data {

namespace {

enum class Outcome { Locked, HeldByOther, Unavailable };

struct Attempt {
    Outcome outcome;
    int fd = -1;
    std::string reason;  // when Unavailable
};

Attempt lockDescriptor(int fd) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return {Outcome::Locked, fd, {}};
    const int err = errno;
    ::close(fd);
    if (err == EWOULDBLOCK) return {Outcome::HeldByOther, -1, {}};
    return {Outcome::Unavailable, -1, std::strerror(err)};
}

Attempt lockFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return {Outcome::Unavailable, -1, std::strerror(errno)};
    return lockDescriptor(fd);
}

// The file must be ours and plain: a folder, a link or another user's file
// in its place would otherwise let two copies run.
Attempt lockFile(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd < 0) {
        if (errno == ELOOP) return {Outcome::Unavailable, -1, "it is a symbolic link"};
        if (errno == EISDIR) return {Outcome::Unavailable, -1, "it is a folder"};
        return {Outcome::Unavailable, -1, std::strerror(errno)};
    }
    struct stat st {};
    std::string wrong;
    if (::fstat(fd, &st) != 0)
        wrong = std::strerror(errno);
    else if (!S_ISREG(st.st_mode))
        wrong = "it is not a regular file";
    else if (st.st_uid != ::geteuid())
        wrong = "it belongs to another user";
    if (!wrong.empty()) {
        ::close(fd);
        return {Outcome::Unavailable, -1, wrong};
    }
    return lockDescriptor(fd);
}

}  // namespace

std::unique_ptr<InstanceLock> InstanceLock::acquire(const std::filesystem::path& folder) {
    const Attempt onFolder = lockFolder(folder);
    if (onFolder.outcome == Outcome::Locked) return std::unique_ptr<InstanceLock>(new InstanceLock(onFolder.fd));
    if (onFolder.outcome == Outcome::HeldByOther) return nullptr;

    const auto file = folder / kFileName;
    const Attempt onFile = lockFile(file);
    if (onFile.outcome == Outcome::Locked) return std::unique_ptr<InstanceLock>(new InstanceLock(onFile.fd));
    if (onFile.outcome == Outcome::HeldByOther) return nullptr;
    throw Failure(kFailureFileAccess,
                  "Tessivar cannot make sure that it is the only copy running from " + folder.string() +
                      ": neither the folder (" + onFolder.reason + ") nor the file " + file.string() + " (" +
                      onFile.reason + ") can be locked. Remove " + file.string() +
                      " or give it to your user, and make sure you may read the folder; then start Tessivar again.");
}

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace tv::data
