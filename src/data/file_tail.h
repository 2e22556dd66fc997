#pragma once
// The end of a text file that may be too large to read whole, such as a page
// log that has grown for years: its newest lines are at the end.
#include <cstddef>
#include <filesystem>
#include <string>

namespace tv::data {

struct FileTail {
    std::string bytes;
    // The file held more before `bytes`.
    bool truncated = false;
};

// The file as it stands when opened, when it has at most `limit` bytes.
// Otherwise at most its last `limit` bytes, beginning with the first line
// that starts within them (after an LF, which ends a CR LF line too); when
// the last line alone is longer, its end from the first whole UTF-8
// character.
// Only a regular file is read: a FIFO or a device is refused without waiting
// on it. Throws tv::Failure naming the file and the cause.
FileTail readFileTail(const std::filesystem::path& file, std::size_t limit);

}  // namespace tv::data
