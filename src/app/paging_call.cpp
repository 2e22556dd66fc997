// Send, dial, hang-up, modem initialisation and the dial time-out.
#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "app/main_window.h"
#include "app/steps.h"
#include "data/failure_text.h"
#include "data/modem_config.h"
#include "data/page_log.h"
#include "data/program_folder.h"
#include "data/text.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/failure.h"
#include "platform/forms/text.h"

namespace tv::app {

namespace txt = res::call;
using data::trimBlanks;

bool MainWindow::callRunning() const { return tmrBefore.enabled() || Timer2.enabled(); }

void MainWindow::setCallCommandsEnabled(bool enabled) {
    for (forms::Control* c : std::initializer_list<forms::Control*>{&Image4, &Image11, &SSCommand3, &SSCommand7,
                                                                     &SSCommand8, &SSCommand9, &SSCommand11,
                                                                     &cboPersons, &cboGroups1})
        c->setEnabled(enabled);
    for (forms::MenuItem* m : {&mnuFile, &mnuEdit, &mnuHelp, &mnuMisc}) m->setEnabled(enabled);
}

void MainWindow::SendPage() {
    call_.gintIDCount = 0;
    call_.gintLineBusy = false;
    call_.gintLoginFailed = false;
    call_.gintNoIDRequest = false;
    call_.gintIDReceived = false;
    call_.gintSecondsWaited = 0;
    call_.gstrAcknowledged = false;
    call_.queueAside = false;
    call_.callCompany.clear();
    call_.riders.clear();
    call_.rider = 0;
    call_.unloggedPages.clear();
    try {
        if (!data::modemConfigPresent(data::programFolder())) {
            OpenSetup(0);
            return;
        }
        if (call_.gstrPagingMode == PagingMode::Single && cboPersons.listIndex() == -1) {
            box(txt::UserNotSelectedText, txt::UserNotSelectedTitle, forms::BoxIcon::Information);
            return;
        }
        if (trimBlanks(txtMessage.text()).empty()) {
            box(txt::TypeMessageText, txt::TypeMessageTitle, forms::BoxIcon::Exclamation);
            return;
        }
        if (!dialSettingsUsable()) return;
        // The person as stored now: the setup window or another program may
        // have changed their unit, company or its number since the choice.
        // A company that is not stored has no number of its own to dial: the
        // modem-number label may still show an earlier choice's.
        bool companyKnown = true;
        if (call_.gstrPagingMode == PagingMode::Single) {
            const auto found = lookUpChosenPersonAgain();
            if (!found) return;
            companyKnown = found->company;
        }

        setCallCommandsEnabled(false);
        SSPanel1.setCaption(tr(txt::WaitingForResponse));
        pnlReliable.setCaption(std::string(res::kProductTitle));
        if (!MSComm1.portOpen()) MSComm1.setPortOpen(true);
        // Rows of pages sent while the file was held go now, if they can.
        queue_.settle();

        if (call_.gstrPagingMode == PagingMode::Group) {
            if (cboGroups1.listIndex() == -1) {
                box(txt::SelectGroupText, txt::SelectGroupTitle, forms::BoxIcon::Information);
                setCallCommandsEnabled(true);
                return;
            }
            if (!queueGroupPages()) {
                setCallCommandsEnabled(true);
                return;
            }
        } else {
            // A pager unit means a person only within its own company: kept
            // pages go out behind a page to their company, and wait while a
            // page to another company goes alone.
            call_.callCompany = trimBlanks(lblCompanyName.caption());
            call_.queueAside = queue_.gstrQueuePending() && queue_.gstrQueueCompany() != call_.callCompany;
        }

        {
            auto company = database().openRecordset("Paging", "Modem_Num", trimBlanks(lblModemNumber.caption()));
            if (!companyKnown || company->recordCount() == 0) {
                // Nothing was dialled: queued pages wait for the next call.
                call_.queueAside = true;
                HangUp();
                box(txt::NoPasswordText, txt::NoPasswordTitle, forms::BoxIcon::Critical);
                return;
            }
            call_.gstrPassword = company->field("Password").value_or("");
            company->close();
        }

        if (call_.gstrPagingMode == PagingMode::Group)
            lblTerminal.setCaption(tr(txt::DialingNow));
        else
            lblTerminal.setCaption(tr(txt::Dialing) + trimBlanks(lblCompanyName.caption()));

        const std::string dial = shared_.gstrDialCommand + shared_.gstrDialPrefix() + lblModemNumber.caption();
        if (const std::size_t length = forms::charCount(dial); length > data::kCommandLineLimit)
            throw Failure(serial::kOutputBufferFull,
                          res::fill(tr(res::modem_limits::DialLineTooLong),
                                    {std::to_string(length), std::to_string(data::kCommandLineLimit)}));
        MSComm1.output(dial + "\r");
        call_.pendingAfterWrite = MSComm1.pendingOutput();

        call_.gstrNextItem = NextItem::None;
        tmrBefore.setEnabled(true);
        SSCommand6.setEnabled(false);
        txtMessage.setEnabled(false);
        Timer1.setEnabled(true);
        call_.mintTick = 0;
    } catch (const std::exception& e) {
        // Nothing is undone: the operator's Cancel brings the window back.
        errorBox(e);
    }
}

void MainWindow::HangUp() {
    const PagingMode mode = call_.gstrPagingMode;
    call_.gstrPagingMode = PagingMode::Single;
    cboGroups1.setVisible(false);
    // Every step is tried; the hang-up reports no failure of its own.
    Steps steps;

    // Pages whose bytes were still on their way are sent only when the port
    // closes with nothing left behind.
    bool closedClean = false;
    std::string lost;
    if (MSComm1.portOpen()) {
        steps.run([&] { MSComm1.output("ATH+++\r"); });
        try {
            MSComm1.setPortOpen(false);
            closedClean = true;
        } catch (const std::exception& e) {
            lost = data::failureText(e, shared_.gstrLanguage);
        }
        SSCommand6.setEnabled(true);
        txtMessage.setEnabled(true);
        if (!call_.gintUserCancel) Label3.setCaption(tr(txt::Disconnected));
    }
    // Settled before the queue is emptied or kept: a page that left is
    // logged and out of the queue; one whose bytes never left still waits.
    for (const WrittenPage& written : std::exchange(call_.unloggedPages, {}))
        if (closedClean) pageSent(written);
    call_.riders.clear();
    call_.rider = 0;

    if (!call_.gintLoginFailed && !call_.gintNoIDRequest && !call_.gintLineBusy && !call_.gintCallFailed &&
        !call_.gintNoAnswer && !call_.queueAside) {
        queue_.empty();
        call_.gintSecondsWaited = 0;
        call_.gintIDReceived = false;
        if (mode == PagingMode::Group) {
            cboPersons.setListIndex(-1);
            cboPersons.setText(tr(res::main_window::UserList));
        }
    }

    Timer2.setEnabled(false);
    call_.gintLastSendTick = 0;
    tmrBefore.setEnabled(false);

    setCallCommandsEnabled(true);

    call_.gintLoginFailed = false;
    call_.gintNoIDRequest = false;
    call_.gintLineBusy = false;
    call_.gintCallFailed = false;
    call_.gintNoAnswer = false;
    call_.gintUserCancel = false;
    call_.queueAside = false;

    if (settingsAfterCall_ && !MSComm1.portOpen()) {
        settingsAfterCall_ = false;
        steps.run([&] { TakeModemConfigIntoUse(); });
    }

    // Boxes last, with the line down: the call state is settled before any
    // box lets timers run.
    if (ending_) return;  // a signal ends the program: nobody to answer a box
    tellCallOutcome();
    if (!lost.empty()) errorBox(lost);
}

void MainWindow::InitializeModem() {
    setMousePointer(forms::MousePointer::Hourglass);
    try {
        if (MSComm1.portOpen()) {
            setMousePointer(forms::MousePointer::Default);
            box(txt::AlreadyInitialized, txt::AlreadyInitializedTitle, forms::BoxIcon::Information);
            return;
        }
        // A modem.cfg written by hand may hold more than the Modem tab lets
        // by (Apply refuses it): said as it is, not as a port that is not
        // there, and where it stands in modem.cfg.
        const std::size_t length = forms::charCount(shared_.gstrInitString);
        if (length > data::kInitStringLimit) {
            setMousePointer(forms::MousePointer::Default);
            errorBox(res::fill(tr(res::modem_limits::InitStringTooLong),
                               {std::to_string(length), std::to_string(data::kInitStringLimit)}) +
                     "\n\n" +
                     data::modemItemText(data::ModemItem::InitString, shared_.gstrInitString, shared_.gstrLanguage));
            return;
        }
        MSComm1.setPortOpen(true);
        MSComm1.output(shared_.gstrInitString + "\r");
        setMousePointer(forms::MousePointer::Default);
    } catch (const std::exception& e) {
        setMousePointer(forms::MousePointer::Default);
        // The port says why (missing, in use by whom, a lock file to remove):
        // under the sentence, as Send's box gives it.
        std::string text = tr(txt::PortNotAvailable);
        if (const std::string cause = data::failureText(e, shared_.gstrLanguage); !cause.empty())
            text += "\n\n" + cause;
        errorBox(text);
    }
}

void MainWindow::CountDialTimeout() {
    call_.gintSecondsWaited += 1;
    if (call_.gintSecondsWaited >= data::numericValue(shared_.gvarTimeOut())) noAnswer();
}

void MainWindow::noAnswer() {
    // Nothing went out before CONNECT: the queue waits for the next call.
    lblTerminal.setCaption(tr(txt::DidNotAnswer));
    tmrBefore.setEnabled(false);
    call_.gintNoAnswer = true;
    HangUp();
}

void MainWindow::ToggleSendCR() {
    // The label is rewritten from the flag at the next reading of the port.
    shared_.gintSendCR = SSPanel2.caption() != "CR:ON" ? -1 : 0;
}

void MainWindow::writeToPort(const std::string& text) {
    // Output the line has not taken any of since the last step is held (XOFF,
    // CTS down) and will not go: the call cannot go on behind it. A slow line
    // that is still sending is no failure.
    MSComm1.poll();
    const std::size_t pending = MSComm1.pendingOutput();
    if (pending > 0 && pending >= call_.pendingAfterWrite) throw Failure(serial::kOutputLost, tr(txt::LineHeldText));
    MSComm1.output(text);
    call_.pendingAfterWrite = MSComm1.pendingOutput();
}

void MainWindow::logWhenSent(const Page& page, std::optional<QueueKeeper::EntryId> queued) {
    call_.unloggedPages.push_back({page, queued});
    logSentPages();
}

void MainWindow::logSentPages() {
    if (call_.unloggedPages.empty() || !MSComm1.portOpen()) return;
    // A device that went away is raised here, naming the port and why.
    MSComm1.poll();
    if (MSComm1.pendingOutput() > 0) return;
    for (const WrittenPage& written : std::exchange(call_.unloggedPages, {})) pageSent(written);
}

void MainWindow::failCall() {
    Timer2.setEnabled(false);
    call_.gintCallFailed = true;
    HangUp();
    SSCommand6.setEnabled(true);
    txtMessage.setEnabled(true);
}

bool MainWindow::dialSettingsUsable() {
    using data::ModemItem;
    const std::string& language = shared_.gstrLanguage;
    const data::ModemConfig& m = shared_.modem;
    // Under what to do, what in modem.cfg is wrong.
    const auto refuse = [this](const std::string& text, const std::string& inModemConfig) {
        errorBox(text + "\n\n" + inModemConfig);
        return false;
    };
    // What start-up could not take into use is what Send names, as start-up
    // did: modem.cfg and the real reason.
    if (modemConfigFault_)
        return refuse(tr(txt::ModemSettingsNotInUseText),
                      res::fill(tr(res::failures::modem_cfg::AtStartUp),
                                {data::modemConfigProblem(modemConfigFault_, language)}));
    const int port = data::numericValue(m.CommPort);
    if (port < 1 || port > serial::SerialPort::kLastPort)
        return refuse(tr(txt::NoDialPortText), data::modemItemText(ModemItem::CommPort, m.CommPort, language));
    if (shared_.gstrDialCommand.empty()) {
        // The dial mode is no word a dial command follows from, or start-up
        // stopped taking modem.cfg into use before it reached the dial mode.
        if (data::dialCommand(m.DialMode, "").empty())
            return refuse(tr(txt::NoDialModeText), data::modemItemText(ModemItem::DialMode, m.DialMode, language));
        errorBox(tr(txt::NoDialModeText));
        return false;
    }
    // A modem.cfg written by hand may hold more than the Modem tab lets by
    // (Apply refuses it).
    const std::size_t prefix = forms::charCount(m.DialPrefix);
    if (prefix > data::kDialPrefixLimit)
        return refuse(res::fill(tr(res::modem_limits::DialPrefixTooLong),
                                {std::to_string(prefix), std::to_string(data::kDialPrefixLimit)}),
                      data::modemItemText(ModemItem::DialPrefix, m.DialPrefix, language));
    return true;
}

void MainWindow::appendLog(const Page& page) {
    try {
        data::appendLogEntry(runtime().clock().wallNow(), page.unit, page.message, data::programFolder());
    } catch (const std::exception& e) {
        // The page went out; the operator must know that its log line did
        // not, but not from a box that would hold the running call.
        call_.logFailures.push_back(data::failureText(e, shared_.gstrLanguage));
    }
}

void MainWindow::settleBeforeEnd() {
    if (!call_.unloggedPages.empty() && MSComm1.portOpen()) {
        // The platform closes the port as the program ends; closed here, it
        // gives the bytes on their way their time to leave and tells whether
        // they did.
        try {
            MSComm1.setPortOpen(false);
            for (const WrittenPage& written : std::exchange(call_.unloggedPages, {})) pageSent(written);
        } catch (const std::exception&) {
            // Bytes that never left: those pages were not sent.
        }
    }
    // A sent page's row does not outlive the run if one busy wait lets it
    // go; what stays is marked, so the next start does not name it.
    queue_.settleBeforeEnd();
}

}  // namespace tv::app
