#pragma once
// One SQLite connection, shared by the Database that opened it and by every
// record set opened through it, so that a record set outlives a reopening of
// the database. Internal to the database service. A connection and its
// record sets are used by one thread at a time (the window thread).
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/db/definitions.h"

namespace tv::db::detail {

// A prepared statement borrowed from the connection's cache; reset when the
// borrow ends, so no statement ever holds a read open between calls (another
// connection in the same thread could otherwise be blocked).
class StatementUse {
public:
    StatementUse(SQLite::Statement& statement, bool* busy, std::unique_ptr<SQLite::Statement> owned);
    ~StatementUse();
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;
    SQLite::Statement* operator->() { return statement_; }
    SQLite::Statement& operator*() { return *statement_; }

private:
    SQLite::Statement* statement_;
    bool* busy_;
    std::unique_ptr<SQLite::Statement> owned_;
};

class Connection {
public:
    explicit Connection(const std::filesystem::path& file);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    SQLite::Database& handle() { return db_; }
    const std::filesystem::path& path() const { return path_; }

    StatementUse prepare(const std::string& sql);
    // Runs a statement that returns no rows; the number of rows changed.
    int run(const std::string& sql);
    void runScript(const std::string& sql);

    // The stored name of the table that `name` names (letter case aside), if any.
    std::optional<std::string> findTable(std::string_view name);
    std::string resolveTable(std::string_view name);  // 3078 when missing
    std::vector<ColumnInfo> columns(const std::string& table);

    int transactionDepth() const { return depth_; }
    // The engine's data version: changes when another connection (of any
    // program) has committed since this one last looked.
    std::int64_t dataVersion();
    // A read transaction around many reads (see Database::Snapshot); false
    // when a transaction is already open, so nothing was begun.
    bool beginRead();
    void endRead() noexcept;
    void begin();
    void commit();
    void rollback();
    void rollbackAll() noexcept;

private:
    // Runs statements without counting them as definitions (transaction
    // control: the callers count what it changes).
    void execute(const std::string& sql);

    struct Cached {
        std::unique_ptr<SQLite::Statement> statement;
        bool busy = false;
    };
    std::filesystem::path path_;
    SQLite::Database db_;
    // Declared after db_ so the statements are finalized before it closes.
    std::unordered_map<std::string, Cached> cache_;
    int depth_ = 0;
    bool definedInTransaction_ = false;  // a definition since the outermost begin
    bool reading_ = false;               // a read transaction of beginRead is open
    // The tables' names as last listed, with the schema generation and the
    // time of that listing (another program's change is seen after a while).
    std::unordered_set<std::string> tables_;
    std::optional<std::uint64_t> tablesGeneration_;
    std::chrono::steady_clock::time_point tablesAt_;
    // Each table's fields as last read, kept on the same terms as the names
    // of the tables: a window that reads hundreds of group tables asks for
    // their fields again and again.
    struct KnownColumns {
        std::vector<ColumnInfo> columns;
        std::uint64_t generation = 0;
        std::chrono::steady_clock::time_point at;
    };
    std::unordered_map<std::string, KnownColumns> columns_;
};

// Counts every statement that may change a database file, through any
// connection of this process (writes, table definitions, transaction ends).
// What was read from a file is still what it holds while this stays the same.
std::uint64_t writeGeneration() noexcept;

// Quoted identifier: double quotes around, embedded double quotes doubled.
std::string quoteIdentifier(std::string_view name);
// Quoted string literal: single quotes around, embedded single quotes doubled.
std::string quoteLiteral(std::string_view text);

// Turns an engine error into the Failure the callers know; `table` names the
// table the operation was about, for the missing-table description.
[[noreturn]] void raise(const SQLite::Exception& e, std::string_view table = {});

}  // namespace tv::db::detail
