#pragma once
// The queue's one keeper: the only code that reads or writes the Queue
// table. It holds each queued page as one entry (unit number, message, its
// paging company, the group it came from, its row), and everything else the
// program says of the queue (the count, its company, whether pages are
// pending, a group's kept pages) is read from those entries.
//
// What it keeps true, at every moment:
//  1. A page reaches only its own company's terminal, at most once: a call
//     takes its queued pages only from the entries waiting for the company
//     it dials, and an entry stops waiting for good when its page is logged
//     as sent. Rows of the table the keeper did not write or read itself (a
//     start-up that could not read the file, another program's) are never
//     sent.
//  2. Every queued page is exactly one of: waiting (counted in "Queue
//     Messages"), logged as sent, or named as dropped (in a report the
//     window shows). A group sent again replaces its own waiting pages.
//  3. A page logged as sent is never named unsent, in this run or the next:
//     its row is removed at once, or, when the file is held, kept as sent
//     (never sent again, never named), removed at the next chance (each
//     second, and before the program ends within one busy wait) and marked
//     in queuesent.dat, so that a later start removes it without a word.
//     The one gap left is a program killed between writing the page's log
//     line and trying its row's removal.
//  4. The entries waiting are all of one company.
// Where a row cannot be written or removed, the entry stays in the state
// that is true of it and the failure waits in the report, to be told once
// the line is down.
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/sent_marks.h"
#include "platform/db/definitions.h"

namespace tv::db {
class Database;
}

namespace tv::app {

// A page as the page log and the operator know it: unit number and message.
struct Page {
    std::string unit;
    std::string message;
    friend bool operator==(const Page&, const Page&) = default;
};

class QueueKeeper {
public:
    using EntryId = std::uint64_t;

    struct Entry {
        enum class State {
            Waiting,  // not sent: counted, rides the next call to its company
            Sent,     // logged as sent; its row is still to be removed
            Dropped,  // named as dropped; its row is still to be removed
        };
        EntryId id = 0;
        Page page;
        std::string company;
        std::string group;  // the group table it came from; empty for Add to queue
        db::RowKey row;
        State state = State::Waiting;
    };

    // What went wrong with the table, for the window to word when it tells.
    struct Trouble {
        enum class Kind {
            SentRowKept,     // pages logged as sent whose rows could not be removed
            NotEmptied,      // the queue could not be emptied: its pages still wait
            RowsGone,        // another program removed waiting pages' rows: not sent
            MarkNotWritten,  // queuesent.dat could not be written
        };
        Kind kind;
        std::exception_ptr cause;  // none for RowsGone
        std::vector<Page> pages;
    };

    struct Report {
        std::vector<Trouble> troubles;
        // Pages removed from the queue without being sent.
        std::vector<Page> dropped;
        // Pages an earlier run left queued and never sent, found in the table.
        std::vector<Page> leftovers;
        // Why those could not be removed (they are never sent all the same).
        std::exception_ptr leftoversKept;
        bool empty() const { return troubles.empty() && dropped.empty() && leftovers.empty(); }
    };

    // `database` gives the open database (throwing when there is none);
    // `folder` holds queuesent.dat.
    QueueKeeper(std::function<db::Database&()> database, std::filesystem::path folder);

    // ---- read from the entries
    int gintQueueCount() const;
    bool gstrQueuePending() const { return gintQueueCount() > 0; }
    // The company of the waiting pages; empty when none waits.
    std::string gstrQueueCompany() const;
    const std::vector<Entry>& entries() const { return entries_; }
    const Entry* find(EntryId id) const;
    // Waiting pages that did not come from `group`.
    int waitingBesides(const std::string& group) const;
    // The waiting pages of `company`, in the order they were queued.
    std::vector<EntryId> waitingFor(const std::string& company) const;

    // ---- start-up: rows left by an earlier run are removed; those whose
    // pages went out (queuesent.dat) silently, the others named in the
    // report. A table that cannot be read throws: its rows are read again
    // at the next settle() that can, and never sent meanwhile.
    void start();

    // ---- queueing; each throws on failure, and then nothing has changed
    void add(const Page& page, const std::string& company);
    // The group's pages, in place of its pages still waiting: one
    // transaction, all or nothing.
    void replaceGroup(const std::string& group, const std::vector<std::string>& units, const std::string& message,
                      const std::string& company);

    // ---- the call
    // The pages a call is about to send: those whose rows another program
    // removed are named and left out (a table that cannot be read now is
    // taken as the keeper knows it). Returns what is still to be sent.
    std::vector<EntryId> confirm(const std::vector<EntryId>& pages);
    // The page was logged as sent. Its row is removed without waiting on a
    // held file; one that cannot go is kept as sent and marked.
    void sent(EntryId id);
    // Every page still waiting is dropped (named), and every row the keeper
    // holds is removed, in one transaction; when that fails, nothing
    // changes and the pages go on waiting (told).
    void empty();

    // ---- settling what is left over
    // Rows still to be removed, or rows the keeper has not read yet.
    bool unsettled() const;
    // Removes the rows still to be removed and reads the rows not read yet,
    // without waiting on a held file. Failures here are not told again:
    // they were when they happened.
    void settle();
    // The program ends: the rows still to be removed are tried once more,
    // within one busy wait. Rows not read yet are left for the next start
    // to read and name.
    void settleBeforeEnd();

    // What there is to tell, handed over once.
    bool hasReport() const { return !report_.empty(); }
    Report takeReport();

private:
    db::Database& database() const { return database_(); }
    Entry* findEntry(EntryId id);
    // Reads the rows of the table the keeper does not hold (wait: with the
    // busy time-out, else failing at once on a held file).
    void readUnknownRows(bool wait);
    // Removes the rows of sent and dropped pages, in one transaction.
    void removeKeptRows(bool wait);
    // A new row took this key: an entry that held it lost its row to
    // another program (a waiting page then goes unsent, named).
    void forgetKey(db::RowKey row);
    // queuesent.dat after a change of the sent entries; a failure is told.
    void writeMarks();
    void trouble(Trouble::Kind kind, std::exception_ptr cause, std::vector<Page> pages);

    std::function<db::Database&()> database_;
    std::filesystem::path folder_;
    std::vector<Entry> entries_;
    EntryId nextId_ = 1;
    // The table may hold rows the keeper has not read (start-up could not).
    bool unread_ = false;
    // Marks read at start-up whose rows are not found yet.
    std::vector<data::SentMark> marks_;
    Report report_;
};

}  // namespace tv::app
