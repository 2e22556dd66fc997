// The one-second reading of the serial port: status lines, the terminal
// window, and the answers of the modem and the paging terminal.
#include <algorithm>
#include <cctype>
#include <exception>

#include "app/main_window.h"
#include "data/failure_text.h"
#include "data/modem_config.h"
#include "data/text.h"

namespace tv::app {

namespace txt = res::call;

namespace {

// Position of the first occurrence, counted from 1; 0 when absent.
std::size_t instr(const std::string& text, std::string_view word) {
    const auto at = text.find(word);
    return at == std::string::npos ? 0 : at + 1;
}

std::string upperAscii(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

}  // namespace

void MainWindow::PollTerminal() {
    namespace mw = res::main_window;
    Label8.setCaption(tr(mw::TimeOut) +
                      data::vbNumber(static_cast<long>(data::numericValue(shared_.gvarTimeOut())) -
                                     call_.gintSecondsWaited));
    SSPanel2.setCaption(shared_.gintSendCR ? "CR:ON" : "CR:OFF");
    SSPanel3.setCaption(tr(MSComm1.portOpen() ? mw::PortOpen : mw::PortClosed));
    MSComm1.setInputLen(0);
    // Rows of sent pages the file held are removed, and rows start-up could
    // not read are read, as soon as the file lets them; what that finds is
    // told at once while idle, else once the line is down.
    if (queue_.unsettled()) {
        queue_.settle();
        if (!callRunning() && !ending_ && queue_.hasReport()) tellCallOutcome();
    }
    if (!MSComm1.portOpen()) return;

    std::string reading;
    try {
        // A page whose bytes have left is logged, and out of the queue,
        // before the terminal's answer to it is read.
        logSentPages();
        MSComm1.poll();
        reading = data::trimBlanks(MSComm1.input());
    } catch (const std::exception& e) {
        // The device went away under us: the serial layer has closed the
        // port. A running call ends as failed; queued pages are never lost
        // with the line, so an idle window only says what happened.
        SSPanel3.setCaption(tr(mw::PortClosed));
        if (callRunning()) {
            failCall();
            errorBox(e);
        } else {
            errorBox(data::failureText(e, shared_.gstrLanguage) + "\n\n" + tr(txt::LineLostText));
        }
        return;
    }
    Label3.setCaption(reading);

    if (instr(upperAscii(reading), "BUSY") > 0) {
        call_.gintLineBusy = true;
        HangUp();
        lblTerminal.setCaption(tr(txt::Busy));
        box(txt::PhoneBusyText, txt::PhoneBusyTitle, forms::BoxIcon::Exclamation);
    }
    if (instr(reading, "NO CARRIER") > 0 && callRunning()) carrierLost();
    // CONNECT answers our own dialling only: read while idle (an incoming
    // call, line noise) or once the schedule runs, it must not start it.
    if (instr(reading, "CONNECT") > 1 && tmrBefore.enabled() && !Timer2.enabled()) {
        tmrBefore.setEnabled(false);
        lblTerminal.setCaption(tr(txt::Connecting));
        Timer2.setEnabled(true);
        call_.mintTick = 0;
    }
    if (instr(reading, "Page accepted.") > 1) authenticAcknowledgement();
    if (instr(reading, "Message accepted") > 0) authenticAcknowledgement();
    if (instr(reading, "ed.") > 1) {
        call_.gstrAcknowledged = true;
        lblTerminal.setCaption(tr(txt::AckReceived));
        if (pnlReliable.caption() != tr(txt::AckAuthentic)) pnlReliable.setCaption(tr(txt::AckNotAuthentic));
    }
    if (instr(reading, "ledged") > 1) authenticAcknowledgement();
    if (instr(reading, "not valid") > 1) invalidUnit();
    if (instr(reading, "invalid") > 1) invalidUnit();
    if (instr(reading, "Invalid") > 1) invalidUnit();
    if (instr(reading, "ID=") > 0) {
        Label3.setCaption("ID requested");
        call_.gintIDReceived = true;
        call_.gintIDCount += 1;
        if (call_.gintIDCount > 2) {
            call_.gintLoginFailed = true;
            Timer2.setEnabled(false);
            HangUp();
            SSCommand7.setEnabled(true);
            box(txt::LoginFailedText, txt::LoginFailedTitle, forms::BoxIcon::Exclamation);
        }
    }
    if (instr(reading, "grant") > 1) call_.gintIDReceived = true;
}

void MainWindow::authenticAcknowledgement() {
    call_.gstrAcknowledged = true;
    lblTerminal.setCaption(tr(txt::AckReceived));
    pnlReliable.setCaption(tr(txt::AckAuthentic));
}

void MainWindow::carrierLost() {
    // Before CONNECT the company never answered: the same end as the time-out.
    if (tmrBefore.enabled() && !Timer2.enabled()) {
        noAnswer();
        return;
    }
    failCall();
    lblTerminal.setCaption(tr(txt::CarrierLost));
    errorBox(tr(txt::CarrierLostText));
}

void MainWindow::invalidUnit() {
    lblTerminal.setCaption(tr(txt::UnitInvalid));
    HangUp();
}

}  // namespace tv::app
