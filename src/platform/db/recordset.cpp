/*
 * A record set over one table, built from a list of row keys (rowids) fixed when the set is made
 * or filled by takeRows, a position in that list, a cache of rows read ahead, and a pending edit.
 * Moves walk the key list and skip rows deleted through this set. Field reads go through readRow,
 * which reads up to 128 rows in one statement and keeps them while this program has not written
 * (writeGeneration) and either 50 ms have not passed or the connection's data version is
 * unchanged. addNew or edit starts a buffer that setField fills and update writes as one INSERT or
 * UPDATE with bound values; moving drops it. After close, most calls fail with 3420 through
 * connection().
 */
#include "platform/db/recordset.h"

#include <algorithm>
#include <atomic>
#include <unordered_set>

#include "platform/db/connection.h"
#include "platform/db/failures.h"
#include "platform/db/text.h"
#include "platform/db/timing.h"

namespace tv::db {
namespace {

using detail::quoteIdentifier;

// Rows read in one statement: enough to make walking a set cheap, few enough
// that showing one row costs little.
constexpr std::size_t kReadAhead = 128;
// How long rows read ahead stand for the file without asking whether another
// program committed: another program's change is seen after this at the
// latest. Asking costs a statement, so not at every field.
constexpr auto kReadTrust = std::chrono::milliseconds(50);

// The counter is shared by all sets and atomic, so sets made on different threads get distinct
// ids. It starts at 1, so a default Bookmark, whose set is 0, never matches a set.
std::uint64_t nextSetId() {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

}  // namespace

// The caller supplies the keys, and each one starts as not deleted. The read cache starts empty,
// so the first field read fills it.
Recordset::Recordset(std::shared_ptr<detail::Connection> connection, std::string table, Type type,
                     std::vector<detail::ColumnInfo> columns, std::vector<std::int64_t> rowids)
    : connection_(std::move(connection)),
      table_(std::move(table)),
      quotedTable_(quoteIdentifier(table_)),
      type_(type),
      columns_(std::move(columns)),
      id_(nextSetId()) {
    // Both SELECT texts are built once per set. For example, readSql_ ends in "IN (?1, ?2, …,
    // ?128)", one place for each row read ahead.
    const std::string select = selectAll(columns_, quotedTable_) + " WHERE rowid ";
    readRangeSql_ = select + "BETWEEN ?1 AND ?2";
    readSql_ = select + "IN (";
    for (std::size_t n = 1; n <= kReadAhead; ++n) {
        readSql_ += n > 1 ? ", ?" : "?";
        readSql_ += std::to_string(n);
    }
    readSql_ += ")";
    entries_.reserve(rowids.size());
    for (auto id : rowids) entries_.push_back({id, false});
    live_ = entries_.size();
    // With no rows the position is -1, before the first row.
    position_ = live_ > 0 ? 0 : -1;
}

Recordset::~Recordset() = default;

// The rowid is column 0, so field c of columns is column c + 1 of the answer; rowOf relies on
// this.
std::string Recordset::selectAll(const std::vector<detail::ColumnInfo>& columns, const std::string& quotedTable) {
    std::string select = "SELECT rowid";
    for (const auto& col : columns) select += ", " + quoteIdentifier(col.name);
    return select + " FROM " + quotedTable;
}

// found marks a row the engine returned; a row left as default in readRow's answer was not found.
// A NULL stays nullopt, and text is copied with its byte count, so a zero byte inside a value is
// kept.
Recordset::ReadRow Recordset::rowOf(SQLite::Statement& rows) const {
    ReadRow row;
    row.found = true;
    row.values.resize(columns_.size());
    for (std::size_t c = 0; c < columns_.size(); ++c) {
        const auto value = rows.getColumn(static_cast<int>(c + 1));
        if (!value.isNull()) row.values[c].emplace(value.getText(), static_cast<std::size_t>(value.getBytes()));
    }
    return row;
}

// The statement must return the rowid first and then the columns in the order selectAll gives.
// Every key is appended, but only the first 128 rows are cached. The generation and data version
// are taken before reading, so a write made during the read makes the next readRow read again.
void Recordset::takeRows(SQLite::Statement& rows) {
    const std::uint64_t generation = detail::writeGeneration();
    readAt_ = timing::now();
    readVersion_ = connection().dataVersion();
    try {
        while (rows.executeStep()) {
            if (entries_.size() < kReadAhead) read_.push_back(rowOf(rows));
            entries_.push_back({rows.getColumn(0).getInt64(), false});
        }
    } catch (const SQLite::Exception& e) {
        detail::raise(e, table_);
    }
    // The cache is taken to start at entry 0, which holds only when entries_ and read_ were empty
    // before the call.
    readFirst_ = 0;
    readGeneration_ = generation;
    live_ = entries_.size();
    position_ = live_ > 0 ? 0 : -1;
}

// A closed set has no connection. Many methods call this only for that check, so they fail with
// 3420 after close.
detail::Connection& Recordset::connection() const {
    if (!connection_) throw objectClosed();
    return *connection_;
}

// A linear search for the first column whose name equalText accepts; an unknown name fails with
// 3265.
std::size_t Recordset::column(std::string_view name) const {
    for (std::size_t i = 0; i < columns_.size(); ++i)
        if (equalText(columns_[i].name, name)) return i;
    throw fieldNotFound();
}

// Fails with 3021 before the first row, after the last, and on a row deleted through this set.
const Recordset::Entry& Recordset::current() const {
    if (position_ < 0 || position_ >= static_cast<std::ptrdiff_t>(entries_.size()) || entries_[position_].deleted)
        throw noCurrentRecord();
    return entries_[position_];
}

// Asks the file itself, so a row removed by another connection is seen, not just one marked
// deleted here.
bool Recordset::rowExists(std::int64_t rowid) const {
    auto st = connection().prepare("SELECT 1 FROM " + quotedTable_ + " WHERE rowid = ?1");
    try {
        st->bind(1, rowid);
        return st->executeStep();
    } catch (const SQLite::Exception& e) {
        detail::raise(e, table_);
    }
}

void Recordset::dropEdit() {
    mode_ = EditMode::None;
    pending_.clear();
}

// --- moving -----------------------------------------------------------------

bool Recordset::eof() const {
    // Called only to check that the set is open.
    connection();
    return live_ == 0 || position_ >= static_cast<std::ptrdiff_t>(entries_.size());
}

bool Recordset::bof() const {
    connection();
    return live_ == 0 || position_ < 0;
}

// live_ > 0 means at least one entry is not deleted, so the skip loop stops inside entries_. Every
// move drops a pending edit without writing it.
void Recordset::moveFirst() {
    connection();
    if (live_ == 0) throw noCurrentRecord();
    dropEdit();
    position_ = 0;
    while (entries_[position_].deleted) ++position_;
}

void Recordset::moveLast() {
    connection();
    if (live_ == 0) throw noCurrentRecord();
    dropEdit();
    position_ = static_cast<std::ptrdiff_t>(entries_.size()) - 1;
    while (entries_[position_].deleted) --position_;
}

// Can stop at entries_.size(), which is eof. For example, with entries [A, B deleted] and the
// position at 0, the position becomes 2.
void Recordset::moveNext() {
    if (eof()) throw noCurrentRecord();
    dropEdit();
    const auto end = static_cast<std::ptrdiff_t>(entries_.size());
    do ++position_;
    while (position_ < end && entries_[position_].deleted);
}

// Can stop at -1, which is bof, when every earlier entry is deleted.
void Recordset::movePrevious() {
    if (bof()) throw noCurrentRecord();
    dropEdit();
    do --position_;
    while (position_ >= 0 && entries_[position_].deleted);
}

// --- fields -----------------------------------------------------------------

const Recordset::ReadRow& Recordset::readRow(std::size_t index) const {
    // A cached row serves only while the index lies in the cached window and this program has
    // written nothing since it was read.
    const auto now = timing::now();
    if (index >= readFirst_ && index < readFirst_ + read_.size() && readGeneration_ == detail::writeGeneration()) {
        if (now - readAt_ < kReadTrust) return read_[index - readFirst_];
        // A while has passed: the rows still hold unless another program
        // committed meanwhile.
        if (connection().dataVersion() == readVersion_) {
            readAt_ = now;
            return read_[index - readFirst_];
        }
    }

    // On a miss, up to 128 rows are read starting at index; index must be below entries_.size().
    // For example, with 300 entries and index 250, count is 50.
    read_.clear();
    const std::int64_t version = connection().dataVersion();
    const std::size_t count = std::min(kReadAhead, entries_.size() - index);
    const std::uint64_t generation = detail::writeGeneration();
    // Rows that lie close together (a whole table, as mostly) are read as one
    // range; scattered ones by their keys.
    const std::int64_t low = entries_[index].rowid;
    const std::int64_t high = entries_[index + count - 1].rowid;
    // For example, keys 10 to 20 with count 8 give 10 < 16, a range; keys 1 and 500 with count 2
    // give 499 ≥ 4, a key list. The bound limits how many table rows outside the set a range may
    // also return; those rows match no entry and are ignored.
    const bool range = low <= high && static_cast<std::uint64_t>(high - low) < 2 * count;
    auto st = connection().prepare(range ? readRangeSql_ : readSql_);
    try {
        if (range) {
            st->bind(1, low);
            st->bind(2, high);
        } else {
            // Unused places repeat the first row; the answer is matched by rowid.
            for (std::size_t n = 0; n < kReadAhead; ++n)
                st->bind(static_cast<int>(n + 1), entries_[index + (n < count ? n : 0)].rowid);
        }
        // Every place starts with found false, so a key the engine does not return reports 3167 in
        // field().
        std::vector<ReadRow> rows(count);
        const auto first = entries_.begin() + static_cast<std::ptrdiff_t>(index);
        const auto last = first + static_cast<std::ptrdiff_t>(count);
        const auto byRowid = [](const Entry& e, std::int64_t id) { return e.rowid < id; };
        // A set keeps its rows by key, so they are mostly in rowid order: then
        // a row of the answer is found by halving.
        const bool ordered =
            std::is_sorted(first, last, [](const Entry& a, const Entry& b) { return a.rowid < b.rowid; });
        while (st->executeStep()) {
            const std::int64_t rowid = st->getColumn(0).getInt64();
            // A rowid may stand twice: a row deleted here keeps its place
            // in the set, and the engine may give its key to a row added
            // after it.
            for (auto e = ordered ? std::lower_bound(first, last, rowid, byRowid) : first; e != last; ++e) {
                if (e->rowid != rowid) {
                    if (ordered) break;
                    continue;
                }
                rows[static_cast<std::size_t>(e - first)] = rowOf(*st);
            }
        }
        read_ = std::move(rows);
    } catch (const SQLite::Exception& e) {
        detail::raise(e, table_);
    }
    // The version and generation were taken before the read, so a change committed during it leads
    // the next call to check again.
    readFirst_ = index;
    readGeneration_ = generation;
    readAt_ = now;
    readVersion_ = version;
    // The front is the row at index, because the window starts there.
    return read_.front();
}

std::optional<std::string> Recordset::field(std::string_view name) const {
    connection();
    const auto index = column(name);
    // While adding, only values set since addNew are seen; a field not set reads as nullopt,
    // whatever the table would store.
    if (mode_ == EditMode::Add) return pending_[index] ? *pending_[index] : std::nullopt;
    if (mode_ == EditMode::Edit && pending_[index]) return *pending_[index];
    current();
    // position_ is valid here because current() has just checked it.
    const ReadRow& row = readRow(static_cast<std::size_t>(position_));
    // The row was removed from the file by another connection.
    if (!row.found) throw recordDeleted();
    return row.values[index];
}

std::vector<std::string> Recordset::fieldNames() const {
    connection();
    std::vector<std::string> names;
    for (const auto& col : columns_) names.push_back(col.name);
    return names;
}

// --- editing ----------------------------------------------------------------

void Recordset::addNew() {
    // Needs no current row, and replaces any pending edit.
    connection();
    mode_ = EditMode::Add;
    pending_.assign(columns_.size(), std::nullopt);
}

void Recordset::edit() {
    connection();
    const auto rowid = current().rowid;
    // Checked against the file now, so an edit of a row removed elsewhere fails at once rather
    // than at update.
    if (!rowExists(rowid)) throw recordDeleted();
    mode_ = EditMode::Edit;
    pending_.assign(columns_.size(), std::nullopt);
}

void Recordset::setField(std::string_view name, std::string_view value) {
    connection();
    // The name is checked first, so an unknown field gives 3265 even with no edit under way. The
    // mode check then makes sure addNew or edit has sized pending_.
    const auto index = column(name);
    if (mode_ == EditMode::None) throw noUpdateInProgress();
    pending_[index] = std::optional<std::string>(std::string(value));
}

Recordset::EditMode Recordset::editMode() const { return mode_; }

void Recordset::cancelUpdate() {
    connection();
    if (mode_ == EditMode::None) throw noUpdateInProgress();
    dropEdit();
}

void Recordset::update() {
    auto& c = connection();
    if (mode_ == EditMode::None) throw noUpdateInProgress();
    std::vector<std::size_t> touched;
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        if (!pending_[i]) continue;
        const auto& value = *pending_[i];
        // Sizes count characters, not bytes: with size 5, a 6-character value fails with 3163
        // before any statement runs, and the edit stays pending.
        if (value && columns_[i].size > 0 && characterCount(*value) > static_cast<std::size_t>(columns_[i].size))
            throw fieldTooSmall();
        touched.push_back(i);
    }
    try {
        if (mode_ == EditMode::Add) {
            std::string sql = "INSERT INTO " + quotedTable_;
            // With no field set, the row gets the table's defaults. Otherwise, for example, fields
            // 0 and 2 give INSERT INTO "t" ("a", "c") VALUES (?1, ?2).
            if (touched.empty()) {
                sql += " DEFAULT VALUES";
            } else {
                std::string names, marks;
                for (std::size_t n = 0; n < touched.size(); ++n) {
                    if (n) names += ", ", marks += ", ";
                    names += quoteIdentifier(columns_[touched[n]].name);
                    marks += "?" + std::to_string(n + 1);
                }
                sql += " (" + names + ") VALUES (" + marks + ")";
            }
            {
                auto st = c.prepare(sql);
                for (std::size_t n = 0; n < touched.size(); ++n) {
                    const auto& value = *pending_[touched[n]];
                    if (value) st->bind(static_cast<int>(n + 1), *value);
                    else st->bind(static_cast<int>(n + 1));
                }
                st->exec();
            }
            const bool wasAfterLast = position_ >= static_cast<std::ptrdiff_t>(entries_.size());
            // The key of the row just inserted through this connection is appended at the end of
            // the set.
            entries_.push_back({c.handle().getLastInsertRowid(), false});
            ++live_;
            // A position that was past the last row moves to the new end, so the set stays at eof
            // instead of landing on the new row. Any other position is kept.
            if (wasAfterLast) position_ = static_cast<std::ptrdiff_t>(entries_.size());
        } else {
            // The position is the row that edit() checked; a move in between would have dropped
            // the edit.
            const auto rowid = entries_[position_].rowid;
            if (touched.empty()) {
                // With nothing changed, the update only checks that the row is still there.
                if (!rowExists(rowid)) throw recordDeleted();
            } else {
                std::string sql = "UPDATE " + quotedTable_ + " SET ";
                for (std::size_t n = 0; n < touched.size(); ++n) {
                    if (n) sql += ", ";
                    sql += quoteIdentifier(columns_[touched[n]].name) + " = ?" + std::to_string(n + 1);
                }
                // For example, two fields give SET "a" = ?1, "b" = ?2 WHERE rowid = ?3.
                sql += " WHERE rowid = ?" + std::to_string(touched.size() + 1);
                auto st = c.prepare(sql);
                for (std::size_t n = 0; n < touched.size(); ++n) {
                    const auto& value = *pending_[touched[n]];
                    if (value) st->bind(static_cast<int>(n + 1), *value);
                    else st->bind(static_cast<int>(n + 1));
                }
                st->bind(static_cast<int>(touched.size() + 1), rowid);
                // No row changed means another connection removed it; the edit stays pending.
                if (st->exec() == 0) throw recordDeleted();
            }
        }
    } catch (const SQLite::Exception& e) {
        detail::raise(e, table_);
    }
    // Reached only after a successful write.
    dropEdit();
}

// The entry is kept and marked deleted rather than erased, so the indexes held by bookmarks and
// the read cache stay valid. The position stays on the deleted entry, so current() fails until the
// next move.
void Recordset::deleteCurrent() {
    auto& c = connection();
    const auto index = position_;
    const auto rowid = current().rowid;
    auto st = c.prepare("DELETE FROM " + quotedTable_ + " WHERE rowid = ?1");
    try {
        st->bind(1, rowid);
        // No row deleted means it was already removed elsewhere, and the set is left unchanged.
        if (st->exec() == 0) throw recordDeleted();
    } catch (const SQLite::Exception& e) {
        detail::raise(e, table_);
    }
    dropEdit();
    entries_[index].deleted = true;
    --live_;
}

// --- finding and bookmarks --------------------------------------------------

void Recordset::findFirst(std::string_view field, std::string_view text, Match match) {
    auto& c = connection();
    // A Table-type set fails with 3251, and an unknown field fails with 3265.
    if (type_ == Type::Table) throw notSupported();
    const auto& name = columns_[column(field)].name;
    // The engine picks the matching rows (its comparison, letter case aside;
    // the text is bound, so no character of it acts as a pattern); the set
    // decides which of them comes first.
    const std::string test = match == Match::Equal
                                 ? quoteIdentifier(name) + " = ?1 COLLATE " + kTextCollation
                                 : "substr(" + quoteIdentifier(name) + ", 1, length(?1)) = ?1 COLLATE " + kTextCollation;
    std::unordered_set<std::int64_t> matching;
    {
        auto st = c.prepare("SELECT rowid FROM " + quotedTable_ + " WHERE " + test);
        try {
            st->bind(1, std::string(text));
            while (st->executeStep()) matching.insert(st->getColumn(0).getInt64());
        } catch (const SQLite::Exception& e) {
            detail::raise(e, table_);
        }
    }
    // The search always starts at the first entry. Rows that match in the table but are not in
    // this set are ignored.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (!entries_[i].deleted && matching.count(entries_[i].rowid)) {
            dropEdit();
            position_ = static_cast<std::ptrdiff_t>(i);
            noMatch_ = false;
            return;
        }
    }
    // A failed find keeps both the position and any pending edit.
    noMatch_ = true;
}

bool Recordset::noMatch() const {
    connection();
    return noMatch_;
}

// Needs a current row. The mark holds this set's id, so only this set accepts it.
Bookmark Recordset::bookmark() const {
    connection();
    current();
    return Bookmark{id_, static_cast<std::size_t>(position_)};
}

// Checks only that there is a current row; it makes no separate check that the set is open.
RowKey Recordset::key() const { return RowKey{current().rowid}; }

void Recordset::setBookmark(const Bookmark& mark) {
    connection();
    // A mark from another set, or one beyond this set's entries, fails with 3159.
    if (mark.set != id_ || mark.index >= entries_.size()) throw notValidBookmark();
    // A row deleted through this set fails with 3167.
    if (entries_[mark.index].deleted) throw recordDeleted();
    dropEdit();
    position_ = static_cast<std::ptrdiff_t>(mark.index);
}

long Recordset::recordCount() const {
    connection();
    // Rows removed by other connections are still counted until this set touches them.
    return static_cast<long>(live_);
}

void Recordset::close() {
    // Dropping the connection is what makes the guarded calls fail with 3420 from now on.
    connection_.reset();
    // A closed set may stay in the shared state for long: it keeps nothing.
    std::vector<Entry>().swap(entries_);
    std::vector<ReadRow>().swap(read_);
    pending_.clear();
    live_ = 0;
    mode_ = EditMode::None;
}

}  // namespace tv::db
