#pragma once
// A record set over one table. Its rows are fixed when it opens (by key, in
// insertion order); fields are read from the file, so a change made through
// another record set or connection is seen, and a row deleted elsewhere reads
// as "Record is deleted." (3167). A row added here stands last; a row deleted
// here leaves no current row until the next move.
//
// Reading is done a stretch of rows at a time, every field at once, and what
// was read serves the fields asked for until anything in this process writes
// to a database (writeGeneration) or another program commits to the file
// (the engine's data version, asked at most every few hundredths of a
// second while the rows serve).
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/definitions.h"

namespace SQLite {
class Statement;
}

namespace tv::db {

namespace detail {
class Connection;
}

class Recordset {
public:
    enum class EditMode { None, Edit, Add };

    ~Recordset();
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    // Moving onto no row at all (an empty set, or past an end already
    // reached) fails with 3021. A move drops an unfinished edit.
    void moveFirst();
    void moveLast();
    void moveNext();
    void movePrevious();
    bool eof() const;
    bool bof() const;

    // The field of the current row (or the value set since addNew/edit);
    // nullopt for Null. 3021 without a current row, 3265 for an unknown field.
    std::optional<std::string> field(std::string_view name) const;
    std::vector<std::string> fieldNames() const;

    // Editing: addNew or edit, set fields, then update (or cancelUpdate).
    // Setting a field outside an edit fails with 3020; update enforces the
    // declared text sizes in characters (3163) and keeps the edit open when it
    // fails, so the values can be corrected.
    void addNew();
    void edit();
    void setField(std::string_view name, std::string_view value);
    void update();
    void cancelUpdate();
    EditMode editMode() const;

    void deleteCurrent();

    // The first row, in set order, whose field matches; noMatch() when none,
    // and the current row stays. Dynaset only (3251).
    void findFirst(std::string_view field, std::string_view text, Match match = Match::Equal);
    bool noMatch() const;

    Bookmark bookmark() const;
    // The current row's key (3021 without a current row).
    RowKey key() const;
    void setBookmark(const Bookmark& mark);

    // The rows of the set: 0 exactly when it is empty.
    long recordCount() const;

    void close();
    bool isOpen() const noexcept { return connection_ != nullptr; }
    Type type() const noexcept { return type_; }
    const std::string& tableName() const noexcept { return table_; }

private:
    friend class Database;
    struct Entry {
        std::int64_t rowid;
        bool deleted;
    };

    // One row as read ahead: every field, or none when the row is gone.
    struct ReadRow {
        bool found = false;
        std::vector<std::optional<std::string>> values;
    };

    Recordset(std::shared_ptr<detail::Connection> connection, std::string table, Type type,
              std::vector<detail::ColumnInfo> columns, std::vector<std::int64_t> rowids);

    // Takes the set's rows from a statement that gives rowid then every
    // field, in set order (the opening's), keeping the first rows' fields as
    // read ahead.
    void takeRows(SQLite::Statement& rows);
    // Every field of a table, after its rowid: the opening's select list.
    static std::string selectAll(const std::vector<detail::ColumnInfo>& columns, const std::string& quotedTable);
    // The fields of the current row of `rows` (after its rowid).
    ReadRow rowOf(SQLite::Statement& rows) const;

    // The row at `index` of entries_, read with the rows after it when what
    // was read before no longer serves.
    const ReadRow& readRow(std::size_t index) const;

    detail::Connection& connection() const;
    std::size_t column(std::string_view name) const;
    const Entry& current() const;
    bool rowExists(std::int64_t rowid) const;
    void dropEdit();

    std::shared_ptr<detail::Connection> connection_;
    std::string table_;
    std::string quotedTable_;
    Type type_;
    std::vector<detail::ColumnInfo> columns_;
    std::vector<Entry> entries_;
    std::size_t live_ = 0;
    std::ptrdiff_t position_ = -1;  // -1 before the first row, entries_.size() after the last
    bool noMatch_ = false;
    EditMode mode_ = EditMode::None;
    std::vector<std::optional<std::optional<std::string>>> pending_;  // per column: untouched, Null or text
    std::uint64_t id_;
    std::string readSql_;
    std::string readRangeSql_;
    mutable std::vector<ReadRow> read_;  // entries_[readFirst_, readFirst_ + read_.size())
    mutable std::size_t readFirst_ = 0;
    mutable std::uint64_t readGeneration_ = 0;
    mutable std::chrono::steady_clock::time_point readAt_;  // when read_ was last known to hold
    mutable std::int64_t readVersion_ = 0;                   // the data version before read_ was read
};

}  // namespace tv::db
