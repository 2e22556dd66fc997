/*
 * Maps each DatabaseFault to its fixed failure number and to the English text a Failure carries,
 * and builds DatabaseFailure values from them. The public constructor looks the number up with
 * numberOf and hands it, with the fault, to the private constructor, which words the message with
 * describe and keeps the fault and the name so a window can word it again. Engine failures skip
 * the lookup: engine() passes the engine's own code, and describe returns the engine's words
 * unchanged. The free functions at the end give each fault a one-call constructor that passes the
 * table or name its message quotes.
 */
#include "platform/db/failures.h"

#include <utility>

namespace tv::db {

namespace {

// Two pairs of faults share a number: TransactionWhileReading reports 3034 like NoTransaction, and
// NotRegularFile reports 3051 like CannotOpenFile. The fault kept in the failure still tells them
// apart.
int numberOf(DatabaseFault fault) {
    switch (fault) {
        case DatabaseFault::TableNotFound: return kTableNotFound;
        case DatabaseFault::TableExists: return kTableExists;
        case DatabaseFault::NotValidName: return kNotValidName;
        case DatabaseFault::RelatedRecords: return kRelatedRecords;
        case DatabaseFault::NoCurrentRecord: return kNoCurrentRecord;
        case DatabaseFault::DuplicateKey: return kDuplicateKey;
        case DatabaseFault::NullKey: return kNullKey;
        case DatabaseFault::FieldTooSmall: return kFieldTooSmall;
        case DatabaseFault::RecordDeleted: return kRecordDeleted;
        case DatabaseFault::FieldNotFound: return kFieldNotFound;
        case DatabaseFault::NoUpdateInProgress: return kNoUpdateInProgress;
        case DatabaseFault::NoTransaction:
        case DatabaseFault::TransactionWhileReading: return kNoTransaction;
        case DatabaseFault::NotValidBookmark: return kNotValidBookmark;
        case DatabaseFault::NotSupported: return kNotSupported;
        case DatabaseFault::ObjectClosed: return kObjectClosed;
        case DatabaseFault::UnrecognizedFormat: return kUnrecognizedFormat;
        case DatabaseFault::CannotOpenFile:
        case DatabaseFault::NotRegularFile: return kCannotOpenFile;
        case DatabaseFault::PathNotFound: return kPathNotFound;
        // Engine has no fixed number: a DatabaseFailure built from it through the public
        // constructor gets 0, while engine() supplies the code itself.
        case DatabaseFault::Engine: break;
    }
    // Reached for Engine, and for a value outside the enumeration.
    return 0;
}

// The name is quoted into the text only for the faults whose enumerator says they carry one; the
// others ignore it.
std::string describe(DatabaseFault fault, const std::string& name) {
    switch (fault) {
        case DatabaseFault::TableNotFound:
            return "The database cannot find the table '" + name +
                   "'. Make sure it exists and that its name is spelled correctly.";
        case DatabaseFault::TableExists: return "Table '" + name + "' already exists.";
        case DatabaseFault::NotValidName:
            return "'" + name +
                   "' is not a valid name. Make sure that it does not include invalid characters or punctuation "
                   "and that it is not too long.";
        case DatabaseFault::RelatedRecords:
            return "The record cannot be deleted or changed because table '" + name + "' includes related records.";
        case DatabaseFault::NoCurrentRecord: return "No current record.";
        case DatabaseFault::DuplicateKey:
            return "The changes you requested to the table were not successful because they would create "
                   "duplicate values in the index, primary key, or relationship. Change the data in the field "
                   "or fields that contain duplicate data, remove the index, or redefine the index to permit "
                   "duplicate entries and try again.";
        case DatabaseFault::NullKey: return "Index or primary key cannot contain a Null value.";
        case DatabaseFault::FieldTooSmall:
            return "The field is too small to accept the amount of data you attempted to add.";
        case DatabaseFault::RecordDeleted: return "Record is deleted.";
        case DatabaseFault::FieldNotFound: return "Item not found in this collection.";
        case DatabaseFault::NoUpdateInProgress: return "Update or CancelUpdate without AddNew or Edit.";
        case DatabaseFault::NoTransaction:
            return "You tried to commit or rollback a transaction without first beginning a transaction.";
        case DatabaseFault::TransactionWhileReading: return "A transaction cannot begin while a snapshot is being read.";
        case DatabaseFault::NotValidBookmark: return "Not a valid bookmark.";
        case DatabaseFault::NotSupported: return "Operation is not supported for this type of object.";
        case DatabaseFault::ObjectClosed: return "Object invalid or no longer set.";
        case DatabaseFault::UnrecognizedFormat:
            // An empty name gives the short text "Unrecognized database format."; the name "a.db"
            // gives "Unrecognized database format 'a.db'.".
            return name.empty() ? "Unrecognized database format." : "Unrecognized database format '" + name + "'.";
        case DatabaseFault::CannotOpenFile:
            return "The database cannot open the file '" + name +
                   "'. It may be in use, or you may need permission to view its data.";
        case DatabaseFault::NotRegularFile: return "The database cannot open '" + name + "': it is not a regular file.";
        case DatabaseFault::PathNotFound:
            return "'" + name + "' is not a valid path. Make sure that the path name is spelled correctly.";
        // The name holds the engine's own words, so they become the whole message.
        case DatabaseFault::Engine: return name;
    }
    // Reached only for a value outside the enumeration, which is described by its name alone.
    return name;
}

}  // namespace

// The number comes from the fault; for example, DuplicateKey becomes 3022.
DatabaseFailure::DatabaseFailure(DatabaseFault fault, std::string name)
    : DatabaseFailure(numberOf(fault), fault, std::move(name)) {}

// The base is built first, so describe reads the name before it is moved into name_.
DatabaseFailure::DatabaseFailure(int number, DatabaseFault fault, std::string name)
    : Failure(number, describe(fault, name)), fault_(fault), name_(std::move(name)) {}

// The engine's words serve as both the message and the kept name, and the failure's number is the
// engine's code.
DatabaseFailure DatabaseFailure::engine(int code, std::string words) {
    return DatabaseFailure(code, DatabaseFault::Engine, std::move(words));
}

// The helpers that take a name copy it into the failure, because the view may not outlive the
// throw.
DatabaseFailure tableNotFound(std::string_view table) {
    return DatabaseFailure(DatabaseFault::TableNotFound, std::string(table));
}
DatabaseFailure tableAlreadyExists(std::string_view table) {
    return DatabaseFailure(DatabaseFault::TableExists, std::string(table));
}
DatabaseFailure notValidName(std::string_view name) {
    return DatabaseFailure(DatabaseFault::NotValidName, std::string(name));
}
// The name is the table whose rows still refer to the record, and it appears in the 3200 message.
DatabaseFailure relatedRecords(std::string_view foreignTable) {
    return DatabaseFailure(DatabaseFault::RelatedRecords, std::string(foreignTable));
}
// The helpers from here on carry no name; their messages are fixed text.
DatabaseFailure noCurrentRecord() { return DatabaseFailure(DatabaseFault::NoCurrentRecord); }
DatabaseFailure duplicateKey() { return DatabaseFailure(DatabaseFault::DuplicateKey); }
DatabaseFailure nullKey() { return DatabaseFailure(DatabaseFault::NullKey); }
DatabaseFailure fieldTooSmall() { return DatabaseFailure(DatabaseFault::FieldTooSmall); }
DatabaseFailure recordDeleted() { return DatabaseFailure(DatabaseFault::RecordDeleted); }
DatabaseFailure fieldNotFound() { return DatabaseFailure(DatabaseFault::FieldNotFound); }
DatabaseFailure noUpdateInProgress() { return DatabaseFailure(DatabaseFault::NoUpdateInProgress); }
DatabaseFailure noTransaction() { return DatabaseFailure(DatabaseFault::NoTransaction); }
DatabaseFailure notValidBookmark() { return DatabaseFailure(DatabaseFault::NotValidBookmark); }
DatabaseFailure notSupported() { return DatabaseFailure(DatabaseFault::NotSupported); }
DatabaseFailure objectClosed() { return DatabaseFailure(DatabaseFault::ObjectClosed); }

}  // namespace tv::db
