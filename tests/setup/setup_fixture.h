#pragma once
// The setup window over a real program folder: a temporary folder as the
// program's folder, a database file with the fixed tables, the headless
// runtime, what the window reaches of the main window (its serial port,
// which reaches a pty through links com1 to com4, and its person list), and
// a music player that records what it was asked to play.
//
// Two ways in: loadWindow() builds and loads a window to act on directly;
// openOn(tab, inside) opens it the program's way (load, tab, modal) and runs
// `inside` while it is shown.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/modem_config.h"
#include "data/program_folder.h"
#include "data/schema.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/forms/form.h"
#include "platform/forms/headless_runtime.h"
#include "platform/serial/serial_port.h"
#include "platform/sound/music_player.h"
#include "setup/main_window_link.h"
#include "setup/setup_state.h"
#include "setup/setup_window.h"
#include "support/pty.h"
#include "support/records.h"
#include "support/temp_dir.h"

namespace tv::test {

class RecordingMusic : public sound::MusicPlayer {
public:
    void play(const std::filesystem::path& midiFile) override { played.push_back(midiFile); }
    std::vector<std::filesystem::path> played;
};

// The main window as far as the setup window reaches it, under the main
// window's names: its port and its (sorted) person list; no call runs.
class MainWindowStandIn : public forms::Form {
public:
    explicit MainWindowStandIn(forms::Runtime& runtime)
        : forms::Form(runtime, "frmQuenlo"),
          MSComm1(data::programFolder()),
          cboPersons(add<forms::ComboBox>("cboPersons", {1200, 120, 2175, 315})) {
        cboPersons.setSorted(true);
        cboPersons.setText("User List");
    }

    setup::MainWindowLink link() {
        return {MSComm1, cboPersons, [] { return false; }, [] {}};
    }

    serial::SerialPort MSComm1;
    forms::ComboBox& cboPersons;
};

class SetupFixture : public ::testing::Test {
protected:
    void SetUp() override {
        data::setProgramFolder(dir.path());
        serial::SerialPort::setLockFolder({});  // no UUCP lock files in tests
        for (int n = 1; n <= 4; ++n)
            std::filesystem::create_symlink(pty.slavePath(), dir / ("com" + std::to_string(n)));

        shared.gdbMain = db::Database::open(dir / "quenlo1.mdb");
        data::ensureSchema(*shared.gdbMain);
        main = std::make_unique<MainWindowStandIn>(rt);
    }

    void TearDown() override {
        window.reset();
        main.reset();
        data::setProgramFolder({});
    }

    // ---- the database
    void addCompany(const std::string& name, const std::string& modem, const std::string& password) {
        test::addCompany(*shared.gdbMain, name, modem, password);
    }

    void addPerson(const std::string& name, const std::string& pin, const std::string& company) {
        test::addPerson(*shared.gdbMain, name, pin, company);
    }

    // A group table with members given as {name, pin, modem number}.
    void addGroup(const std::string& table, const std::vector<std::vector<std::string>>& members = {}) {
        data::createGroupTable(*shared.gdbMain, table);
        auto rs = shared.gdbMain->openRecordset(table, db::Type::Dynaset);
        for (const auto& m : members) {
            rs->addNew();
            rs->setField("GroupPerson", m.at(0));
            rs->setField("GroupPersonPin", m.at(1));
            rs->setField("GroupModemNumber", m.at(2));
            rs->update();
        }
    }

    // ---- files of the program's folder
    void writeModemCfg(const std::string& bytes) { dir.write("modem.cfg", bytes); }
    bool modemCfgExists() const { return std::filesystem::exists(dir / "modem.cfg"); }
    std::string modemCfg() const { return dir.read("modem.cfg"); }

    // ---- the window
    // What the window is given of the main window.
    virtual setup::MainWindowLink mainLink() { return main->link(); }

    setup::SetupWindow& loadWindow() {
        window = std::make_unique<setup::SetupWindow>(rt, shared, state, mainLink(), &music);
        window->load();
        return *window;
    }

    // The window loaded and showing `tab`, so the operator's clicks reach its
    // controls; nothing recorded yet.
    setup::SetupWindow& windowOn(int tab) {
        auto& w = loadWindow();
        w.SSTab1.setCurrentTab(tab);
        rt.clearRecords();
        return w;
    }

    // Opens the window the program's way on `tab`; `inside` runs while it is
    // shown modal. Returns false when no setup window was shown.
    bool openOn(int tab, const std::function<void(setup::SetupWindow&)>& inside = {}) {
        bool shown = false;
        rt.setModalHandler([&](forms::Form& form) {
            auto* w = dynamic_cast<setup::SetupWindow*>(&form);
            if (w == nullptr) return;
            shown = true;
            if (inside) inside(*w);
        });
        setup::openSetup(rt, shared, state, mainLink(), &music, tab);
        rt.setModalHandler({});
        return shown;
    }

    std::vector<std::string> boxTexts() const {
        std::vector<std::string> out;
        for (const auto& b : rt.boxes()) out.push_back(b.request.text);
        return out;
    }

    TempDir dir;
    PtyPair pty;
    forms::HeadlessRuntime rt;
    data::SharedState shared;
    setup::SetupState state;
    RecordingMusic music;
    std::unique_ptr<MainWindowStandIn> main;
    std::unique_ptr<setup::SetupWindow> window;
};

}  // namespace tv::test
