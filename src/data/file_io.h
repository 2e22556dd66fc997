#pragma once
// The few file operations the data files need, each complete within one call
// (open, work, close) and each reporting trouble as a tv::Failure whose
// description names the file and the cause.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "data/failures.h"

namespace tv::data {

// Raises the failure for a system error `err` met while doing `action` on
// `file` (named by its last part); kNotRegularFile for a file that is no
// regular file.
inline constexpr int kNotRegularFile = 0;
[[noreturn]] void throwFileFailure(FileAction action, const std::filesystem::path& file, int err);

// The failure number for a system error met on a file.
int fileFailureNumber(int err);

bool equalsIgnoringCase(std::string_view a, std::string_view b);

// Entries of `folder` that are not folders; empty when it cannot be listed.
std::vector<std::filesystem::path> nonFolderEntries(const std::filesystem::path& folder);

// Entries of `folder` named `name` in any letter case: the exact spelling
// first, then the others in name order.
std::vector<std::filesystem::path> caseVariants(const std::filesystem::path& folder,
                                                std::string_view name);

// The first `limit` bytes of a file; `truncated` tells that more followed.
// The limit keeps a runaway file from being pulled into memory whole.
struct FilePrefix {
    std::string bytes;
    bool truncated = false;
};
FilePrefix readFilePrefix(const std::filesystem::path& file, std::size_t limit);

// The end of a text file that may be too large to read whole, such as a page
// log that has grown for years: its newest lines are at the end.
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

// What a replaced file's permissions become: the old file's, or those with
// reading and writing by its (new) owner added, for a file that this user
// must be able to write again afterwards.
enum class ReplacedMode { Kept, WritableByOwner };

// Replaces `target` by a file holding exactly `bytes`: written to a temporary
// file in the same folder, flushed to disk and renamed over the target, so a
// failure or a crash leaves either the old file or the new one, never a torn
// one. The temporary file is removed on failure. A symbolic link is followed
// to its final target, which is replaced; the link stays.
void replaceFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                           ReplacedMode mode = ReplacedMode::Kept);

// Appends `bytes`, whole lines, to `file` (created when missing), so that they
// begin on a line of their own: when the file's last line is unfinished, a
// CR LF goes first. Whole or absent, and the failure says which: a write that
// fails leaves the file as it was, cut back to its length before the write,
// and throws; when even the cut fails, the failure (PartlyAppended) says the
// file ends with an unfinished line. A close that fails after every byte was
// taken is no failure when the file then holds the lines whole.
void appendLines(const std::filesystem::path& file, std::string_view bytes);

}  // namespace tv::data
