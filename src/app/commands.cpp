// The main window's menu commands, pop-up menus and clipboard commands.
#include <exception>

#include "app/main_window.h"
#include "app/steps.h"
#include "data/program_folder.h"
#include "data/schema.h"
#include "platform/db/database.h"

namespace tv::app {

namespace mw = res::main_window;

// Each menu item only forwards to one command. The four windows go through openWindow, so an
// opener that main never set shows a notice rather than doing nothing.
void MainWindow::wireCommands() {
    mnuSetup.onClick = [this] { OpenSetup(0); };
    mnuPagin.onClick = [this] { OpenSetupCompanies(); };
    mnuUser.onClick = [this] { OpenSetupUsers(); };
    mnuGroup.onClick = [this] { OpenSetupGroups(); };
    mnuGroupView1.onClick = [this] { OpenSetupGroupView(); };
    mnuCopyRight.onClick = [this] { ShowCopyright(); };
    mnuCopy2.onClick = [this] { ShowMakerInfo(); };
    mnuExit.onClick = [this] { UnloadMainWindow(); };
    mnuCut.onClick = [this] { CutText(); };
    mnuCopy.onClick = [this] { CopyText(); };
    mnuPaste.onClick = [this] { PasteText(); };
    mnuClean.onClick = [this] { CleanDatabase(); };
    mnuLog.onClick = [this] { openWindow(openers_.log); };
    mnuEnglish.onClick = [this] { ApplyEnglish(); };
    mnuEspanol.onClick = [this] { ApplySpanish(); };
    mnuPredefined.onClick = [this] { openWindow(openers_.predefined); };
    mnuContents.onClick = [this] { SendHelpKey(); };
    mnuCredits.onClick = [this] { openWindow(openers_.credits); };
    mnuSystemInfo.onClick = [this] { openWindow(openers_.systemInfo); };
    mnuAbout.onClick = [this] { openWindow(openers_.about); };

    // Right button on the background: the File menu; on the logo: the maker's
    // menu. Neither opens while a call has the menus disabled.
    onMouseDown = [this](forms::MouseButton button, int x, int y) {
        // The File menu's enabled state is the test for whether the menus are usable: while it is
        // disabled, a right click on the background opens nothing.
        if (button == forms::MouseButton::Right && mnuFile.enabled()) popupMenu(mnuFile, x, y);
    };
    Image2.onMouseDown = [this](forms::MouseButton button, int x, int y) {
        // The mouse position arrives relative to the picture, so the picture's left and top are
        // added to place the menu in window coordinates. For example, a click at 10,20 on Image2
        // at 5640,2640 opens the menu at 5650,2660.
        if (button == forms::MouseButton::Right && mnuFile.enabled())
            popupMenu(mnuRight, Image2.place().left + x, Image2.place().top + y);
    };
}

// An empty opener means that window was never set. The box then tells the operator, so the command
// does not fail silently.
void MainWindow::openWindow(const std::function<void()>& opener) {
    if (opener) {
        opener();
        return;
    }
    runtime().messageBox({tr(res::commands::WindowMissing), std::string(res::kProductTitleV),
                          forms::BoxIcon::Information, forms::BoxButtons::Ok, 0});
}

void MainWindow::ShowCopyright() {
    // Only the "programmed by" phrase goes through tr(); the other lines stay the same in both
    // languages.
    const std::string text = "Copyright (c) 1997 Orvik Software\n\n" +
                             tr(res::commands::ProgrammedBy) + "the Orvik Software paging team\n" +
                             "E-mail: support@orvik.example";
    runtime().messageBox({text, tr(res::commands::CopyrightTitle), forms::BoxIcon::Exclamation,
                          forms::BoxButtons::Ok, 0});
}

void MainWindow::ShowMakerInfo() {
    runtime().messageBox({"Orvik Software\n\n1200 Harbour Street, Suite 4\nPort Alder\nXX 00000\n\n"
                          "Telephone: (555) 010-4477\nFax: (555) 010-4478",
                          "Orvik's Information", forms::BoxIcon::Information, forms::BoxButtons::Ok, 0});
}

void MainWindow::UnloadMainWindow() { requestClose(); }

namespace {

// The selection of the active control, when it has one to give.
struct Selection {
    forms::TextBox* text = nullptr;
    forms::ComboBox* combo = nullptr;
    // The text box is preferred when both are set. With neither set, the result is an empty
    // string, so callers check any() first.
    std::string selected() const { return text ? text->selText() : combo ? combo->selText() : std::string(); }
    void replace(const std::string& s) const {
        if (text) text->setSelText(s);
        if (combo) combo->setSelText(s);
    }
    bool any() const { return text || combo; }
};

Selection selectionOf(forms::Control* c) {
    // Each cast gives null when the control is not of that kind, and also when there is no active
    // control. any() is therefore false for every other control and for none.
    return {dynamic_cast<forms::TextBox*>(c), dynamic_cast<forms::ComboBox*>(c)};
}

}  // namespace

void MainWindow::CopyText() {
    // The clipboard is cleared before the selection is looked at. Copying with no selection, or
    // from a control that has none, leaves the clipboard empty rather than holding older text.
    runtime().clipboard().clear();
    const Selection s = selectionOf(activeControl());
    if (s.any() && !s.selected().empty()) runtime().clipboard().setText(s.selected());
}

void MainWindow::CutText() {
    // Cut clears the clipboard even when it then returns early, just as Copy does.
    runtime().clipboard().clear();
    const Selection s = selectionOf(activeControl());
    if (!s.any()) return;
    if (!s.selected().empty()) runtime().clipboard().setText(s.selected());
    // The selection is replaced only after it was copied; reading it after this line would give an
    // empty string.
    s.replace("");
}

void MainWindow::PasteText() {
    const Selection s = selectionOf(activeControl());
    // When the clipboard holds no text, value_or gives an empty string. Pasting then still deletes
    // the current selection.
    if (s.any()) s.replace(runtime().clipboard().text().value_or(""));
}

void MainWindow::CleanDatabase() {
    const forms::Answer answer = runtime().messageBox({tr(res::commands::CleanQuestion), std::string(res::kProductTitle),
                                                       forms::BoxIcon::Question, forms::BoxButtons::YesNo, 1});
    // Any answer but Yes leaves the database untouched.
    if (answer != forms::Answer::Yes) return;
    try {
        // This single call is the check that the database is open; if it throws, no table is
        // touched.
        database();
    } catch (const std::exception& e) {
        errorBox(e);  // start-up could not open it: nothing to clean
        return;
    }

    // Every step is tried; the first failure is told at the end, so the
    // operator knows the database was not wholly cleared.
    Steps steps;
    // Persons go before the companies they name.
    for (const char* table : {"Persons", "Paging"}) steps.run([&] { database().deleteAll(table); });
    // Queued pages are named as they go unsent, and stay counted when they
    // cannot go.
    queue_.empty();
    steps.run([&] { database().deleteAll("PreDefined"); });
    // The persons list is emptied and shows its placeholder text again, since the Persons rows are
    // gone.
    cboPersons.clear();
    cboPersons.setText(tr(mw::UserList));
    std::vector<std::string> tables;
    // Table names are read inside a step. If that read fails, the list stays empty and no group
    // table is dropped, while the remaining steps still run.
    steps.run([&] { tables = database().tableNames(); });
    for (const std::string& table : tables)
        if (data::isGroupTable(table)) steps.run([&] { database().dropTable(table); });
    // Closing and reopening the file gives shared_.gdbMain a fresh handle. A failure here is
    // caught by Steps like any other step.
    steps.run([&] {
        database().close();
        shared_.gdbMain = db::Database::open(data::programFolder() / "quenlo1.mdb");
    });
    // Later failures are not shown; only the first one is told.
    if (steps.failed()) errorBox(steps.firstFailure());
    // This runs whether or not a step failed.
    tellCallOutcome();
}

void MainWindow::SendHelpKey() {
    // F1 goes to whichever form is active, not necessarily this one. Nothing happens when no form
    // is active.
    if (forms::Form* active = runtime().activeForm()) active->keyPress("F1");
}

}  // namespace tv::app
