#pragma once
// What the callers hand to the database service: the kinds of record set and
// find, the shape of a table, an index and a relation, and a bookmark.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tv::db {

// Table: for lists (no finds, no conditions). Dynaset: updatable, with finds.
enum class Type { Table, Dynaset };

// How a find compares a field with the text sought, letter case aside.
enum class Match { Equal, BeginsWith };

// A text field; size 0 means no limit, otherwise values may hold at most that
// many characters.
struct FieldDef {
    std::string name;
    int size = 0;
};

struct TableDef {
    std::string name;
    std::vector<FieldDef> fields;          // in this order
    std::vector<std::string> primaryKey;   // fields of the primary index "PrimaryKey"; none when empty
};

struct IndexDef {
    std::string name;
    std::vector<std::string> fields;
    bool unique = false;
};

// `foreignTable`.`foreignField` names rows of `table` by `field`: deleting a
// row of `table` that a foreign row still names, or changing its `field`,
// fails with 3200 and changes nothing.
struct RelationDef {
    std::string name;
    std::string table;
    std::string field;
    std::string foreignTable;
    std::string foreignField;
};

// A row's identity in its table: it names the row from any record set or
// statement for as long as the row lives. Once the row is gone, a row added
// later may be given the same key.
struct RowKey {
    std::int64_t value = 0;
    friend auto operator<=>(const RowKey&, const RowKey&) = default;
};

// A saved position of one record set; valid only on the set that made it.
struct Bookmark {
    std::uint64_t set = 0;
    std::size_t index = 0;
    friend bool operator==(const Bookmark&, const Bookmark&) = default;
};

namespace detail {
// A column as the record sets know it: its stored name and declared size.
struct ColumnInfo {
    std::string name;
    int size = 0;  // characters; 0 for no limit
};
}  // namespace detail

}  // namespace tv::db
