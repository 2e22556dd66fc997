#include "platform/files/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace tv::files {

int openRegular(const std::filesystem::path& path, int flags, int& error) {
    // What is no regular file is refused before it is opened: opening a
    // device may do something to it (a serial line's modem lines).
    struct stat before {};
    if (::stat(path.c_str(), &before) == 0 && !S_ISREG(before.st_mode)) {
        error = kNotRegular;
        return -1;
    }
    // Put in its place meanwhile, a FIFO with no writer or a device would
    // hold the caller in open() or read() with no end: opened without
    // waiting, looked at, refused.
    const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) {
        // A FIFO opened for writing without a reader.
        error = errno == ENXIO ? kNotRegular : errno;
        return -1;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        error = S_ISREG(status.st_mode) ? errno : kNotRegular;
        ::close(fd);
        return -1;
    }
    const int plain = ::fcntl(fd, F_GETFL);
    if (plain >= 0) ::fcntl(fd, F_SETFL, plain & ~O_NONBLOCK);
    error = 0;
    return fd;
}

FileStart readStart(int fd, std::size_t limit) {
    FileStart start;
    struct stat status {};
    if (::fstat(fd, &status) == 0) start.size = static_cast<std::uint64_t>(status.st_size);
    // One byte past the limit tells whether more followed.
    start.bytes.resize(limit < start.size ? limit + 1 : static_cast<std::size_t>(start.size) + 1);
    std::size_t got = 0;
    for (;;) {
        if (got == start.bytes.size()) {
            if (got > limit) break;
            start.bytes.resize(std::min(limit + 1, got * 2 + 4096));  // the file grew since fstat
        }
        const ssize_t n = ::read(fd, start.bytes.data() + got, start.bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            start.error = errno;
            break;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    start.truncated = got > limit;
    start.bytes.resize(std::min(got, limit));
    return start;
}

FileStart readStart(const std::filesystem::path& path, std::size_t limit) {
    int error = 0;
    const int fd = openRegular(path, O_RDONLY, error);
    if (fd < 0) {
        FileStart none;
        none.error = error;
        return none;
    }
    FileStart start = readStart(fd, limit);
    ::close(fd);
    return start;
}

}  // namespace tv::files
