/*
 * Takes the one-copy lock for the program folder in up to two tries, each ending with its
 * descriptor either owned by the returned lock or closed. acquire first tries an flock on the
 * folder. Only when that try is Unavailable does it try the fallback file in the folder. Another
 * copy holding either lock returns nullptr at once. When both tries are Unavailable, both reasons
 * go into the thrown DataFailure.
 */
#include "data/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "data/failures.h"

namespace tv::data {

namespace {

enum class Outcome { Locked, HeldByOther, Unavailable };

// The result of one try: fd is open only when outcome is Locked, and reason is filled only when it
// is Unavailable.
struct Attempt {
    Outcome outcome;
    int fd = -1;
    LockReason reason{};  // when Unavailable
};

Attempt unavailable(LockReason::Kind kind, int err = 0) { return {Outcome::Unavailable, -1, {kind, err}}; }

Attempt lockDescriptor(int fd) {
    // LOCK_NB makes a lock held elsewhere fail at once with EWOULDBLOCK rather than block
    // start-up.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return {Outcome::Locked, fd, {}};
    const int err = errno;
    ::close(fd);
    if (err == EWOULDBLOCK) return {Outcome::HeldByOther, -1, {}};
    return unavailable(LockReason::Kind::System, err);
}

Attempt lockFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return unavailable(LockReason::Kind::System, errno);
    return lockDescriptor(fd);
}

// The file must be ours and plain: a folder, a link or another user's file
// in its place would otherwise let two copies run.
Attempt lockFile(const std::filesystem::path& file) {
    // O_NOFOLLOW turns a link in the file's place into ELOOP, and O_NONBLOCK keeps a FIFO there
    // from stalling open(); 0600 applies only when the file is created.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd < 0) {
        if (errno == ELOOP) return unavailable(LockReason::Kind::SymbolicLink);
        if (errno == EISDIR) return unavailable(LockReason::Kind::Folder);
        return unavailable(LockReason::Kind::System, errno);
    }
    struct stat st {};
    std::optional<Attempt> wrong;
    if (::fstat(fd, &st) != 0)
        wrong = unavailable(LockReason::Kind::System, errno);
    else if (!S_ISREG(st.st_mode))
        wrong = unavailable(LockReason::Kind::NotRegularFile);
    else if (st.st_uid != ::geteuid())
        wrong = unavailable(LockReason::Kind::OtherUsersFile);
    if (wrong) {
        ::close(fd);
        return *wrong;
    }
    return lockDescriptor(fd);
}

}  // namespace

std::unique_ptr<InstanceLock> InstanceLock::acquire(const std::filesystem::path& folder) {
    const Attempt onFolder = lockFolder(folder);
    if (onFolder.outcome == Outcome::Locked) return std::unique_ptr<InstanceLock>(new InstanceLock(onFolder.fd));
    // Another copy is running, so the fallback file is not tried.
    if (onFolder.outcome == Outcome::HeldByOther) return nullptr;

    const auto file = folder / kFileName;
    const Attempt onFile = lockFile(file);
    if (onFile.outcome == Outcome::Locked) return std::unique_ptr<InstanceLock>(new InstanceLock(onFile.fd));
    if (onFile.outcome == Outcome::HeldByOther) return nullptr;
    throw DataFailure(DataFault::FolderNotLockable, {.file = file.string(),
                                                     .folder = folder.string(),
                                                     .folderReason = onFolder.reason,
                                                     .fileReason = onFile.reason});
}

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace tv::data
