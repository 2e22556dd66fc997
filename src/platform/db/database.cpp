/*
 * Opens a database file through one Connection and runs its table, index, relation and row
 * operations against it. Table and field names the caller gives are first matched to their stored
 * spelling through the connection. Identifiers are quoted into the SQL and values are bound, and
 * engine errors pass through detail::raise. Record sets get the shared connection, so they keep
 * working after close(). Snapshot and NoWait are scope guards that change the connection's
 * behaviour until they are destroyed. After close(), every method that calls connection() fails
 * with objectClosed.
 */
#include "platform/db/database.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "platform/db/connection.h"
#include "platform/db/failures.h"
#include "platform/db/text.h"
#include "platform/db/timing.h"

namespace tv::db {
namespace {

using detail::quoteIdentifier;
using detail::quoteLiteral;

// Stricter than quoteIdentifier, which refuses only NUL and lets an empty name through.
void checkName(std::string_view name) {
    if (name.empty() || name.find('\0') != std::string_view::npos) throw notValidName(name);
}

// For example {"A", "B"} gives "A", "B" with each name in double quotes; an empty list gives an
// empty string.
std::string fieldList(const std::vector<std::string>& fields) {
    std::string out;
    for (const auto& f : fields) {
        if (!out.empty()) out += ", ";
        out += quoteIdentifier(f);
    }
    return out;
}

// The stored name of a field of `table`, letter case aside; 3265 when none.
std::string resolveField(detail::Connection& c, const std::string& table, std::string_view field) {
    // The first column in table order whose name matches wins; the list comes from the
    // connection's column cache, so no query is made while that cache stands.
    for (const auto& col : c.columns(table))
        if (equalText(col.name, field)) return col.name;
    throw fieldNotFound();
}

}  // namespace

// O_EXCL makes the file only when it is absent. The created flag therefore lets a failed engine
// open remove only a file this call made, never one that was already there.
std::shared_ptr<Database> Database::open(const std::filesystem::path& file) {
    // A new file is made here, owner-only, before the engine sees it: the
    // engine would create it readable by everyone.
    bool created = false;
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    // The file is left empty and closed; the engine takes a zero-length file as a new database.
    if (fd >= 0) {
        ::close(fd);
        created = true;
    } else if (errno == ENOENT || errno == ENOTDIR) {
        throw DatabaseFailure(DatabaseFault::PathNotFound, file.parent_path().string());
    } else if (errno != EEXIST) {
        throw DatabaseFailure(DatabaseFault::CannotOpenFile, file.string());
    } else if (struct stat st {}; ::stat(file.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        // A FIFO or a device would hold the engine's first read forever.
        throw DatabaseFailure(DatabaseFault::NotRegularFile, file.string());
    }
    try {
        auto connection = std::make_shared<detail::Connection>(file);
        return std::shared_ptr<Database>(new Database(std::move(connection), file));
    } catch (...) {
        if (created) {
            std::error_code ec;
            std::filesystem::remove(file, ec);
        }
        throw;
    }
}

Database::Database(std::shared_ptr<detail::Connection> connection, std::filesystem::path path)
    : connection_(std::move(connection)), path_(std::move(path)) {}

Database::~Database() { close(); }

// The rollback comes first, while this object still holds the connection. Record sets that share
// the connection keep it alive after the reset. A second close does nothing.
void Database::close() {
    if (connection_) connection_->rollbackAll();
    connection_.reset();
}

bool Database::isOpen() const noexcept { return connection_ != nullptr; }

detail::Connection& Database::connection() const {
    if (!connection_) throw objectClosed();
    return *connection_;
}

int Database::deleteAll(std::string_view table) {
    auto& c = connection();
    const auto name = c.resolveTable(table);
    // The statement does not begin with SELECT, so prepare counts it as a write.
    return c.run("DELETE FROM " + quoteIdentifier(name));
}

// The value is bound as ?1 rather than spliced into the SQL, so quotes in it need no doubling.
int Database::deleteWhere(std::string_view table, std::string_view field, std::string_view value) {
    auto& c = connection();
    const auto name = c.resolveTable(table);
    const auto column = resolveField(c, name, field);
    auto st = c.prepare("DELETE FROM " + quoteIdentifier(name) + " WHERE " + quoteIdentifier(column) + " = ?1 COLLATE " +
                        kTextCollation);
    try {
        st->bind(1, std::string(value));
        return st->exec();
    } catch (const SQLite::Exception& e) {
        detail::raise(e, name);
    }
}

int Database::deleteRow(std::string_view table, RowKey key) {
    auto& c = connection();
    const auto name = c.resolveTable(table);
    auto st = c.prepare("DELETE FROM " + quoteIdentifier(name) + " WHERE rowid = ?1");
    try {
        st->bind(1, key.value);
        return st->exec();
    } catch (const SQLite::Exception& e) {
        detail::raise(e, name);
    }
}

// The row is deleted only while each named field still holds the given text. Null counts as empty
// text, and the comparison is byte for byte. For example, holding {{"Name","Ann"}} appends AND
// IFNULL("Name", '') = ?2 COLLATE BINARY with ?2 bound to Ann. A row changed meanwhile gives 0.
// Numbering starts at 2 because ?1 is the rowid.
int Database::deleteRow(std::string_view table, RowKey key, const FieldValues& holding) {
    auto& c = connection();
    const auto name = c.resolveTable(table);
    std::string sql = "DELETE FROM " + quoteIdentifier(name) + " WHERE rowid = ?1";
    for (std::size_t i = 0; i < holding.size(); ++i)
        sql += " AND IFNULL(" + quoteIdentifier(resolveField(c, name, holding[i].first)) + ", '') = ?" +
               std::to_string(i + 2) + " COLLATE BINARY";
    auto st = c.prepare(sql);
    try {
        st->bind(1, key.value);
        for (std::size_t i = 0; i < holding.size(); ++i)
            st->bind(static_cast<int>(i + 2), std::string(holding[i].second));
        return st->exec();
    } catch (const SQLite::Exception& e) {
        detail::raise(e, name);
    }
}

// runScript moves the schema generation, so the cached table lists and field lists are read again.
void Database::dropTable(std::string_view table) {
    auto& c = connection();
    const auto name = c.resolveTable(table);
    c.runScript("DROP TABLE " + quoteIdentifier(name));
}

std::vector<std::string> Database::tableNames() const {
    auto& c = connection();
    std::vector<std::string> names;
    auto st = c.prepare("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'");
    try {
        while (st->executeStep()) names.push_back(st->getColumn(0).getString());
    } catch (const SQLite::Exception& e) {
        detail::raise(e);
    }
    // Names that compareText holds equal are ordered by their bytes, so the order is still fixed.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const int order = compareText(a, b);
        return order != 0 ? order < 0 : a < b;
    });
    return names;
}

std::int64_t Database::dataVersion() const { return connection().dataVersion(); }

std::uint64_t Database::writeCount() noexcept { return detail::writeGeneration(); }

bool Database::tableExists(std::string_view table) const { return connection().findTable(table).has_value(); }

// For example, a table "Users" with field Id of size 10 and primary key {"Id"} gives CREATE TABLE
// "Users" ("Id" TEXT(10) NOT NULL COLLATE …, CONSTRAINT "PrimaryKey" PRIMARY KEY ("Id")).
// Connection's declaredSize later reads the 10 back from TEXT(10). A size of 0 gives plain TEXT,
// which reads back as 0.
void Database::createTable(const TableDef& def) {
    auto& c = connection();
    checkName(def.name);
    if (def.fields.empty()) throw notValidName(def.name);
    // findTable matches letter case aside, so "users" is refused when "Users" exists.
    if (c.findTable(def.name)) throw tableAlreadyExists(def.name);
    std::string sql = "CREATE TABLE " + quoteIdentifier(def.name) + " (";
    bool first = true;
    for (const auto& f : def.fields) {
        checkName(f.name);
        if (!first) sql += ", ";
        first = false;
        sql += quoteIdentifier(f.name) + (f.size > 0 ? " TEXT(" + std::to_string(f.size) + ")" : " TEXT");
        // A primary key field never holds Null.
        if (std::any_of(def.primaryKey.begin(), def.primaryKey.end(),
                        [&](const std::string& k) { return equalText(k, f.name); }))
            sql += " NOT NULL";
        sql += std::string(" COLLATE ") + kTextCollation;
    }
    if (!def.primaryKey.empty()) sql += ", CONSTRAINT \"PrimaryKey\" PRIMARY KEY (" + fieldList(def.primaryKey) + ")";
    sql += ")";
    c.runScript(sql);
}

// The stored index name is table and index joined by a dot. For example, table Users with index
// ByName gives "Users.ByName", so two tables may each have an index called ByName.
void Database::createIndex(std::string_view table, const IndexDef& def) {
    auto& c = connection();
    checkName(def.name);
    const auto name = c.resolveTable(table);
    std::vector<std::string> fields;
    for (const auto& f : def.fields) fields.push_back(resolveField(c, name, f));
    // Index names are per table here, but one namespace in the file.
    c.runScript(std::string("CREATE ") + (def.unique ? "UNIQUE " : "") + "INDEX " + quoteIdentifier(name + "." + def.name) +
                " ON " + quoteIdentifier(name) + " (" + fieldList(fields) + ")");
}

// Both triggers go on def.table and look for rows of def.foreignTable whose foreignField equals
// the old value. A delete is refused whenever such rows exist. An update is refused only when the
// field's value really changes and such rows exist. Each trigger raises
// "<kRelatedRecords>:<description>", which detail::raise turns back into relatedRecords. The
// triggers are named "<name>.delete" and "<name>.update".
void Database::createRelation(const RelationDef& def) {
    auto& c = connection();
    checkName(def.name);
    const auto table = c.resolveTable(def.table);
    const auto field = resolveField(c, table, def.field);
    const auto foreign = c.resolveTable(def.foreignTable);
    const auto foreignField = resolveField(c, foreign, def.foreignField);
    // Triggers refuse exactly what the relation forbids; their message carries
    // the failure number for detail::raise.
    const std::string refuse =
        "SELECT RAISE(ABORT, " + quoteLiteral(std::to_string(kRelatedRecords) + ":" + relatedRecords(foreign).description()) +
        "); ";
    const std::string named = "EXISTS (SELECT 1 FROM " + quoteIdentifier(foreign) + " WHERE " +
                              quoteIdentifier(foreignField) + " = OLD." + quoteIdentifier(field) + " COLLATE " +
                              kTextCollation + ")";
    c.runScript("CREATE TRIGGER " + quoteIdentifier(def.name + ".delete") + " BEFORE DELETE ON " +
                quoteIdentifier(table) + " WHEN " + named + " BEGIN " + refuse + "END");
    c.runScript("CREATE TRIGGER " + quoteIdentifier(def.name + ".update") + " BEFORE UPDATE OF " +
                quoteIdentifier(field) + " ON " + quoteIdentifier(table) + " WHEN NEW." + quoteIdentifier(field) +
                " IS NOT OLD." + quoteIdentifier(field) + " COLLATE " + kTextCollation + " AND " + named + " BEGIN " +
                refuse + "END");
}

// The record set gets connection_ itself, so it holds the connection as long as it lives. takeRows
// reads the statement before the StatementUse resets it at return.
std::unique_ptr<Recordset> Database::openRecordset(std::string_view table, Type type) {
    auto& c = connection();
    const auto name = c.resolveTable(table);
    auto columns = c.columns(name);
    // One pass gives the set's rows and the first rows' fields.
    auto st = c.prepare(Recordset::selectAll(columns, quoteIdentifier(name)) + " ORDER BY rowid");
    std::unique_ptr<Recordset> set(new Recordset(connection_, name, type, std::move(columns), {}));
    set->takeRows(*st);
    return set;
}

std::unique_ptr<Recordset> Database::openRecordset(std::string_view table, std::string_view field,
                                                   std::string_view value, Type type) {
    auto& c = connection();
    // Only the other record set types may be opened on a filtered subset of rows.
    if (type == Type::Table) throw notSupported();
    const auto name = c.resolveTable(table);
    auto columns = c.columns(name);
    const auto column = resolveField(c, name, field);
    auto st = c.prepare(Recordset::selectAll(columns, quoteIdentifier(name)) + " WHERE " + quoteIdentifier(column) +
                        " = ?1 COLLATE " + kTextCollation + " ORDER BY rowid");
    try {
        st->bind(1, std::string(value));
    } catch (const SQLite::Exception& e) {
        detail::raise(e, name);
    }
    std::unique_ptr<Recordset> set(new Recordset(connection_, name, type, std::move(columns), {}));
    set->takeRows(*st);
    return set;
}

// Each view is copied at once, because it points into engine memory that the next step replaces. A
// Null field stays an empty optional.
std::vector<Database::Row> Database::readRows(std::string_view table,
                                              const std::vector<std::string_view>& fields) const {
    std::vector<Row> rows;
    forEachRow(table, fields, [&](RowView values) {
        Row& row = rows.emplace_back(fields.size());
        for (std::size_t f = 0; f < fields.size(); ++f)
            if (values[f]) row[f].emplace(*values[f]);
    });
    return rows;
}

// Column 0 of the answer is the rowid, so fields are placed from 1. For example, fields {"name",
// "x"} on a table that has Name but no x give SELECT rowid, "Name" … with at = {1, 0}. The missing
// field fails only at the first row, so an empty table raises nothing. The views given to each are
// valid only during that call.
void Database::forEachRow(std::string_view table, const std::vector<std::string_view>& fields,
                          const std::function<void(RowView values)>& each) const {
    auto& c = connection();
    const auto name = c.resolveTable(table);
    std::string sql = "SELECT rowid";
    std::vector<int> at;  // each field's place in the answer; 0 for a field the table lacks
    int next = 1;
    const auto columns = c.columns(name);
    for (const auto field : fields) {
        const auto col = std::find_if(columns.begin(), columns.end(),
                                      [&](const detail::ColumnInfo& info) { return equalText(info.name, field); });
        if (col == columns.end()) {
            at.push_back(0);
            continue;
        }
        sql += ", " + quoteIdentifier(col->name);
        at.push_back(next++);
    }
    sql += " FROM " + quoteIdentifier(name) + " ORDER BY rowid";
    auto use = c.prepare(sql);
    std::vector<std::optional<std::string_view>> values(fields.size());
    try {
        while (use->executeStep()) {
            for (std::size_t f = 0; f < fields.size(); ++f) {
                if (at[f] == 0) throw fieldNotFound();
                const SQLite::Column value = use->getColumn(at[f]);
                if (value.isNull()) {
                    values[f].reset();
                    continue;
                }
                // Text first, then its length, as the engine asks.
                const char* text = value.getText();
                values[f].emplace(text, static_cast<std::size_t>(value.getBytes()));
            }
            each(values.data());
        }
    } catch (const SQLite::Exception& e) {
        detail::raise(e, name);
    }
}

// begun_ is false when a transaction was already open. The guard then leaves that transaction to
// its owner and ends nothing.
Database::Snapshot::Snapshot(const Database& database) : connection_(database.connection_) {
    database.connection();  // a closed database fails here
    begun_ = connection_->beginRead();
}

Database::Snapshot::~Snapshot() {
    if (begun_) connection_->endRead();
}

// With a busy timeout of 0, an operation on a file that another connection has locked fails at
// once instead of waiting.
Database::NoWait::NoWait(Database& database) : connection_(database.connection_) {
    database.connection();  // a closed database fails here
    connection_->handle().setBusyTimeout(0);
}

Database::NoWait::~NoWait() {
    try {
        connection_->handle().setBusyTimeout(static_cast<int>(timing::busyTimeout().count()));
    } catch (...) {
        // Leaving a scope must not fail; the connection keeps not waiting.
    }
}

// Nesting is counted by the connection: the outermost call is BEGIN and COMMIT, inner calls are
// savepoints.
void Database::beginTrans() { connection().begin(); }
void Database::commitTrans() { connection().commit(); }
void Database::rollback() { connection().rollback(); }
int Database::transactionDepth() const { return connection().transactionDepth(); }

}  // namespace tv::db
