// The setup window's opening and closing, and what its tabs share: the
// open database and the "Error" box.
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "data/failure_text.h"
#include "setup/setup_window.h"

namespace tv::setup {

db::Database& SetupWindow::database() { return shared_.database(); }

std::vector<std::string> SetupWindow::allPersonNames() {
    // Called only for its failure: with no open database it throws before the kept copies are
    // asked for names from gdbMain.
    database();
    return copies_.names(shared_.gdbMain);
}

db::Database* SetupWindow::openDatabase() {
    try {
        return &database();
    } catch (const std::exception& e) {
        errorBox(e);
        return nullptr;
    }
}

void SetupWindow::errorBox(const std::string& description) {
    // The pointer goes back to Default first, so a busy pointer set by the failing command does
    // not stay over the box.
    setMousePointer(forms::MousePointer::Default);
    data::failureBox(runtime(), description);
}

void SetupWindow::errorBox(const std::exception& failure) {
    errorBox(data::failureText(failure, shared_.gstrLanguage));
}

void SetupWindow::CloseSetup() { unload(); }

void openSetup(forms::Runtime& runtime, data::SharedState& shared, SetupState& state, const MainWindowLink& main,
               sound::MusicPlayer* music, int tab) {
    auto window = std::make_unique<SetupWindow>(runtime, shared, state, main, music);
    window->load();
    // If the load leaves the runtime quitting, the window is never shown and the unique_ptr
    // destroys it here.
    if (runtime.quitting()) return;
    window->SSTab1.setCurrentTab(tab);
    window->showModal();
    window->unload();
}

}  // namespace tv::setup
