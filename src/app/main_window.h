#pragma once
// The main window frmQuenlo: every control, menu entry and timer, and the
// commands of the paging call that read and write them. The commands run on
// the window thread; the serial port is polled, never waited on.
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/call_state.h"
#include "data/shared_state.h"
#include "platform/forms/form.h"
#include "platform/serial/serial_port.h"
#include "resources/texts.h"
#include "tools/services.h"

namespace tv::db {
class Database;
}

namespace tv::app {

class MainWindow : public forms::Form {
public:
    MainWindow(forms::Runtime& runtime, data::SharedState& shared);
    ~MainWindow() override;

    data::SharedState& shared() { return shared_; }
    CallState& call() { return call_; }
    const CallState& call() const { return call_; }
    // The queue: its pages, its count, its company.
    QueueKeeper& queue() { return queue_; }
    const QueueKeeper& queue() const { return queue_; }

    // Opens the setup window on a tab (0 Modem ... 4 Group View), modal. Set
    // by whoever owns the setup window.
    void setSetupOpener(std::function<void(int tab)> opener) { setupOpener_ = std::move(opener); }

    // The other windows the menus open. Each is set by whoever owns that
    // window; an entry whose window is not there says so in a box.
    struct WindowOpeners {
        std::function<void()> log;         // the log viewer, modeless
        std::function<void()> predefined;  // the pre-defined messages, modal
        std::function<void()> credits;     // modal
        std::function<void()> systemInfo;  // modal
        std::function<void()> about;       // modeless
    };
    void setWindowOpeners(WindowOpeners openers) { openers_ = std::move(openers); }
    // Help, tooltips and window effects, each from its own code; one not
    // set does nothing.
    struct InterfaceServices {
        tools::HelpService* help = nullptr;
        tools::TipService* tips = nullptr;
        tools::EffectService* effects = nullptr;
    };
    void setInterfaceServices(InterfaceServices services) { services_ = services; }

    // ---- start-up and shut-down
    void StartMainWindow();
    // The settings of shared().modem to the port (number, settings string,
    // handshaking) and to the derived values (send-CR flag, dial command,
    // init string), in start-up's order; the port refuses bad ones.
    void TakeModemConfigIntoUse();
    // A call is being dialled or runs.
    bool callInProgress() const { return callRunning(); }
    // The setup window's Apply took new settings into use: what start-up
    // found wrong in modem.cfg holds no more. During a call they reach the
    // port when the call has ended (closing the port would drop the line).
    void modemSettingsApplied() {
        modemConfigFault_ = nullptr;
        if (callRunning()) settingsAfterCall_ = true;
    }
    void ConfirmQuit(bool& cancel);
    // A termination signal (logout, kill): a running call is hung up (its
    // queue kept), the port is closed so that its lock goes, and the program
    // ends through its normal clean-up.
    void EndOnSignal();
    void FormUnload(bool& cancel);

    // ---- language and status
    void ApplyEnglish();
    void ApplySpanish();
    void RefreshStatus();

    // ---- menu commands
    void OpenSetupUsers() { OpenSetup(1); }
    void OpenSetupCompanies() { OpenSetup(2); }
    void OpenSetupGroups() { OpenSetup(3); }
    void OpenSetupGroupView() { OpenSetup(4); }
    void ShowCopyright();
    void ShowMakerInfo();
    void UnloadMainWindow();
    void CutText();
    void CopyText();
    void PasteText();
    void CleanDatabase();
    void SendHelpKey();

    // ---- the paging call
    void SendPage();
    void HangUp();
    void InitializeModem();
    void CountDialTimeout();
    void ToggleSendCR();
    void PollTerminal();
    void RunCallSchedule();

    // ---- recipients, queue and the message box
    void SelectPerson();
    void AddToQueue();
    void StartGroupPaging();
    void StoreMessage();
    void RetrieveMessage();
    void ClearMessage();
    // The queue's table looked at again: rows still to be removed go, rows
    // not read yet are read (and named), without waiting on a held file.
    void OpenQueue();

    void OpenSetup(int tab = 0);

    // ---- the serial port of the window
    serial::SerialPort MSComm1;

    // ---- labels with fixed captions
    forms::Label& Label4;      // "User:"
    forms::Label& Label1;      // "Unit #:"
    forms::Label& lblCompany;  // "Paging Company:"
    forms::Label& Label9;      // "Modem Number:"
    forms::Label& Label2;      // "Message:"
    forms::Label& Label5;      // "Terminal Window"
    forms::Label& Label10;     // "Click here to >", pointing at the picture buttons
    forms::Label& Label6;      // the copyright line

    // ---- labels and panels that show values
    forms::Label& lblPin1;         // the chosen person's pager unit number
    forms::Label& lblCompanyName;  // the chosen person's paging company
    forms::Label& lblModemNumber;  // the company's modem number: the number dialled
    forms::Label& Label7;          // "Chars: " and the message's character count
    forms::Panel3D& SSPanel4;      // "Queue Messages: " and the queue count
    forms::Panel3D& SSPanel5;      // the paging mode's word
    forms::Label& Label11;         // "!" once the terminal asked for the ID, else "?"
    forms::Label& Label8;          // "Time Out: " and the dial countdown
    forms::Panel3D& SSPanel2;      // "CR:ON"/"CR:OFF"; a click toggles the send-CR flag
    forms::Panel3D& SSPanel3;      // the serial port's state
    forms::Label& lblTerminal;     // the call's current step
    forms::Label& Label3;          // the terminal window: what the modem said last
    forms::Panel3D& SSPanel1;      // the call's result line
    forms::Panel3D& pnlReliable;   // how far the acknowledgement can be trusted

    // ---- command buttons
    forms::Command3D& SSCommand2;   // "&Cancel Operation": HangUp
    forms::Command3D& SSCommand3;   // "&Initialize the modem"
    forms::Command3D& SSCommand7;   // "&Add to queue"
    forms::Command3D& SSCommand8;   // "S&tore Message"
    forms::Command3D& SSCommand9;   // "R&etrieve message"
    forms::Command3D& SSCommand11;  // "&Group Paging"
    forms::Command3D& SSCommand6;   // "&Clear": empties the message box
    forms::Command3D& SSCommand1;   // "&Send Quenlo", invisible: SendPage, run by the Send pictures
    forms::Button& cmdQueue;        // "Queue", invisible: OpenQueue

    // ---- input controls
    forms::ComboBox& cboPersons;  // the person list
    forms::ComboBox& cboGroups1;  // the group list, over the person list in group mode
    forms::TextBox& txtMessage;   // the message, at most 350 characters

    // ---- pictures: the logo, decorations and the picture buttons (each top
    // picture lies over its pressed picture)
    forms::Picture& Image2;   // the logo; its right button opens mnuRight
    forms::Picture& Image1;   // decoration
    forms::Picture& Image7;   // decoration
    forms::Picture& Image3;   // Send, English, pressed
    forms::Picture& Image4;   // Send, English
    forms::Picture& Image10;  // Send, Spanish, pressed
    forms::Picture& Image11;  // Send, Spanish
    forms::Picture& Image9;   // Setup, pressed
    forms::Picture& Image8;   // Setup
    forms::Picture& Image5;   // Cancel, English, pressed
    forms::Picture& Image6;   // Cancel, English
    forms::Picture& Image12;  // Cancel, Spanish, pressed
    forms::Picture& Image13;  // Cancel, Spanish

    // ---- timers
    forms::Timer& Timer1;     // 1000 ms, always on: PollTerminal
    forms::Timer& Timer2;     // 1500 ms, from CONNECT to the end: RunCallSchedule
    forms::Timer& Timer3;     // 250 ms, always on: RefreshStatus
    forms::Timer& tmrBefore;  // 1000 ms, from dialling to CONNECT: CountDialTimeout

    // ---- menus
    forms::MenuItem& mnuFile;
    forms::MenuItem& mnuSetup;
    forms::MenuItem& mnuPagin;
    forms::MenuItem& mnuUser;
    forms::MenuItem& mnuGroup;
    forms::MenuItem& mnuGroupView1;
    forms::MenuItem& mnuCopyRight;
    forms::MenuItem& mnuRight;
    forms::MenuItem& mnuCopy2;
    forms::MenuItem& mnuSep1;
    forms::MenuItem& mnuExit;
    forms::MenuItem& mnuEdit;
    forms::MenuItem& mnuCut;
    forms::MenuItem& mnuCopy;
    forms::MenuItem& mnuPaste;
    forms::MenuItem& mnuSep;
    forms::MenuItem& mnuClean;
    forms::MenuItem& mnuLog;
    forms::MenuItem& mnuMisc;
    forms::MenuItem& mnuLang;
    forms::MenuItem& mnuEnglish;
    forms::MenuItem& mnuEspanol;
    forms::MenuItem& mnuPredefined;
    forms::MenuItem& mnuHelp;
    forms::MenuItem& mnuContents;
    forms::MenuItem& mnuCredits;
    forms::MenuItem& mnuSystemInfo;
    forms::MenuItem& mnuSep2;
    forms::MenuItem& mnuAbout;

private:
    // The text of a pair in the current language.
    std::string tr(const res::Bilingual& text) const;
    void box(const res::Bilingual& text, const res::Bilingual& title, forms::BoxIcon icon);
    void errorBox(const std::string& description);
    // A failure in the "Error" box, worded in the interface language.
    void errorBox(const std::exception& failure);
    void errorBox(const std::exception_ptr& failure);
    // The window lock's first set: disabled at Send, enabled by the hang-up.
    void setCallCommandsEnabled(bool enabled);
    // One output to the port; a failure ends the call (the port is gone, or
    // the line has not taken the previous output).
    void writeToPort(const std::string& text);
    void appendLog(const Page& page);
    // A page whose message was just written: logged as soon as its bytes
    // have left the program, never before; a queued page leaves the queue
    // at the same moment.
    void logWhenSent(const Page& page, std::optional<QueueKeeper::EntryId> queued = std::nullopt);
    // Logs the pages waiting for their bytes to leave, when they have. A
    // port that fails here is raised, for the caller to end the call.
    void logSentPages();
    // A written page whose bytes left: logged, and told to the keeper.
    void pageSent(const WrittenPage& written);
    // The program ends: the pages whose bytes left are logged first, and
    // the queue's rows still to be removed are tried once more.
    void settleBeforeEnd();
    // What a call left to tell, once its line is down: every failure in one
    // box (log lines not written, the queue's table), then the pages
    // dropped unsent and those an earlier run left.
    void tellCallOutcome();

    // ---- the queue
    // Pages one a line for a box, the first few of many.
    std::string pageList(const std::vector<Page>& pages) const;
    // The queue's failures, one paragraph each, and what still waits.
    std::string queueTroubles(const std::vector<QueueKeeper::Trouble>& troubles) const;
    // The chosen group's pages into the queue; false when refused (told).
    bool queueGroupPages();
    // The chosen person as stored now: unit number, company, modem number
    // and password. What was found; a label whose row is not found keeps
    // its text.
    struct PersonFound {
        bool person = false;
        bool company = false;
    };
    PersonFound lookUpPerson();
    // The chosen person looked up again before a page is made for them:
    // nothing, after a box saying so, when they are no longer stored.
    std::optional<PersonFound> lookUpChosenPersonAgain();
    // Every end of a call before CONNECT: the company did not answer.
    void noAnswer();
    // The queue's pages were gone from the table when the call came to send
    // them.
    void queueRowsGone();
    // Ends a running call that failed under it: the queue is kept.
    void failCall();
    // Send's check that the settings give a port and a dial command; shows
    // what to fix, and what in modem.cfg is wrong, and answers false when
    // they do not.
    bool dialSettingsUsable();
    bool callRunning() const;
    void wireEvents();
    void wireCommands();
    // The open database; a failure when start-up could not open it.
    db::Database& database();
    void openWindow(const std::function<void()>& opener);
    // The two language commands' one body.
    void applyLanguage(bool english);
    void setLanguageCaptions(bool english);
    void setMenuCaptions(bool english);

    // Steps of the schedule.
    // The call's queued pages, from the keeper; false when they were all
    // gone from the table (the call has then ended).
    bool takeRiders();
    void queueStep(int tick);
    void endSinglePage();
    void abortNoIdRequest();
    void authenticAcknowledgement();
    void invalidUnit();
    void carrierLost();

    data::SharedState& shared_;
    CallState call_;
    QueueKeeper queue_;
    std::string gstrStoredMessage_;
    std::function<void(int)> setupOpener_;
    WindowOpeners openers_;
    InterfaceServices services_;
    bool settingsAfterCall_ = false;
    // Why start-up could not take modem.cfg into use (empty when it did or
    // there was none): Send names it when the settings it lacks are those.
    std::exception_ptr modemConfigFault_;
    // A termination signal is ending the program: no box may wait for OK.
    bool ending_ = false;
};

}  // namespace tv::app
