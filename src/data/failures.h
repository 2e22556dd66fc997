#pragma once
// The failures the data layer raises: their numbers, in the numbering the
// windows know, and DataFailure, which also says which failure it is and what
// it names, so that a box can say it in the interface language
// (failure_text.h).
#include <cstddef>
#include <string>

#include "platform/failure.h"

namespace tv::data {

// Files (file_io).
inline constexpr int kFailureFileTooLarge = 7;
inline constexpr int kFailureDiskFull = 61;
inline constexpr int kFailureInputPastEnd = 62;
inline constexpr int kFailurePermissionDenied = 70;
inline constexpr int kFailureFileAccess = 75;
// A field that holds no value read as a text.
inline constexpr int kFailureInvalidUseOfNull = 94;
// The shared connection is not open.
inline constexpr int kFailureDatabaseNotOpen = 3049;

enum class DataFault {
    File,               // action, file; systemError, or 0: it is not a regular file
    FileTooLarge,       // file: a settings file beyond the read limit
    InputPastEnd,       // file; count: the fields it held
    DatabaseNotOpen,    // file: the database's
    InvalidUseOfNull,   // a field without a value, read as a text
    FolderNotLockable,  // folder, file (the lock file), and why neither locks
    PartlyAppended,     // file; systemError: why the lines could not be appended,
                        // cutError: why what was written of them could not go again
};

enum class FileAction { Read, Write, Append, Follow, Delete, Clear };

// Why a lock could not be had.
struct LockReason {
    enum class Kind { System, SymbolicLink, Folder, NotRegularFile, OtherUsersFile };
    Kind kind = Kind::System;
    int systemError = 0;
};

// The values a failure names; those its fault does not use stay empty.
struct DataFacts {
    std::string file{};  // a file's name (a path where the folder matters)
    FileAction action = FileAction::Read;
    int systemError = 0;
    int cutError = 0;
    std::size_t count = 0;
    std::string folder{};
    LockReason folderReason{};
    LockReason fileReason{};
};

class DataFailure : public Failure {
public:
    DataFailure(DataFault fault, DataFacts facts);

    DataFault fault() const noexcept { return fault_; }
    const DataFacts& facts() const noexcept { return facts_; }

private:
    DataFault fault_;
    DataFacts facts_;
};

}  // namespace tv::data
