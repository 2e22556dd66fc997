#pragma once
// queuesent.dat: the Queue rows whose pages went out while their rows could
// not be removed (another program held the database). The next start
// removes such a row without naming its page as unsent. One line a row: the
// row's key, its unit number and its message, separated by tabs, with
// backslash, tab, CR and LF written as \\, \t, \r and \n.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tv::data {

inline constexpr const char* kSentMarksFile = "queuesent.dat";

struct SentMark {
    std::int64_t row = 0;
    std::string unit;
    std::string message;
    friend bool operator==(const SentMark&, const SentMark&) = default;
};

// The marks kept in `folder`; none when the file is missing. A line that is
// not a mark (a damaged file) is skipped. Throws tv::Failure naming the file
// when it cannot be read.
std::vector<SentMark> readSentMarks(const std::filesystem::path& folder);

// Replaces the file by exactly these marks, whole or not at all; with none
// the file is removed. Throws tv::Failure naming the file.
void writeSentMarks(const std::filesystem::path& folder, const std::vector<SentMark>& marks);

}  // namespace tv::data
