#include "platform/db/connection.h"

#include <sqlite3.h>

#include <atomic>
#include <cctype>
#include <charconv>

#include "platform/db/failures.h"
#include "platform/db/text.h"
#include "platform/db/timing.h"

namespace tv::db::detail {
namespace {

// Statements kept prepared per connection; beyond this they are made afresh.
// Room for a read and a delete of each of several hundred group tables.
constexpr std::size_t kCacheLimit = 2048;
// How long what was read of the tables' definitions stands when nothing in
// this process changed them: another program's change is seen after this.
constexpr auto kSchemaTrust = std::chrono::milliseconds(500);

int collate(void*, int na, const void* a, int nb, const void* b) {
    return compareText(std::string_view(static_cast<const char*>(a), static_cast<std::size_t>(na)),
                       std::string_view(static_cast<const char*>(b), static_cast<std::size_t>(nb)));
}

std::atomic<std::uint64_t> generation{0};
// Counts what may change the list of tables: table definitions and the ends
// of transactions (a rollback may undo a definition).
std::atomic<std::uint64_t> schemaGeneration{0};

void noteWrite() noexcept { generation.fetch_add(1, std::memory_order_relaxed); }

void noteSchemaChange() noexcept {
    noteWrite();
    schemaGeneration.fetch_add(1, std::memory_order_relaxed);
}

bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

int declaredSize(std::string_view type) {
    std::string upper;
    for (char c : type) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (upper.find("CHAR") == std::string::npos && upper.find("TEXT") == std::string::npos) return 0;
    const auto open = upper.find('(');
    if (open == std::string::npos) return 0;
    int size = 0;
    const char* first = upper.data() + open + 1;
    const char* last = upper.data() + upper.size();
    while (first < last && *first == ' ') ++first;
    const auto [ptr, ec] = std::from_chars(first, last, size);
    (void)ptr;
    return ec == std::errc() && size > 0 ? size : 0;
}

}  // namespace

StatementUse::StatementUse(SQLite::Statement& statement, bool* busy, std::unique_ptr<SQLite::Statement> owned)
    : statement_(&statement), busy_(busy), owned_(std::move(owned)) {
    if (busy_) *busy_ = true;
}

StatementUse::~StatementUse() {
    statement_->tryReset();
    if (busy_) *busy_ = false;
}

Connection::Connection(const std::filesystem::path& file) try
    // Each connection is used by the window thread alone: the engine need
    // not lock it at every call (it would at every field read).
    : path_(file), db_(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_NOMUTEX,
          static_cast<int>(timing::busyTimeout().count())) {
    sqlite3_create_collation_v2(db_.getHandle(), kTextCollation, SQLITE_UTF8, nullptr, collate, nullptr);
    // Several connections of this process may use the file at once (a
    // reopening keeps the earlier connection's record sets): readers must not
    // block the writer. The switch to the write-ahead log needs the file to
    // itself; while another program holds it, or it cannot be written, the
    // file keeps its rollback journal and a later opening switches it.
    try {
        db_.exec("PRAGMA journal_mode=WAL");
    } catch (const SQLite::Exception& e) {
        const int code = e.getErrorCode() & 0xFF;
        if (code != SQLITE_BUSY && code != SQLITE_LOCKED && code != SQLITE_READONLY) throw;
    }
} catch (const SQLite::Exception& e) {
    if (e.getErrorCode() == SQLITE_NOTADB)
        throw DatabaseFailure(DatabaseFault::UnrecognizedFormat, file.string());
    if (e.getErrorCode() == SQLITE_CANTOPEN)
        throw DatabaseFailure(DatabaseFault::CannotOpenFile, file.string());
    raise(e);
}

Connection::~Connection() { rollbackAll(); }

std::uint64_t writeGeneration() noexcept { return generation.load(std::memory_order_relaxed); }

StatementUse Connection::prepare(const std::string& sql) {
    try {
        auto found = cache_.find(sql);
        // Every statement of this service that only reads is a SELECT.
        if (!startsWith(sql, "SELECT ")) noteWrite();
        if (found != cache_.end() && !found->second.busy)
            return StatementUse(*found->second.statement, &found->second.busy, nullptr);
        auto statement = std::make_unique<SQLite::Statement>(db_, sql);
        if (found == cache_.end() && cache_.size() < kCacheLimit) {
            auto& slot = cache_[sql];
            slot.statement = std::move(statement);
            return StatementUse(*slot.statement, &slot.busy, nullptr);
        }
        SQLite::Statement& ref = *statement;
        return StatementUse(ref, nullptr, std::move(statement));
    } catch (const SQLite::Exception& e) {
        raise(e);
    }
}

int Connection::run(const std::string& sql) {
    auto st = prepare(sql);
    try {
        return st->exec();
    } catch (const SQLite::Exception& e) {
        raise(e);
    }
}

void Connection::runScript(const std::string& sql) {
    noteSchemaChange();
    // Another connection sees a definition made in a transaction only once
    // it is committed: the commit counts as a change of definitions then.
    if (depth_ > 0) definedInTransaction_ = true;
    execute(sql);
}

void Connection::execute(const std::string& sql) {
    try {
        db_.exec(sql);
    } catch (const SQLite::Exception& e) {
        raise(e);
    }
}

std::optional<std::string> Connection::findTable(std::string_view name) {
    // The exact spelling wins over one that differs in letter case only; it
    // is looked for first, in the list of names, as it is mostly found. The
    // list is read again after any change of table definitions in this
    // process and after a while.
    const auto now = timing::now();
    const std::uint64_t generation = schemaGeneration.load(std::memory_order_relaxed);
    if (tablesGeneration_ != generation || now - tablesAt_ > kSchemaTrust) {
        std::unordered_set<std::string> names;
        auto list = prepare("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'");
        try {
            while (list->executeStep()) names.insert(list->getColumn(0).getString());
        } catch (const SQLite::Exception& e) {
            raise(e);
        }
        tables_ = std::move(names);
        tablesGeneration_ = generation;
        tablesAt_ = now;
    }
    if (tables_.count(std::string(name))) return std::string(name);
    auto st = prepare(std::string("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?1 COLLATE ") +
                      kTextCollation + " AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name = ?1 DESC LIMIT 1");
    try {
        st->bind(1, std::string(name));
        if (st->executeStep()) return st->getColumn(0).getString();
        return std::nullopt;
    } catch (const SQLite::Exception& e) {
        raise(e);
    }
}

std::string Connection::resolveTable(std::string_view name) {
    auto found = findTable(name);
    if (!found) throw tableNotFound(name);
    return *found;
}

std::vector<ColumnInfo> Connection::columns(const std::string& table) {
    const auto now = timing::now();
    const std::uint64_t generation = schemaGeneration.load(std::memory_order_relaxed);
    if (const auto known = columns_.find(table);
        known != columns_.end() && known->second.generation == generation && now - known->second.at <= kSchemaTrust)
        return known->second.columns;
    auto st = prepare("SELECT name, type FROM pragma_table_info(?1)");
    std::vector<ColumnInfo> result;
    try {
        st->bind(1, table);
        while (st->executeStep())
            result.push_back({st->getColumn(0).getString(), declaredSize(st->getColumn(1).getText())});
    } catch (const SQLite::Exception& e) {
        raise(e, table);
    }
    if (result.empty()) throw tableNotFound(table);
    if (columns_.size() >= kCacheLimit) columns_.clear();
    columns_[table] = {result, generation, now};
    return result;
}

std::int64_t Connection::dataVersion() {
    auto st = prepare("SELECT data_version FROM pragma_data_version()");
    try {
        st->executeStep();
        return st->getColumn(0).getInt64();
    } catch (const SQLite::Exception& e) {
        raise(e);
    }
}

bool Connection::beginRead() {
    if (reading_ || depth_ > 0 || !sqlite3_get_autocommit(db_.getHandle())) return false;
    execute("BEGIN");  // deferred: the read lock is taken by the first read
    reading_ = true;
    return true;
}

void Connection::endRead() noexcept {
    if (!reading_) return;
    reading_ = false;
    if (!sqlite3_get_autocommit(db_.getHandle())) db_.tryExec("COMMIT");
}

void Connection::begin() {
    if (reading_) throw DatabaseFailure(DatabaseFault::TransactionWhileReading);
    noteWrite();
    execute(depth_ == 0 ? std::string("BEGIN") : "SAVEPOINT tv_" + std::to_string(depth_));
    ++depth_;
}

void Connection::commit() {
    if (depth_ == 0) throw noTransaction();
    if (sqlite3_get_autocommit(db_.getHandle())) {
        // The engine already gave the transaction up (it does so after some
        // failures): nothing of it can be kept.
        noteSchemaChange();
        depth_ = 0;
        definedInTransaction_ = false;
        throw noTransaction();
    }
    // Only a definition can change what is known of the tables; a commit
    // of rows leaves it standing.
    if (depth_ == 1 && definedInTransaction_) noteSchemaChange();
    else noteWrite();
    execute(depth_ == 1 ? std::string("COMMIT") : "RELEASE tv_" + std::to_string(depth_ - 1));
    --depth_;
    if (depth_ == 0) definedInTransaction_ = false;
}

void Connection::rollback() {
    if (depth_ == 0) throw noTransaction();
    noteSchemaChange();  // also when the engine gave the transaction up by itself
    if (sqlite3_get_autocommit(db_.getHandle())) {
        depth_ = 0;
        definedInTransaction_ = false;
        return;
    }
    if (depth_ == 1) {
        execute("ROLLBACK");
    } else {
        const std::string point = "tv_" + std::to_string(depth_ - 1);
        execute("ROLLBACK TO " + point + "; RELEASE " + point);
    }
    --depth_;
    if (depth_ == 0) definedInTransaction_ = false;
}

void Connection::rollbackAll() noexcept {
    endRead();
    noteSchemaChange();
    if (depth_ > 0 && !sqlite3_get_autocommit(db_.getHandle())) db_.tryExec("ROLLBACK");
    depth_ = 0;
    definedInTransaction_ = false;
}

std::string quoteIdentifier(std::string_view name) {
    if (name.find('\0') != std::string_view::npos) throw notValidName(name);
    std::string out = "\"";
    for (char c : name) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
    return out;
}

std::string quoteLiteral(std::string_view text) {
    std::string out = "'";
    for (char c : text) {
        if (c == '\'') out += '\'';
        out += c;
    }
    out += '\'';
    return out;
}

void raise(const SQLite::Exception& e, std::string_view table) {
    const int code = e.getErrorCode();
    const int extended = e.getExtendedErrorCode();
    const std::string_view message = e.what();
    if (extended == SQLITE_CONSTRAINT_UNIQUE || extended == SQLITE_CONSTRAINT_PRIMARYKEY) throw duplicateKey();
    if (extended == SQLITE_CONSTRAINT_NOTNULL) throw nullKey();
    if (extended == SQLITE_CONSTRAINT_TRIGGER) {
        // Our triggers raise "<number>:<description>"; a refused delete or
        // change names the table whose rows still refer to the record.
        int number = 0;
        const auto [ptr, ec] = std::from_chars(message.data(), message.data() + message.size(), number);
        if (ec == std::errc() && ptr < message.data() + message.size() && *ptr == ':') {
            const std::string_view description = message.substr(static_cast<std::size_t>(ptr + 1 - message.data()));
            if (number == kRelatedRecords) {
                const auto open = description.find('\'');
                const auto close = open == std::string_view::npos ? open : description.find('\'', open + 1);
                if (close != std::string_view::npos) throw relatedRecords(description.substr(open + 1, close - open - 1));
            }
            throw DatabaseFailure::engine(number, std::string(description));
        }
    }
    if (code == SQLITE_NOTADB) throw DatabaseFailure(DatabaseFault::UnrecognizedFormat);
    if (startsWith(message, "no such table")) {
        if (!table.empty()) throw tableNotFound(table);
        auto name = message.substr(message.find(':') + 1);
        while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
        if (startsWith(name, "main.")) name.remove_prefix(5);
        throw tableNotFound(name);
    }
    if (startsWith(message, "no such column")) throw fieldNotFound();
    throw DatabaseFailure::engine(code, std::string(message));
}

}  // namespace tv::db::detail
