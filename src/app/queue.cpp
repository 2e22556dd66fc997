// The queue's table as the calls keep it: a queued page leaves the table at
// the moment it is logged as sent, so the table holds exactly the pages not
// yet sent; a page that went out is never sent again, and a page dropped
// unsent is named to the operator.
#include <algorithm>
#include <exception>
#include <iterator>
#include <utility>

#include "app/main_window.h"
#include "data/failure_text.h"
#include "data/text.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/forms/text.h"

namespace tv::app {

namespace txt = res::call;
using data::trimBlanks;

namespace {

// A box names this many pages and counts the rest.
constexpr std::size_t kPagesNamed = 10;
// Characters of a message that name it in a box.
constexpr std::size_t kMessageStart = 40;

}  // namespace

void MainWindow::pageSent(const WrittenPage& written) {
    appendLog(written.page);
    if (!written.queueRow) return;
    const db::RowKey row = *written.queueRow;
    try {
        // The call's timetable does not wait on a file another program
        // holds: a row that cannot go now is tried again later.
        const db::Database::NoWait noWait(database());
        database().deleteRow("Queue", row);
        call_.sentRows.erase(row);
        for (auto group = call_.groupRows.begin(); group != call_.groupRows.end();) {
            std::erase(group->second, row);
            group = group->second.empty() ? call_.groupRows.erase(group) : std::next(group);
        }
    } catch (const std::exception& e) {
        // Left in the table, the row must not go out a second time.
        call_.sentRows.insert(row);
        call_.queueFailures.push_back(res::fill(tr(txt::SentRowNotRemovedText), {data::failureText(e, shared_.gstrLanguage)}));
    }
}

void MainWindow::retrySentRows() {
    for (auto it = call_.sentRows.begin(); it != call_.sentRows.end();) {
        try {
            const db::Database::NoWait noWait(database());
            database().deleteRow("Queue", *it);
            it = call_.sentRows.erase(it);
        } catch (const std::exception&) {
            ++it;  // still held: skipped by every call, tried again later
        }
    }
}

void MainWindow::skipSentRows() {
    auto& queue = *shared_.grsQueue;
    while (!queue.eof() && call_.sentRows.contains(queue.key())) queue.moveNext();
}

std::vector<Page> MainWindow::unsentQueuedPages() {
    std::vector<Page> pages;
    auto queue = database().openRecordset("Queue", db::Type::Dynaset);
    for (; !queue->eof(); queue->moveNext())
        if (!call_.sentRows.contains(queue->key()))
            pages.push_back({queue->field("QPin").value_or(""), queue->field("QMessage").value_or("")});
    return pages;
}

std::string MainWindow::pageList(const std::vector<Page>& pages) const {
    std::string list;
    for (std::size_t i = 0; i < pages.size() && i < kPagesNamed; ++i) {
        const std::string message = data::oneLineField(pages[i].message);
        std::string start = forms::leftChars(message, kMessageStart);
        if (start.size() < message.size()) start += "...";
        if (!list.empty()) list += "\n";
        list += res::fill(tr(txt::PageLine), {pages[i].unit, start});
    }
    if (pages.size() > kPagesNamed)
        list += "\n" + res::fill(tr(txt::MorePages), {std::to_string(pages.size() - kPagesNamed)});
    return list;
}

void MainWindow::forgetQueue() {
    call_.gstrQueuePending = false;
    call_.gintQueueCount = 0;
    call_.sentRows.clear();
    call_.groupRows.clear();
}

void MainWindow::emptyQueue() {
    // What is about to go unsent is read first, to be named.
    std::vector<Page> unsent;
    try {
        unsent = unsentQueuedPages();
    } catch (const std::exception&) {
        // Unreadable: the delete below tells what is wrong, if anything.
    }
    try {
        database().deleteAll("Queue");
    } catch (const std::exception& e) {
        // The rows stay, and the queue says so: its pages go out with the
        // next call to their company, never silently lost.
        if (call_.gintQueueCount > 0)
            call_.queueFailures.push_back(
                res::fill(tr(txt::QueueNotEmptiedText), {data::failureText(e, shared_.gstrLanguage), std::to_string(call_.gintQueueCount)}));
        call_.gstrQueuePending = call_.gintQueueCount > 0;
        return;
    }
    forgetQueue();
    call_.droppedPages.insert(call_.droppedPages.end(), unsent.begin(), unsent.end());
}

bool MainWindow::queueGroupPages() {
    const std::string table = cboGroups1.text();
    auto group = database().openRecordset(table, db::Type::Dynaset);
    // An empty group queues nothing; the modem-number label keeps its text
    // and the password step ends the attempt.
    if (group->recordCount() == 0) return true;
    const std::string modem = group->field("GroupModemNumber").value_or("");
    lblModemNumber.setCaption(modem);

    // The group's paging company is the one its modem number dials; with
    // none the password step ends the attempt, before anything is queued.
    std::string company;
    {
        auto paging = database().openRecordset("Paging", "Modem_Num", trimBlanks(modem));
        if (paging->recordCount() == 0) return true;
        company = trimBlanks(paging->field("Paging_Co").value_or(""));
    }
    // A new send of the group takes the place of its pages still queued,
    // so that each member is paged once; the others must be the company's.
    const auto kept = call_.groupRows.find(table);
    long own = 0;
    if (kept != call_.groupRows.end())
        own = std::count_if(kept->second.begin(), kept->second.end(),
                            [&](db::RowKey row) { return !call_.sentRows.contains(row); });
    if (const long others = call_.gintQueueCount - own; others > 0 && company != call_.gstrQueueCompany) {
        runtime().messageBox(
            {res::fill(tr(txt::QueueOfOtherCompanyText), {std::to_string(others), call_.gstrQueueCompany}),
             tr(txt::QueueCompanyTitle), forms::BoxIcon::Information, forms::BoxButtons::Ok, 0});
        return false;
    }
    if (kept != call_.groupRows.end()) {
        // Each key is let go as its row goes, so a failure part way leaves
        // the bookkeeping true to the table.
        for (auto& rows = kept->second; !rows.empty(); rows.pop_back()) {
            const db::RowKey row = rows.back();
            const bool sent = call_.sentRows.contains(row);
            if (database().deleteRow("Queue", row) > 0 && !sent) call_.gintQueueCount -= 1;
            call_.sentRows.erase(row);
        }
        call_.groupRows.erase(kept);
    }
    if (call_.gintQueueCount == 0) call_.gstrQueueCompany = company;

    auto queue = database().openRecordset("Queue", db::Type::Dynaset);
    std::vector<db::RowKey>& rows = call_.groupRows[table];
    for (group->moveFirst(); !group->eof(); group->moveNext()) {
        queue->addNew();
        queue->setField("QPin", group->field("GroupPersonPin").value_or(""));
        // A group page keeps the message exactly as typed.
        queue->setField("QMessage", txtMessage.text());
        queue->update();
        queue->moveLast();
        rows.push_back(queue->key());
        call_.gintQueueCount += 1;
        call_.gstrQueuePending = true;
    }
    return true;
}

void MainWindow::tellCallOutcome() {
    const auto logFailures = std::exchange(call_.logFailures, {});
    if (!logFailures.empty())
        errorBox(logFailures.size() == 1
                     ? logFailures.front()
                     : res::fill(tr(txt::NotLoggedText), {logFailures.front(), std::to_string(logFailures.size())}));
    const auto queueFailures = std::exchange(call_.queueFailures, {});
    if (!queueFailures.empty()) errorBox(queueFailures.front());
    const auto dropped = std::exchange(call_.droppedPages, {});
    if (!dropped.empty())
        runtime().messageBox({res::fill(tr(txt::DroppedPagesText), {std::to_string(dropped.size()), pageList(dropped)}),
                              std::string(res::kProductTitleV), forms::BoxIcon::Exclamation, forms::BoxButtons::Ok,
                              0});
}

}  // namespace tv::app
