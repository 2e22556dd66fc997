#pragma once
// The main window as the program starts it: a program folder of its own with
// whatever lang.dat, modem.cfg and database a test puts there first, then the
// window's load (the whole start-up) on the headless runtime.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "data/modem_config.h"
#include "data/program_folder.h"
#include "data/schema.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/db/timing.h"
#include "platform/forms/headless_runtime.h"
#include "support/pty.h"
#include "support/records.h"
#include "support/temp_dir.h"

namespace tv::test {

// Notes every call of the interface services, in order.
class RecordingServices : public tools::HelpService, public tools::TipService, public tools::EffectService {
public:
    void HelpSetup(forms::Form& owner) override { note("HelpSetup " + owner.name()); }
    void HelpQuit() override { note("HelpQuit"); }
    void TipsCreateWindow() override { note("TipsCreateWindow"); }
    void TipsStart(int delayMs, int pollMs) override {
        note("TipsStart " + std::to_string(delayMs) + " " + std::to_string(pollMs));
    }
    void TipsStop() override { note("TipsStop"); }
    void AnimateFormOpen(forms::Form& form, int steps) override {
        note("AnimateFormOpen " + form.name() + " " + std::to_string(steps));
    }
    void AnimateFormClose(forms::Form& form, int steps) override {
        note("AnimateFormClose " + form.name() + " " + std::to_string(steps));
    }
    std::vector<std::string> calls;

private:
    void note(std::string call) {
        calls.push_back(std::move(call));
        if (onCall) onCall(calls.back());
    }

public:
    // Runs at each call, to see the state of the moment.
    std::function<void(const std::string&)> onCall;
};

class StartupFixture : public ::testing::Test {
protected:
    void SetUp() override {
        data::setProgramFolder(dir.path());
        // A lock another program holds is met at once, not after 2 s.
        busyTimeoutFound = db::timing::busyTimeout();
        db::timing::setBusyTimeout(std::chrono::milliseconds(50));
    }

    void TearDown() override {
        db::timing::setBusyTimeout(busyTimeoutFound);
        window.reset();
        shared.grsWork.reset();
        shared.gdbMain.reset();
        data::setProgramFolder({});
    }

    // A modem.cfg whose port (com2) is a pty: start-up opens it and sends
    // the init string there.
    void useWorkingModem() {
        serial::SerialPort::setLockFolder({});  // no UUCP lock files in tests
        pty = std::make_unique<PtyPair>();
        std::filesystem::create_symlink(pty->slavePath(), dir / "com2");
        data::writeModemConfig(workingConfig(), dir.path());
    }

    static data::ModemConfig workingConfig() { return ptyModemConfig(false); }

    // The database file as it stands before start-up, for seeding.
    std::shared_ptr<db::Database> seedDatabase() {
        auto d = db::Database::open(dir / "quenlo1.mdb");
        data::ensureSchema(*d);
        return d;
    }

    static void addRow(db::Database& d, const std::string& table,
                       const std::vector<std::pair<std::string, std::string>>& fields) {
        auto rs = d.openRecordset(table, db::Type::Dynaset);
        rs->addNew();
        for (const auto& [name, value] : fields) rs->setField(name, value);
        rs->update();
    }

    static long rows(db::Database& d, const std::string& table) {
        auto rs = d.openRecordset(table, db::Type::Dynaset);
        if (rs->recordCount() == 0) return 0;
        rs->moveLast();
        return rs->recordCount();
    }

    // Builds the main window and shows it, which runs its start-up.
    void start() {
        window = std::make_unique<app::MainWindow>(rt, shared);
        window->setInterfaceServices({&services, &services, &services});
        window->show();
    }

    // The operator sends "Hello" to the first person listed; the clock then
    // runs two seconds.
    void sendHelloToTheFirstPerson() {
        window->cboPersons.choose(0);
        window->txtMessage.setText("Hello");
        window->SendPage();
        rt.advance(2000);
    }

    std::vector<std::string> personItems() const {
        std::vector<std::string> out;
        for (int i = 0; i < window->cboPersons.itemCount(); ++i) out.push_back(window->cboPersons.item(i));
        return out;
    }

    TempDir dir;
    std::unique_ptr<PtyPair> pty;
    forms::HeadlessRuntime rt;
    data::SharedState shared;
    RecordingServices services;
    std::unique_ptr<app::MainWindow> window;
    std::chrono::milliseconds busyTimeoutFound{};
};

}  // namespace tv::test
