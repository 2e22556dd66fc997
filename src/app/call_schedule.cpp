// The login and transmission timetable, one step per 1.5 s tick from CONNECT.
#include <exception>

#include "app/main_window.h"
#include "data/text.h"
#include "platform/db/recordset.h"

namespace tv::app {

namespace txt = res::call;
using data::trimBlanks;

namespace {
// A text as one field on the line: one line, no control characters.
std::string field(const std::string& text) { return trimBlanks(data::oneLineField(text)); }
}  // namespace

void MainWindow::RunCallSchedule() {
    logSentPages();
    const int tick = ++call_.mintTick;
    try {
        if (tick == 3) writeToPort(shared_.gintSendCR ? "\r\r" : "\r");

        if (call_.gstrPagingMode == PagingMode::Single) {
            const bool pending = call_.gstrQueuePending && !call_.queueAside;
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
            } else if (tick >= 14 && !pending) {
                endSinglePage();
            } else if (tick == 14) {
                // Afresh: the table holds the pages not yet sent.
                OpenQueue();
                if (shared_.grsQueue->recordCount() > 0) {
                    shared_.grsQueue->moveFirst();
                    skipSentRows();
                    call_.gstrNextItem = NextItem::Pin;
                }
                // With no row left the queue step ends the call as sent.
                queueStep(tick);
            } else if (tick > 14 && tick == call_.gintLastSendTick + 2) {
                queueStep(tick);
            }
        } else if (call_.gstrPagingMode == PagingMode::Group) {
            if (tick == 5) {
                OpenQueue();
                lblTerminal.setCaption(tr(txt::Logon));
                writeToPort(field(call_.gstrPassword) + "\r");
                if (call_.gintIDReceived) {
                    call_.gintLastSendTick = 5;
                    if (shared_.grsQueue->recordCount() > 0) {
                        shared_.grsQueue->moveFirst();
                        skipSentRows();
                    }
                    call_.gstrNextItem = NextItem::Pin;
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

void MainWindow::queueStep(int tick) {
    auto& queue = shared_.grsQueue;
    // The set was opened for this call, with pages pending: a set without a
    // row means the table was emptied by someone else.
    if (queue && queue->isOpen() && queue->recordCount() == 0) {
        queueRowsGone();
        return;
    }
    if (!queue || !queue->isOpen() || queue->eof()) {
        call_.gstrQueuePending = false;
        writeToPort("\r");
        SSPanel1.setCaption(tr(txt::QueueSent));
        lblTerminal.setCaption(tr(txt::Disconnecting));
        Timer2.setEnabled(false);
        HangUp();
        SSCommand7.setEnabled(true);
        return;
    }
    if (call_.gstrNextItem == NextItem::Message) {
        lblTerminal.setCaption(tr(txt::SendingMessage));
        const db::RowKey row = queue->key();
        Page page{queue->field("QPin").value_or(""), queue->field("QMessage").value_or("")};
        writeToPort(data::oneLineField(page.message) + "\r");
        call_.gintQueueCount -= 1;
        call_.gintLastSendTick = tick;
        call_.gstrNextItem = NextItem::Pin;
        queue->moveNext();
        skipSentRows();
        // The log keeps the page as stored.
        logWhenSent(page, row);
    } else if (call_.gstrNextItem == NextItem::Pin) {
        lblTerminal.setCaption(tr(txt::SendingPin));
        writeToPort(data::oneLineField(queue->field("QPin").value_or("")) + "\r");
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
    const int unsent = call_.gintQueueCount;
    Timer2.setEnabled(false);
    SSPanel1.setCaption(tr(txt::QueueNotSent));
    lblTerminal.setCaption(tr(txt::Disconnecting));
    // Nothing is left to keep: the hang-up settles the queue's state.
    HangUp();
    SSCommand7.setEnabled(true);
    errorBox(res::fill(tr(txt::QueueGoneText), {std::to_string(unsent)}));
}

void MainWindow::abortNoIdRequest() {
    Timer2.setEnabled(false);
    SSCommand7.setEnabled(true);
    call_.gintNoIDRequest = true;
    HangUp();
    box(txt::NoIdRequestText, txt::NoIdRequestTitle, forms::BoxIcon::Exclamation);
}

}  // namespace tv::app
