#include "data/file_tail.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "data/file_io.h"
#include "platform/failure.h"

namespace tv::data {

namespace {

// Closes the descriptor whatever path leaves the scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// Opened without waiting, and only when it is a regular file: a FIFO would
// hold the window thread in open() or read() with no end.
int openRegularForReading(const std::filesystem::path& file, const std::string& action, struct stat& st) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENXIO) throw Failure(kFailureFileAccess, action + ": it is not a regular file");
        throwIoFailure(action, errno);
    }
    if (::fstat(fd, &st) != 0) {
        const int err = errno;
        ::close(fd);
        throwIoFailure(action, err);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        throw Failure(kFailureFileAccess, action + ": it is not a regular file");
    }
    return fd;
}

bool isUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

FileTail readFileTail(const std::filesystem::path& file, std::size_t limit) {
    const std::string action = "Cannot read " + file.filename().string();
    struct stat st {};
    const Descriptor fd(openRegularForReading(file, action, st));

    // The bytes the file held when it was opened: lines appended meanwhile
    // are not taken, and nothing more than the limit is ever in memory.
    const auto size = static_cast<std::size_t>(st.st_size);
    FileTail tail;
    tail.truncated = size > limit;
    // One byte before the tail as well, to tell whether the tail begins a line.
    const std::size_t from = tail.truncated ? size - limit - 1 : 0;
    tail.bytes.resize(size - from);
    std::size_t got = 0;
    while (got < tail.bytes.size()) {
        const ssize_t n = ::pread(fd.get(), tail.bytes.data() + got, tail.bytes.size() - got,
                                  static_cast<off_t>(from + got));
        if (n < 0) {
            if (errno == EINTR) continue;
            throwIoFailure(action, errno);
        }
        if (n == 0) break;  // cut short meanwhile
        got += static_cast<std::size_t>(n);
    }
    tail.bytes.resize(got);
    if (!tail.truncated || tail.bytes.empty()) return tail;

    const std::size_t lineEnd = tail.bytes.find('\n');
    std::size_t start = 0;
    if (lineEnd != std::string::npos && lineEnd + 1 < tail.bytes.size()) {
        start = lineEnd + 1;
    } else {
        // The last line alone is longer than the limit: its end, from a
        // whole character.
        start = 1;
        while (start < tail.bytes.size() && start < 4 && isUtf8Continuation(tail.bytes[start])) ++start;
    }
    tail.bytes.erase(0, start);
    return tail;
}

}  // namespace tv::data
