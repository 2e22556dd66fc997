// The window's side of the queue: what a page sent tells the keeper, the
// group's pages queued for a call, and the boxes that tell what the keeper
// reports.
#include <exception>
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
    if (written.queued) queue_.sent(*written.queued);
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
    // A new send of the group takes the place of its pages still queued, so
    // that each member is paged once; the others must be the company's.
    if (const int others = queue_.waitingBesides(table); others > 0 && company != queue_.gstrQueueCompany()) {
        runtime().messageBox({res::fill(tr(txt::QueueOfOtherCompanyText),
                                        {std::to_string(others), queue_.gstrQueueCompany()}),
                              tr(txt::QueueCompanyTitle), forms::BoxIcon::Information, forms::BoxButtons::Ok, 0});
        return false;
    }
    std::vector<std::string> units;
    for (group->moveFirst(); !group->eof(); group->moveNext())
        units.push_back(group->field("GroupPersonPin").value_or(""));
    group->close();
    // A group page keeps the message exactly as typed.
    queue_.replaceGroup(table, units, txtMessage.text(), company);
    call_.callCompany = company;
    return true;
}

std::string MainWindow::queueTroubles(const std::vector<QueueKeeper::Trouble>& troubles) const {
    using Kind = QueueKeeper::Trouble::Kind;
    std::string text;
    for (const QueueKeeper::Trouble& t : troubles) {
        const std::string cause = t.cause ? data::failureText(t.cause, shared_.gstrLanguage) : std::string();
        const std::string count = std::to_string(t.pages.size());
        std::string paragraph;
        switch (t.kind) {
            case Kind::SentRowKept:
                paragraph = t.pages.size() == 1 ? res::fill(tr(txt::SentRowNotRemovedText), {cause})
                                                : res::fill(tr(txt::SentRowsNotRemovedText), {count, cause});
                break;
            case Kind::NotEmptied: paragraph = res::fill(tr(txt::QueueNotEmptiedText), {cause}); break;
            case Kind::RowsGone:
                paragraph = res::fill(tr(txt::QueueGoneText), {count, pageList(t.pages)});
                break;
            case Kind::MarkNotWritten: paragraph = res::fill(tr(txt::SentNotMarkedText), {cause}); break;
        }
        if (!text.empty()) text += "\n\n";
        text += paragraph;
    }
    return text + "\n\n" + res::fill(tr(txt::QueueStillWaitingText), {std::to_string(queue_.gintQueueCount())});
}

void MainWindow::tellCallOutcome() {
    // Every failure of the call in one box.
    std::string failures;
    const auto logFailures = std::exchange(call_.logFailures, {});
    if (!logFailures.empty())
        failures = logFailures.size() == 1
                       ? logFailures.front()
                       : res::fill(tr(txt::NotLoggedText), {logFailures.front(), std::to_string(logFailures.size())});
    const QueueKeeper::Report report = queue_.takeReport();
    if (!report.troubles.empty()) failures += (failures.empty() ? "" : "\n\n") + queueTroubles(report.troubles);
    if (!failures.empty()) errorBox(failures);

    const auto notice = [this](const std::string& text) {
        runtime().messageBox(
            {text, std::string(res::kProductTitleV), forms::BoxIcon::Exclamation, forms::BoxButtons::Ok, 0});
    };
    if (!report.dropped.empty())
        notice(res::fill(tr(txt::DroppedPagesText), {std::to_string(report.dropped.size()), pageList(report.dropped)}));
    if (!report.leftovers.empty()) {
        const std::string count = std::to_string(report.leftovers.size());
        if (report.leftoversKept)
            notice(res::fill(tr(txt::UnsentQueueKeptText),
                             {count, data::failureText(report.leftoversKept, shared_.gstrLanguage),
                              pageList(report.leftovers)}));
        else
            notice(res::fill(tr(txt::UnsentQueueText), {count, pageList(report.leftovers)}));
    }
}

}  // namespace tv::app
