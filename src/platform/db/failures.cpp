#include "platform/db/failures.h"

namespace tv::db {

Failure tableNotFound(std::string_view table) {
    return Failure(kTableNotFound, "The database cannot find the table '" + std::string(table) +
                                       "'. Make sure it exists and that its name is spelled correctly.");
}

Failure tableAlreadyExists(std::string_view table) {
    return Failure(kTableExists, "Table '" + std::string(table) + "' already exists.");
}

Failure notValidName(std::string_view name) {
    return Failure(kNotValidName, "'" + std::string(name) +
                                      "' is not a valid name. Make sure that it does not include invalid "
                                      "characters or punctuation and that it is not too long.");
}

Failure relatedRecords(std::string_view foreignTable) {
    return Failure(kRelatedRecords, "The record cannot be deleted or changed because table '" +
                                        std::string(foreignTable) + "' includes related records.");
}

Failure noCurrentRecord() { return Failure(kNoCurrentRecord, "No current record."); }

Failure duplicateKey() {
    return Failure(kDuplicateKey,
                   "The changes you requested to the table were not successful because they would create "
                   "duplicate values in the index, primary key, or relationship. Change the data in the field "
                   "or fields that contain duplicate data, remove the index, or redefine the index to permit "
                   "duplicate entries and try again.");
}

Failure nullKey() { return Failure(kNullKey, "Index or primary key cannot contain a Null value."); }

Failure fieldTooSmall() {
    return Failure(kFieldTooSmall, "The field is too small to accept the amount of data you attempted to add.");
}

Failure recordDeleted() { return Failure(kRecordDeleted, "Record is deleted."); }

Failure fieldNotFound() { return Failure(kFieldNotFound, "Item not found in this collection."); }

Failure noUpdateInProgress() {
    return Failure(kNoUpdateInProgress, "Update or CancelUpdate without AddNew or Edit.");
}

Failure noTransaction() {
    return Failure(kNoTransaction,
                   "You tried to commit or rollback a transaction without first beginning a transaction.");
}

Failure notValidBookmark() { return Failure(kNotValidBookmark, "Not a valid bookmark."); }

Failure notSupported() { return Failure(kNotSupported, "Operation is not supported for this type of object."); }

Failure objectClosed() { return Failure(kObjectClosed, "Object invalid or no longer set."); }

}  // namespace tv::db
