#pragma once
// Reading what ought to be a regular file, without ever waiting on anything
// else put at its path: a FIFO or a device is opened without waiting and
// then refused, a folder too, and a read cut by a signal goes on. The data
// files, the music and the help library are read this way.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace tv::files {

// The error of a path that holds no regular file, a folder included (errno
// values are above 0).
inline constexpr int kNotRegular = -1;

// Opens `path` with `flags` (O_RDONLY, O_RDWR | O_APPEND | O_CREAT ...; new
// files get mode 0666 less the umask), closed on exec; what is there and is
// no regular file is refused without being opened. The descriptor blocks
// again once the file is known to be regular. -1 with `error` set when it
// cannot be opened or is no regular file.
int openRegular(const std::filesystem::path& path, int flags, int& error);

// At most `limit` bytes from the start of an open file.
struct FileStart {
    std::string bytes;
    // The file held more than `limit` bytes.
    bool truncated = false;
    // Its size when it was read (fstat), for a caller that refuses by size.
    std::uint64_t size = 0;
    // 0, or the errno that stopped the read (the bytes read before stay).
    int error = 0;
};
FileStart readStart(int fd, std::size_t limit);

// The same, of the file at `path`, opened as openRegular does.
FileStart readStart(const std::filesystem::path& path, std::size_t limit);

}  // namespace tv::files
