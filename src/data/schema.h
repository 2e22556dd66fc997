#pragma once
// The tables of quenlo1.mdb: the four fixed tables, their relation and
// indexes, and the group tables (one per group, named "GROUP" + the group's
// name).
#include <string>
#include <string_view>

#include "platform/db/database.h"

namespace tv::data {

// Creates each of Persons, Paging, Queue and PreDefined that the file lacks
// (a new file gets all four), with its indexes, and the Persons-Paging
// relation when it creates either side. Existing tables are never altered.
// All or nothing: a failure leaves the file as it was.
void ensureSchema(db::Database& database);

// A table is a group exactly when its name starts with "GROUP" in capitals.
bool isGroupTable(std::string_view tableName);

// "GROUP" followed by the typed name without leading and trailing spaces
// (spaces only; tabs and line breaks stay).
std::string groupTableName(std::string_view typedName);

// The group table: text fields GroupPerson, GroupPersonPin, GroupModemNumber
// (25 characters each, in that order) and the primary index PrimaryKey on
// GroupPerson, so a person is at most once in a group (letter case aside).
void createGroupTable(db::Database& database, std::string_view tableName);

}  // namespace tv::data
