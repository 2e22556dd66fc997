#pragma once
// The database file: open it, run the few statements the program needs
// (delete rows, drop a table), list and create tables, open record sets and
// run transactions. Every failure is a tv::Failure with the numbers of
// failures.h. Values always reach the engine as bound data and table and field
// names as quoted identifiers, so no name or value can change a statement.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/db/definitions.h"
#include "platform/db/recordset.h"

namespace tv::db {

namespace detail {
class Connection;
}

class Database {
public:
    // Opens the file shared and writable; a missing file is created empty,
    // readable and writable by its owner alone (it holds the terminals'
    // passwords). Each call is a connection of its own: opening the same file
    // again leaves earlier connections and their record sets working.
    static std::shared_ptr<Database> open(const std::filesystem::path& file);

    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Rolls back a transaction still open. Record sets opened here keep
    // working until they are closed themselves.
    void close();
    bool isOpen() const noexcept;
    const std::filesystem::path& path() const noexcept { return path_; }

    // Statements; each returns the number of rows deleted.
    int deleteAll(std::string_view table);
    int deleteWhere(std::string_view table, std::string_view field, std::string_view value);
    // The row of that key, when it is still there (0 when it is not).
    int deleteRow(std::string_view table, RowKey key);
    // The same, only while the row's fields hold exactly these values (letter
    // case included; a field without a value holds the empty text): a key
    // that a row added later took over, after the row meant was removed
    // elsewhere, names no row of the caller's.
    using FieldValues = std::vector<std::pair<std::string_view, std::string_view>>;
    int deleteRow(std::string_view table, RowKey key, const FieldValues& holding);
    void dropTable(std::string_view table);

    // Every table's name, alphabetical with letter case aside (ties in byte
    // order); the engine's own tables are never listed.
    std::vector<std::string> tableNames() const;
    bool tableExists(std::string_view table) const;

    // Table and field names are compared with letter case aside: a table that
    // differs from an existing one only in case already exists (3010).
    void createTable(const TableDef& def);
    void createIndex(std::string_view table, const IndexDef& def);
    void createRelation(const RelationDef& def);

    // Rows in insertion order: all of a table, or those whose field equals the
    // value (letter case aside). A Table-type set takes no condition (3251).
    std::unique_ptr<Recordset> openRecordset(std::string_view table, Type type = Type::Dynaset);
    std::unique_ptr<Recordset> openRecordset(std::string_view table, std::string_view field, std::string_view value,
                                             Type type = Type::Dynaset);

    // Changes when another connection to the file (of this program or any
    // other) has committed a change since the last call; this connection's
    // own changes leave it as it is. A cheap question, asked of the engine.
    std::int64_t dataVersion() const;
    // Counts this program's writes to any database file, through any
    // connection: what was read is still there while it stays the same
    // (and no other connection committed).
    static std::uint64_t writeCount() noexcept;

    // The values of `fields` in every row, in insertion order (nullopt for a
    // field without a value): one read, for a whole small table shown at
    // once. A field the table lacks fails (3265) when there is a row to read.
    using Row = std::vector<std::optional<std::string>>;
    std::vector<Row> readRows(std::string_view table, const std::vector<std::string_view>& fields) const;
    // The same read, row by row without copies: `each` gets one value per
    // field (nullopt for a field without a value), valid during the call.
    // `each` must not use this database.
    using RowView = const std::optional<std::string_view>*;
    void forEachRow(std::string_view table, const std::vector<std::string_view>& fields,
                    const std::function<void(RowView values)>& each) const;

    // While one lives, the reads of this database see one state of the file
    // and take its read lock once: hundreds of small reads in a row would
    // take it each time. Only reads may be made meanwhile (a beginTrans
    // fails). Inside a transaction it does nothing.
    class Snapshot {
    public:
        explicit Snapshot(const Database& database);
        ~Snapshot();
        Snapshot(const Snapshot&) = delete;
        Snapshot& operator=(const Snapshot&) = delete;

    private:
        std::shared_ptr<detail::Connection> connection_;
        bool begun_ = false;
    };

    // While one lives, a statement that meets a lock another connection
    // holds fails at once instead of waiting the busy time-out: for work the
    // window thread must not wait on (a call's timetable) and that can be
    // tried again later.
    class NoWait {
    public:
        explicit NoWait(Database& database);
        ~NoWait();
        NoWait(const NoWait&) = delete;
        NoWait& operator=(const NoWait&) = delete;

    private:
        std::shared_ptr<detail::Connection> connection_;
    };

    // Changes since beginTrans kept or undone together; nested calls nest.
    void beginTrans();
    void commitTrans();
    void rollback();
    int transactionDepth() const;

private:
    Database(std::shared_ptr<detail::Connection> connection, std::filesystem::path path);
    detail::Connection& connection() const;

    std::shared_ptr<detail::Connection> connection_;
    std::filesystem::path path_;
};

// One transaction on a database, rolled back unless committed: a failure or
// an early return that leaves its scope undoes what it began.
class Transaction {
public:
    explicit Transaction(Database& database) : database_(database) { database_.beginTrans(); }
    ~Transaction() {
        if (!open_) return;
        try {
            database_.rollback();
        } catch (...) {
            // Leaving a scope must not fail; the connection rolls back what
            // is left when it closes.
        }
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit() {
        database_.commitTrans();
        open_ = false;
    }

private:
    Database& database_;
    bool open_ = true;
};

}  // namespace tv::db
