/*
 * Mirrors the rows of the Queue table as in-memory entries, so the queue's count, company and
 * pending pages are answered without reading the database. Each change writes or removes rows
 * inside a transaction first and touches the entries only after the commit succeeds. A row that
 * cannot be removed stays behind as a Sent or Dropped entry for removeKeptRows to retry. Sent ones
 * are also recorded through writeMarks, so a later start() can tell them apart. Failures are
 * gathered by trouble() into one report that the caller collects with takeReport().
 */
#include "app/queue_keeper.h"

#include <algorithm>
#include <map>
#include <utility>

#include "platform/db/database.h"
#include "platform/db/recordset.h"

namespace tv::app {

namespace {

constexpr const char* kTable = "Queue";

using State = QueueKeeper::Entry::State;

// The values a row of this entry holds: a key alone may have passed to a
// row added later.
db::Database::FieldValues holding(const QueueKeeper::Entry& entry) {
    return {{"QPin", entry.page.unit}, {"QMessage", entry.page.message}};
}

// A statement that meets a lock another program holds fails at once, unless
// the caller can wait.
struct MaybeNoWait {
    // The NoWait guard exists only when `wait` is false, and lives as long as this object, so it
    // covers every statement issued while the enclosing scope lasts.
    MaybeNoWait(db::Database& database, bool wait) {
        if (!wait) noWait.emplace(database);
    }
    std::optional<db::Database::NoWait> noWait;
};

// Every row of the table: its key and its page, as stored.
std::vector<std::pair<db::RowKey, Page>> readTable(db::Database& d) {
    std::vector<std::pair<db::RowKey, Page>> rows;
    auto queue = d.openRecordset(kTable, db::Type::Dynaset);
    for (; !queue->eof(); queue->moveNext())
        rows.push_back({queue->key(), {queue->field("QPin").value_or(""), queue->field("QMessage").value_or("")}});
    return rows;
}

// Writes a new row; its key.
db::RowKey addRow(db::Recordset& queue, const std::string& unit, const std::string& message) {
    queue.addNew();
    queue.setField("QPin", unit);
    queue.setField("QMessage", message);
    queue.update();
    queue.moveLast();  // a row added here stands last
    return queue.key();
}

}  // namespace

QueueKeeper::QueueKeeper(std::function<db::Database&()> database, std::filesystem::path folder)
    : database_(std::move(database)), folder_(std::move(folder)) {}

int QueueKeeper::gintQueueCount() const {
    // Counts only Waiting entries; Sent and Dropped entries kept for row removal are not queued
    // pages.
    return static_cast<int>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.state == State::Waiting; }));
}

std::string QueueKeeper::gstrQueueCompany() const {
    // The first waiting entry's company is returned; an empty string means nothing waits.
    for (const Entry& e : entries_)
        if (e.state == State::Waiting) return e.company;
    return {};
}

const QueueKeeper::Entry* QueueKeeper::find(EntryId id) const {
    for (const Entry& e : entries_)
        if (e.id == id) return &e;
    return nullptr;
}

// Reuses the const lookup and drops the constness of its result, which is allowed because `*this`
// is non-const here.
QueueKeeper::Entry* QueueKeeper::findEntry(EntryId id) { return const_cast<Entry*>(std::as_const(*this).find(id)); }

int QueueKeeper::waitingBesides(const std::string& group) const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return e.state == State::Waiting && e.group != group;
    }));
}

std::vector<QueueKeeper::EntryId> QueueKeeper::waitingFor(const std::string& company) const {
    std::vector<EntryId> ids;
    for (const Entry& e : entries_)
        if (e.state == State::Waiting && e.company == company) ids.push_back(e.id);
    return ids;
}

void QueueKeeper::start() {
    std::exception_ptr failure;
    try {
        // If the mark file cannot be read, marks_ keeps its earlier contents, so found rows may
        // count as unsent and be named as leftovers.
        marks_ = data::readSentMarks(folder_);
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    // Set before the read, so a read that throws leaves it true and settle() retries later.
    unread_ = true;
    try {
        // Runs even when the marks failed to read; the first of the two failures is rethrown only
        // after both were tried.
        readUnknownRows(true);
    } catch (const std::exception&) {
        if (!failure) failure = std::current_exception();
    }
    if (failure) std::rethrow_exception(failure);
}

void QueueKeeper::readUnknownRows(bool wait) {
    db::Database& d = database();
    const MaybeNoWait noWait(d, wait);
    struct Found {
        db::RowKey row;
        Page page;
        bool sent;
    };
    std::vector<Found> found;
    // Read and removed in one transaction: the keys read are the rows
    // removed.
    db::Transaction transaction(d);
    // A row counts as unknown when no entry holds its key; a throw here leaves unread_ true.
    for (auto& [row, page] : readTable(d))
        if (std::none_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.row == row; }))
            found.push_back({row, std::move(page), false});
    // Cleared as soon as the table is read, so a failed removal below keeps the rows as entries
    // instead of reading them again.
    unread_ = false;
    // A mark names its row by key and by what the row holds.
    const bool hadMarks = !marks_.empty();
    for (Found& f : found)
        f.sent = std::any_of(marks_.begin(), marks_.end(), [&](const data::SentMark& m) {
            // Example: mark {7, "123", "hi"} matches row 7 only if it still holds "123"/"hi"; a
            // row 7 with other content counts as unsent.
            return m.row == f.row.value && m.unit == f.page.unit && m.message == f.page.message;
        });
    marks_.clear();  // each is now a row found, or a row gone

    std::exception_ptr kept;
    try {
        for (const Found& f : found) d.deleteRow(kTable, f.row);
        transaction.commit();
    } catch (const std::exception&) {
        kept = std::current_exception();
    }
    bool sentKept = false;
    for (const Found& f : found) {
        // Unsent rows are reported as leftovers whether or not their removal succeeded; they are
        // never queued as Waiting.
        if (!f.sent) report_.leftovers.push_back(f.page);
        if (!kept) continue;
        // Only when removal failed: kept as Sent or Dropped so removeKeptRows retries them and no
        // call ever sends them.
        entries_.push_back({nextId_++, f.page, {}, {}, f.row, f.sent ? State::Sent : State::Dropped});
        sentKept = sentKept || f.sent;
    }
    if (kept && std::any_of(found.begin(), found.end(), [](const Found& f) { return !f.sent; }))
        report_.leftoversKept = kept;
    // Rewritten when old marks were dropped from marks_, or when sent rows are still kept and must
    // stay marked.
    if (hadMarks || sentKept) writeMarks();
}

void QueueKeeper::forgetKey(db::RowKey row) {
    std::vector<Page> gone;
    // Sent and Dropped entries with this key go silently; only waiting pages are named.
    std::erase_if(entries_, [&](const Entry& e) {
        if (e.row != row) return false;
        if (e.state == State::Waiting) gone.push_back(e.page);
        return true;
    });
    if (!gone.empty()) trouble(Trouble::Kind::RowsGone, nullptr, std::move(gone));
}

void QueueKeeper::add(const Page& page, const std::string& company) {
    db::Database& d = database();
    db::Transaction transaction(d);
    db::RowKey row;
    {
        auto queue = d.openRecordset(kTable, db::Type::Dynaset);
        // The recordset is closed at the end of this block, before the commit.
        row = addRow(*queue, page.unit, page.message);
    }
    transaction.commit();
    // Must precede the push, or the new entry would be erased as the old holder of its own key.
    forgetKey(row);
    entries_.push_back({nextId_++, page, company, {}, row, State::Waiting});
}

void QueueKeeper::replaceGroup(const std::string& group, const std::vector<std::string>& units,
                               const std::string& message, const std::string& company) {
    db::Database& d = database();
    db::Transaction transaction(d);
    std::vector<EntryId> replaced;
    for (const Entry& e : entries_) {
        // Only the group's waiting entries are replaced; its Sent or Dropped entries stay for
        // removeKeptRows.
        if (e.group != group || e.state != State::Waiting) continue;
        d.deleteRow(kTable, e.row, holding(e));
        replaced.push_back(e.id);
    }
    std::vector<db::RowKey> rows;
    {
        auto queue = d.openRecordset(kTable, db::Type::Dynaset);
        for (const std::string& unit : units) rows.push_back(addRow(*queue, unit, message));
    }
    // Entries change only after this commit, so a throw above leaves them as they were.
    transaction.commit();

    std::erase_if(entries_, [&](const Entry& e) {
        return std::find(replaced.begin(), replaced.end(), e.id) != replaced.end();
    });
    for (std::size_t i = 0; i < units.size(); ++i) {
        // rows[i] is the key written for units[i], because addRow was called in the same order.
        forgetKey(rows[i]);
        entries_.push_back({nextId_++, {units[i], message}, company, group, rows[i], State::Waiting});
    }
}

std::vector<QueueKeeper::EntryId> QueueKeeper::confirm(const std::vector<EntryId>& pages) {
    // The rows as the table holds them now, when it can be read at once.
    std::optional<std::map<db::RowKey, Page>> rows;
    try {
        db::Database& d = database();
        const db::Database::NoWait noWait(d);
        std::map<db::RowKey, Page> read;
        for (auto& [row, page] : readTable(d)) read[row] = std::move(page);
        rows = std::move(read);
    } catch (const std::exception&) {
        // Held: the pages are as the keeper knows them.
    }
    std::vector<EntryId> confirmed;
    std::vector<Page> gone;
    for (EntryId id : pages) {
        const Entry* e = find(id);
        // Unknown ids and pages no longer waiting are skipped without a word.
        if (!e || e->state != State::Waiting) continue;
        if (rows) {
            const auto row = rows->find(e->row);
            // A key now holding other content counts as gone, like a missing key.
            if (row == rows->end() || row->second != e->page) {
                gone.push_back(e->page);
                std::erase_if(entries_, [&](const Entry& x) { return x.id == id; });
                continue;
            }
        }
        confirmed.push_back(id);
    }
    if (!gone.empty()) trouble(Trouble::Kind::RowsGone, nullptr, std::move(gone));
    return confirmed;
}

void QueueKeeper::sent(EntryId id) {
    Entry* e = findEntry(id);
    if (!e || e->state != State::Waiting) return;
    // Set before the delete, so a failed delete leaves the page Sent and it can never ride a later
    // call.
    e->state = State::Sent;
    try {
        // The call's timetable does not wait on a file another program
        // holds: a row that cannot go now goes later.
        db::Database& d = database();
        const db::Database::NoWait noWait(d);
        d.deleteRow(kTable, e->row, holding(*e));
    } catch (const std::exception&) {
        trouble(Trouble::Kind::SentRowKept, std::current_exception(), {e->page});
        // The kept row is recorded so a later start removes it without naming it.
        writeMarks();
        return;
    }
    std::erase_if(entries_, [&](const Entry& x) { return x.id == id; });
}

void QueueKeeper::empty() {
    // No database access at all when nothing is held.
    if (entries_.empty()) return;
    try {
        db::Database& d = database();
        db::Transaction transaction(d);
        // Rows of Sent and Dropped entries are removed too, in the same transaction.
        for (const Entry& e : entries_) d.deleteRow(kTable, e.row, holding(e));
        transaction.commit();
    } catch (const std::exception&) {
        std::vector<Page> waiting;
        for (const Entry& e : entries_)
            if (e.state == State::Waiting) waiting.push_back(e.page);
        if (!waiting.empty()) trouble(Trouble::Kind::NotEmptied, std::current_exception(), std::move(waiting));
        return;
    }
    bool hadSent = false;
    for (const Entry& e : entries_) {
        // Only pages never sent count as dropped.
        if (e.state == State::Waiting) report_.dropped.push_back(e.page);
        hadSent = hadSent || e.state == State::Sent;
    }
    entries_.clear();
    // Sent entries are gone now, so the mark file is rewritten without them.
    if (hadSent) writeMarks();
}

bool QueueKeeper::unsettled() const {
    return unread_ ||
           std::any_of(entries_.begin(), entries_.end(), [](const Entry& e) { return e.state != State::Waiting; });
}

void QueueKeeper::removeKeptRows(bool wait) {
    const auto kept = [](const Entry& e) { return e.state != State::Waiting; };
    if (std::none_of(entries_.begin(), entries_.end(), kept)) return;
    try {
        db::Database& d = database();
        const MaybeNoWait noWait(d, wait);
        db::Transaction transaction(d);
        for (const Entry& e : entries_)
            if (kept(e)) d.deleteRow(kTable, e.row, holding(e));
        transaction.commit();
    } catch (const std::exception&) {
        // The entries keep their states, and unsettled() stays true.
        return;  // still held: told when it first failed, tried again later
    }
    const bool hadSent =
        std::any_of(entries_.begin(), entries_.end(), [](const Entry& e) { return e.state == State::Sent; });
    std::erase_if(entries_, kept);
    if (hadSent) writeMarks();
}

void QueueKeeper::settle() {
    // Kept rows are removed first, then any table not read yet is read.
    removeKeptRows(false);
    if (!unread_) return;
    try {
        readUnknownRows(false);
    } catch (const std::exception&) {
        // Still unreadable: its rows wait, unsent, for a later look.
    }
}

void QueueKeeper::settleBeforeEnd() { removeKeptRows(true); }

void QueueKeeper::writeMarks() {
    // The file is rewritten whole: start-up marks not yet resolved, plus one mark per Sent entry
    // still held.
    std::vector<data::SentMark> marks = marks_;
    std::vector<Page> pages;
    for (const Entry& e : entries_) {
        if (e.state != State::Sent) continue;
        marks.push_back({e.row.value, e.page.unit, e.page.message});
        pages.push_back(e.page);
    }
    try {
        data::writeSentMarks(folder_, marks);
    } catch (const std::exception&) {
        // A mark file left behind names rows that are gone: harmless.
        if (!marks.empty()) trouble(Trouble::Kind::MarkNotWritten, std::current_exception(), std::move(pages));
    }
}

void QueueKeeper::trouble(Trouble::Kind kind, std::exception_ptr cause, std::vector<Page> pages) {
    for (Trouble& t : report_.troubles) {
        if (t.kind != kind) continue;
        // One sentence a kind: the first cause, every page.
        if (kind == Trouble::Kind::SentRowKept || kind == Trouble::Kind::RowsGone)
            t.pages.insert(t.pages.end(), pages.begin(), pages.end());
        else
            t.pages = std::move(pages);  // what is true now
        return;
    }
    report_.troubles.push_back({kind, std::move(cause), std::move(pages)});
}

// Returns the report and leaves an empty one, so each trouble is handed over once.
QueueKeeper::Report QueueKeeper::takeReport() { return std::exchange(report_, {}); }

}  // namespace tv::app
