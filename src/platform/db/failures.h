#pragma once
// The failure numbers the database service reports, with their descriptions.
// The numbers are fixed: the windows act on them and an operator may know
// them, so they never change.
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

Failure tableNotFound(std::string_view table);
Failure tableAlreadyExists(std::string_view table);
Failure notValidName(std::string_view name);
Failure relatedRecords(std::string_view foreignTable);
Failure noCurrentRecord();
Failure duplicateKey();
Failure nullKey();
Failure fieldTooSmall();
Failure recordDeleted();
Failure fieldNotFound();
Failure noUpdateInProgress();
Failure noTransaction();
Failure notValidBookmark();
Failure notSupported();
Failure objectClosed();

}  // namespace tv::db
