// The login and transmission timetable, one step per 1.5 s tick from CONNECT.
#include <exception>
#include <stdexcept>

#include "app/main_window.h"
#include "data/text.h"

namespace tv::app {

namespace txt = res::call;
using data::trimBlanks;

namespace {
// A text as one field on the line: one line, no control characters.
std::string field(const std::string& text) { return trimBlanks(data::oneLineField(text)); }
}  // namespace

void MainWindow::RunCallSchedule() {
    const int tick = ++call_.mintTick;
    try {
        logSentPages();
        if (tick == 3) writeToPort(shared_.gintSendCR ? "\r\r" : "\r");

        if (call_.gstrPagingMode == PagingMode::Single) {
            const bool pending = queue_.gstrQueuePending() && !call_.queueAside;
            if (tick == 5) {
                lblTerminal.setCaption(tr(txt::Logon));
                writeToPort(field(call_.gstrPassword) + "\r");
            } else if (tick == 7) {
                lblTerminal.setCaption(tr(txt::SendingPin));
                if (!call_.gintIDReceived) {
                    abortNoIdRequest();
                    return;
                }
                writeToPort(field(lblPin1.caption()) + "\r");
            } else if (tick == 9) {
                lblTerminal.setCaption(tr(txt::SendingMessage));
                writeToPort(field(txtMessage.text()) + "\r");
                // The log keeps the message as typed, line breaks included.
                logWhenSent({trimBlanks(lblPin1.caption()), trimBlanks(txtMessage.text())});
            } else if (tick == 14 && pending) {
                if (!takeRiders()) return;
                queueStep(tick);
            } else if (tick >= 14 && call_.riders.empty()) {
                endSinglePage();
            } else if (tick > 14 && tick == call_.gintLastSendTick + 2) {
                queueStep(tick);
            }
        } else if (call_.gstrPagingMode == PagingMode::Group) {
            if (tick == 5) {
                lblTerminal.setCaption(tr(txt::Logon));
                writeToPort(field(call_.gstrPassword) + "\r");
                if (call_.gintIDReceived) {
                    call_.gintLastSendTick = 5;
                    takeRiders();
                } else {
                    abortNoIdRequest();
                }
            } else if (tick == call_.gintLastSendTick + 2) {
                queueStep(tick);
            }
        }
    } catch (const std::exception& e) {
        // A port or database failure inside a tick: end the call cleanly.
        failCall();
        errorBox(e);
    }
}

bool MainWindow::takeRiders() {
    // Only the keeper's pages for the company dialled, as the table still
    // holds them.
    const auto waiting = queue_.waitingFor(call_.callCompany);
    call_.riders = queue_.confirm(waiting);
    call_.rider = 0;
    if (!waiting.empty() && call_.riders.empty()) {
        queueRowsGone();
        return false;
    }
    call_.gstrNextItem = NextItem::Pin;
    return true;
}

void MainWindow::queueStep(int tick) {
    // Before the queue's first page (a group call's tick 2) nothing is due.
    if (call_.gstrNextItem == NextItem::None) return;
    if (call_.rider >= call_.riders.size()) {
        writeToPort("\r");
        SSPanel1.setCaption(tr(txt::QueueSent));
        lblTerminal.setCaption(tr(txt::Disconnecting));
        Timer2.setEnabled(false);
        HangUp();
        SSCommand7.setEnabled(true);
        return;
    }
    const QueueKeeper::EntryId id = call_.riders[call_.rider];
    const QueueKeeper::Entry* entry = queue_.find(id);
    if (!entry) throw std::logic_error("a queued page of the call is no longer kept");
    if (call_.gstrNextItem == NextItem::Message) {
        lblTerminal.setCaption(tr(txt::SendingMessage));
        const Page page = entry->page;
        writeToPort(data::oneLineField(page.message) + "\r");
        call_.gintLastSendTick = tick;
        call_.gstrNextItem = NextItem::Pin;
        call_.rider += 1;
        // The log keeps the page as stored.
        logWhenSent(page, id);
    } else {
        lblTerminal.setCaption(tr(txt::SendingPin));
        writeToPort(data::oneLineField(entry->page.unit) + "\r");
        call_.gintLastSendTick = tick;
        call_.gstrNextItem = NextItem::Message;
    }
}

void MainWindow::endSinglePage() {
    lblTerminal.setCaption(tr(txt::Disconnecting));
    writeToPort("\r");
    Timer2.setEnabled(false);
    // The result stands before the hang-up, whose box may tell of a log line
    // that could not be written; the hang-up does not touch it.
    SSPanel1.setCaption(tr(call_.gstrAcknowledged ? txt::EndSuccessful : txt::EndPlain));
    HangUp();
    SSCommand6.setEnabled(true);
    txtMessage.setEnabled(true);
}

void MainWindow::queueRowsGone() {
    Timer2.setEnabled(false);
    SSPanel1.setCaption(tr(txt::QueueNotSent));
    lblTerminal.setCaption(tr(txt::Disconnecting));
    // The keeper has let the pages go and names them; the hang-up tells.
    HangUp();
    SSCommand7.setEnabled(true);
}

void MainWindow::abortNoIdRequest() {
    Timer2.setEnabled(false);
    SSCommand7.setEnabled(true);
    call_.gintNoIDRequest = true;
    HangUp();
    box(txt::NoIdRequestText, txt::NoIdRequestTitle, forms::BoxIcon::Exclamation);
}

}  // namespace tv::app
