#include "data/file_io.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <system_error>

#include "platform/files/regular_file.h"

namespace tv::data {

int fileFailureNumber(int err) {
    switch (err) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return kFailureDiskFull;
        case EACCES:
        case EPERM:
        case EROFS:
            return kFailurePermissionDenied;
        default:
            return kFailureFileAccess;
    }
}

namespace {

// Closes a descriptor once, whatever path leaves the scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }
    // Closes now and returns the errno of a failed close, else 0.
    int close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0 ? 0 : errno;
    }

private:
    int fd_;
};

// Writes all of `bytes`, going on after a short write or an interruption;
// returns 0 or the errno that stopped it.
int writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

bool isUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::filesystem::path temporaryNameFor(const std::filesystem::path& target) {
    static std::atomic<unsigned> counter{0};
    const std::string name = "." + target.filename().string() + ".tmp." +
                             std::to_string(::getpid()) + "." + std::to_string(counter++);
    return target.parent_path() / name;
}

// Opens `file` without waiting on it and accepts only a regular file: a FIFO
// would hold the window thread in open() or read() with no end, and a device
// or folder is no data file.
int openRegular(const std::filesystem::path& file, int flags, FileAction action) {
    int error = 0;
    const int fd = files::openRegular(file, flags, error);
    if (fd < 0) throwFileFailure(action, file, error == files::kNotRegular ? kNotRegularFile : error);
    return fd;
}

// Removes temporary files that an interrupted replacement of `target` left:
// their writer (named in the file name) has ended.
void removeLeftTemporaries(const std::filesystem::path& target) {
    const std::string prefix = "." + target.filename().string() + ".tmp.";
    const auto folder = target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path();
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.rfind(prefix, 0) != 0) continue;
        const std::string rest = name.substr(prefix.size());
        const auto dot = rest.find('.');
        if (dot == 0 || dot == std::string::npos ||
            rest.find_first_not_of("0123456789") != dot || rest.find_first_not_of("0123456789", dot + 1) != std::string::npos)
            continue;
        const long pid = std::stol(rest.substr(0, dot));
        const bool running = pid == static_cast<long>(::getpid()) ||
                             (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
        if (!running) ::unlink(it->path().c_str());
    }
}

// The file a path ends at once every symbolic link in its last part has been
// followed (the path itself when it is no link, or names nothing).
std::filesystem::path linkTarget(const std::filesystem::path& file) {
    // As many links as the kernel follows in one path.
    constexpr int kMaxLinks = 40;
    std::filesystem::path at = file;
    for (int i = 0; i < kMaxLinks; ++i) {
        struct stat st {};
        if (::lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return at;
        std::error_code ec;
        const auto next = std::filesystem::read_symlink(at, ec);
        if (ec) throwFileFailure(FileAction::Follow, file, ec.value());
        at = next.is_absolute() ? next : at.parent_path() / next;
    }
    throwFileFailure(FileAction::Follow, file, ELOOP);
}

}  // namespace

void throwFileFailure(FileAction action, const std::filesystem::path& file, int err) {
    throw DataFailure(DataFault::File, {.file = file.filename().string(), .action = action, .systemError = err});
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](char x, char y) { return lowerAscii(x) == lowerAscii(y); });
}

std::vector<std::filesystem::path> nonFolderEntries(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> entries;
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    if (ec) return entries;
    for (const std::filesystem::directory_iterator end; it != end; it.increment(ec)) {
        if (ec) break;
        std::error_code typeEc;
        if (it->is_directory(typeEc)) continue;
        entries.push_back(it->path());
    }
    return entries;
}

std::vector<std::filesystem::path> caseVariants(const std::filesystem::path& folder,
                                                std::string_view name) {
    std::vector<std::filesystem::path> found;
    for (auto& entry : nonFolderEntries(folder)) {
        if (equalsIgnoringCase(entry.filename().string(), name)) found.push_back(std::move(entry));
    }
    std::sort(found.begin(), found.end(), [name](const auto& a, const auto& b) {
        const bool aExact = a.filename() == name;
        const bool bExact = b.filename() == name;
        if (aExact != bExact) return aExact;
        return a.filename() < b.filename();
    });
    return found;
}

FilePrefix readFilePrefix(const std::filesystem::path& file, std::size_t limit) {
    Descriptor fd(openRegular(file, O_RDONLY, FileAction::Read));
    files::FileStart start = files::readStart(fd.get(), limit);
    if (start.error != 0) throwFileFailure(FileAction::Read, file, start.error);
    return {std::move(start.bytes), start.truncated};
}

FileTail readFileTail(const std::filesystem::path& file, std::size_t limit) {
    const Descriptor fd(openRegular(file, O_RDONLY, FileAction::Read));
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) throwFileFailure(FileAction::Read, file, errno);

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
            throwFileFailure(FileAction::Read, file, errno);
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

void replaceFileAtomically(const std::filesystem::path& link, std::string_view bytes, ReplacedMode mode) {
    // A link stays a link: its target gets the new content, so whatever the
    // link was made for keeps seeing the file.
    const auto target = linkTarget(link);
    removeLeftTemporaries(target);
    const auto temporary = temporaryNameFor(target);

    Descriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (fd.get() < 0) throwFileFailure(FileAction::Write, link, errno);

    auto fail = [&](int err) {
        if (fd.get() >= 0) fd.close();
        ::unlink(temporary.c_str());
        throwFileFailure(FileAction::Write, link, err);
    };

    struct stat old {};
    if (::stat(target.c_str(), &old) == 0) {
        mode_t bits = old.st_mode & 07777;
        if (mode == ReplacedMode::WritableByOwner) bits |= S_IRUSR | S_IWUSR;
        if (::fchmod(fd.get(), bits) != 0) fail(errno);
    }
    if (const int err = writeAll(fd.get(), bytes)) fail(err);
    if (::fsync(fd.get()) != 0) fail(errno);
    if (const int err = fd.close()) fail(err);
    if (::rename(temporary.c_str(), target.c_str()) != 0) fail(errno);

    // The rename itself reaches the disk with the folder's next flush; ask
    // for it now. Some file systems refuse this, and the file is in place.
    const auto folder = target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path();
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
}

namespace {

// Cuts the file back to `length`; 0, or the errno that kept it from it.
int cutBack(int fd, off_t length) {
    while (::ftruncate(fd, length) != 0) {
        if (errno != EINTR) return errno;
    }
    return 0;
}

[[noreturn]] void throwPartlyAppended(const std::filesystem::path& file, int err, int cutErr) {
    throw DataFailure(DataFault::PartlyAppended,
                      {.file = file.filename().string(), .action = FileAction::Append, .systemError = err,
                       .cutError = cutErr});
}

// `into.size()` bytes at `offset`; false when the file holds fewer or
// cannot be read.
bool readAt(int fd, std::string& into, off_t offset) {
    std::size_t got = 0;
    while (got < into.size()) {
        const ssize_t n = ::pread(fd, into.data() + got, into.size() - got, offset + static_cast<off_t>(got));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        got += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

void appendLines(const std::filesystem::path& file, std::string_view bytes) {
    // Read too, to see how the file ends; a file this user may only write
    // to is appended to without that look.
    bool readable = true;
    int opened = -1;
    try {
        opened = openRegular(file, O_RDWR | O_APPEND | O_CREAT, FileAction::Append);
    } catch (const Failure&) {
        readable = false;
        opened = openRegular(file, O_WRONLY | O_APPEND | O_CREAT, FileAction::Append);
    }
    Descriptor fd(opened);
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) throwFileFailure(FileAction::Append, file, errno);
    const off_t before = st.st_size;

    // A last line left unfinished (a write cut short by a full disk before
    // this rule, another program) is ended first, so these lines stand on
    // their own.
    std::string lines;
    char last = '\n';
    if (readable && before > 0 && ::pread(fd.get(), &last, 1, before - 1) == 1 && last != '\n') lines = "\r\n";
    lines += bytes;

    if (const int err = writeAll(fd.get(), lines)) {
        // Whole or absent: what part of the lines reached the file goes.
        if (const int cut = cutBack(fd.get(), before)) throwPartlyAppended(file, err, cut);
        throwFileFailure(FileAction::Append, file, err);
    }
    if (const int err = fd.close()) {
        // Every byte was taken, but the close failed (a network file system
        // that could not store them): what the file holds now decides.
        int error = 0;
        const Descriptor again(files::openRegular(file, O_RDWR, error));
        if (again.get() < 0) throwFileFailure(FileAction::Append, file, err);
        std::string found(lines.size(), '\0');
        if (readAt(again.get(), found, before) && found == lines) return;
        if (const int cut = cutBack(again.get(), before)) throwPartlyAppended(file, err, cut);
        throwFileFailure(FileAction::Append, file, err);
    }
}

}  // namespace tv::data
