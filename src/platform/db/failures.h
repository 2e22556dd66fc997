#pragma once
// The failure numbers the database service reports, with their descriptions.
// The numbers are fixed: the windows act on them and an operator may know
// them, so they never change. Every failure is a DatabaseFailure, which also
// says which failure it is and the name it gives, so that a window can say it
// in its own language.
#include <string>
#include <string_view>

#include "platform/failure.h"

namespace tv::db {

enum FailureNumber : int {
    kNotValidName = 3125,
    kTableExists = 3010,
    kNoCurrentRecord = 3021,
    kDuplicateKey = 3022,
    kPathNotFound = 3044,
    kCannotOpenFile = 3051,
    kNoUpdateInProgress = 3020,
    kNoTransaction = 3034,
    kNullKey = 3058,
    kTableNotFound = 3078,
    kNotValidBookmark = 3159,
    kFieldTooSmall = 3163,
    kRecordDeleted = 3167,
    kRelatedRecords = 3200,
    kNotSupported = 3251,
    kFieldNotFound = 3265,
    kUnrecognizedFormat = 3343,
    kObjectClosed = 3420,
};

enum class DatabaseFault {
    TableNotFound,            // name: the table
    TableExists,              // name: the table
    NotValidName,             // name
    RelatedRecords,           // name: the table whose rows refer to the record
    NoCurrentRecord,
    DuplicateKey,
    NullKey,
    FieldTooSmall,
    RecordDeleted,
    FieldNotFound,
    NoUpdateInProgress,
    NoTransaction,
    TransactionWhileReading,
    NotValidBookmark,
    NotSupported,
    ObjectClosed,
    UnrecognizedFormat,       // name: the file, or empty
    CannotOpenFile,           // name: the file
    NotRegularFile,           // name: the file
    PathNotFound,             // name: the folder
    Engine,                   // name: the engine's own words; the number is its code
};

class DatabaseFailure : public Failure {
public:
    explicit DatabaseFailure(DatabaseFault fault, std::string name = {});
    // A failure the engine words itself, under its own code.
    static DatabaseFailure engine(int code, std::string words);

    DatabaseFault fault() const noexcept { return fault_; }
    const std::string& name() const noexcept { return name_; }

private:
    DatabaseFailure(int number, DatabaseFault fault, std::string name);
    DatabaseFault fault_;
    std::string name_;
};

DatabaseFailure tableNotFound(std::string_view table);
DatabaseFailure tableAlreadyExists(std::string_view table);
DatabaseFailure notValidName(std::string_view name);
DatabaseFailure relatedRecords(std::string_view foreignTable);
DatabaseFailure noCurrentRecord();
DatabaseFailure duplicateKey();
DatabaseFailure nullKey();
DatabaseFailure fieldTooSmall();
DatabaseFailure recordDeleted();
DatabaseFailure fieldNotFound();
DatabaseFailure noUpdateInProgress();
DatabaseFailure noTransaction();
DatabaseFailure notValidBookmark();
DatabaseFailure notSupported();
DatabaseFailure objectClosed();

}  // namespace tv::db
