// The main window's load (start-up), its close question and its unload.
#include <exception>

#include "app/main_window.h"
#include "app/steps.h"
#include "data/language_file.h"
#include "data/modem_config.h"
#include "data/program_folder.h"
#include "data/schema.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"

namespace tv::app {

db::Database& MainWindow::database() { return shared_.database(); }

void MainWindow::EndOnSignal() {
    ending_ = true;
    if (callInProgress()) {
        Timer2.setEnabled(false);
        call_.gintCallFailed = true;  // not all sent: the pages stay queued
        call_.gintUserCancel = true;
        HangUp();
    }
    settleBeforeEnd();
    try {
        MSComm1.setPortOpen(false);
    } catch (const std::exception&) {
        // Ending anyway; what the line still held is lost with the program.
    }
    runtime().quit();
}

void MainWindow::StartMainWindow() {
    const auto folder = data::programFolder();
    if (services_.help) services_.help->HelpSetup(*this);
    setCaption("Tessivar");
    call_.gintUserCancel = false;

    // A lang.dat without a word counts as English, like a missing one.
    std::string word = "ENGLISH";
    try {
        const data::LanguageWord read = data::readLanguageWord(folder);
        if (read.source == data::LanguageWord::Source::File) word = read.word;
    } catch (const std::exception&) {
    }
    shared_.gstrLanguage = word;
    if (word == "ENGLISH")
        ApplyEnglish();
    else
        ApplySpanish();

    // The queue's count and pending flag are its keeper's, empty until it
    // has read the table.
    call_.gstrPagingMode = PagingMode::Single;
    setMousePointer(forms::MousePointer::Hourglass);

    centre();

    // A database that can be read but not written (locked by another
    // program, read-only) still lists the persons, so single pages go out:
    // each step is tried on its own and the first failure is shown.
    Steps steps;
    // A new or incomplete file gets the tables it lacks, so that the
    // program starts with a working database.
    steps.run([&] { shared_.gdbMain = db::Database::open(folder / "quenlo1.mdb"); });
    if (shared_.gdbMain) steps.run([&] { data::ensureSchema(*shared_.gdbMain); });
    // Pages an earlier run left queued were never sent (or went out and are
    // marked so): dropped, the unsent ones named, since they are gone once
    // the box is answered. A table that cannot be read now is read later;
    // its rows are never sent.
    steps.run([&] { queue_.start(); });
    tellCallOutcome();
    if (shared_.gdbMain) {
        // Every person's name, in the order a record set walks them, read in
        // one statement: with many persons a walk through a record set is
        // what the operator would wait for.
        steps.run([&] {
            std::vector<std::string> names;
            shared_.gdbMain->forEachRow("Persons", {"Name"}, [&](db::Database::RowView row) {
                names.emplace_back(row[0].value_or(""));
            });
            cboPersons.setItems(std::move(names));
        });
    }
    if (steps.failed()) errorBox(steps.firstFailure());

    if (data::modemConfigPresent(folder)) {
        try {
            data::readModemConfig(shared_.modem, folder);
            TakeModemConfigIntoUse();
            InitializeModem();
        } catch (const std::exception& e) {
            // The box says which item of modem.cfg, or its end, is wrong.
            modemConfigFault_ = std::current_exception();
            errorBox(e);
        }
    }

    setMousePointer(forms::MousePointer::Default);
    if (services_.effects) services_.effects->AnimateFormOpen(*this, 500);
}

void MainWindow::TakeModemConfigIntoUse() {
    using data::ModemItem;
    const data::ModemConfig& m = shared_.modem;
    // What the port refuses comes out naming the item of modem.cfg.
    data::takeItem(ModemItem::CommPort, m.CommPort, [&] { MSComm1.setCommPort(data::portNumber(m)); });
    data::takeItem(ModemItem::BaudRate, m.BaudRate, [&] { MSComm1.setSettings(data::serialSettings(m.BaudRate)); });
    shared_.gintSendCR = data::sendCRFlag(m.SendCR, shared_.gintSendCR);
    data::takeItem(ModemItem::Handshaking, m.Handshaking, [&] { MSComm1.setHandshaking(data::handshakingCode(m)); });
    shared_.gstrDialCommand = data::dialCommand(m.DialMode, shared_.gstrDialCommand);
    shared_.gstrInitString = data::initString(m.InitString);
}

void MainWindow::ConfirmQuit(bool& cancel) {
    const forms::Answer answer = runtime().messageBox({tr(res::commands::QuitQuestion), std::string(res::kProductTitleV),
                                                       forms::BoxIcon::Question, forms::BoxButtons::YesNo, 0});
    if (answer == forms::Answer::Yes) {
        if (services_.effects) services_.effects->AnimateFormClose(*this, 500);
        // Every page that went out is in the log before the program ends.
        settleBeforeEnd();
        tellCallOutcome();
        // Ends at once: no unload runs, a running call is not hung up.
        runtime().quit();
    }
    cancel = true;
}

void MainWindow::FormUnload(bool&) {
    if (services_.help) services_.help->HelpQuit();
}

}  // namespace tv::app
