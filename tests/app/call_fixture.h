/*
 * Builds a whole paging setup for call tests: a main window whose serial port reaches a pty, a
 * scripted modem peer on the pty's master end, a database file in a temporary program folder, and
 * a headless runtime with a virtual clock. SetUp runs in a set order. It points the program folder
 * at the temp dir, writes modem.cfg, opens and seeds the database with two companies and four
 * persons, then creates the peer and the window, applies the config and loads the window. Tests
 * move time only through run and runUntil, which advance the clock in steps and let the peer
 * answer between steps. TearDown drops the window before clearing the program folder.
 */
#pragma once
// The main window with a real serial port on a pty whose far end is a Hayes
// modem and paging terminal, a real database file, and the virtual clock.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "data/modem_config.h"
#include "data/program_folder.h"
#include "data/schema.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/forms/headless_runtime.h"
#include "support/modem_peer.h"
#include "support/pty.h"
#include "support/records.h"
#include "support/temp_dir.h"

namespace tv::test {

class CallFixture : public ::testing::Test {
protected:
    // Virtual time per step in run and runUntil. Durations round up to whole steps: run(250)
    // advances at done = 0, 100 and 200, so 300 ms pass.
    static constexpr int kStepMs = 100;

    // The program folder is set first, because the modem config, the com2 link and the database
    // file are all placed in dir. The port lock folder is emptied so opening the pty writes no
    // lock files.
    void SetUp() override {
        data::setProgramFolder(dir.path());
        serial::SerialPort::setLockFolder({});  // no UUCP lock files in tests
        std::filesystem::create_symlink(pty.slavePath(), dir / "com2");
        writeModemConfig(designConfig());

        // ensureSchema must create the tables before the company and person rows below are added.
        shared.gdbMain = db::Database::open(dir / "quenlo1.mdb");
        data::ensureSchema(*shared.gdbMain);
        addCompany("Skytel", "5551234", "SECRET");
        addCompany("Metro", "5559876", "METROPW");
        addPerson("Ana", "1234", "Skytel");
        addPerson("Bruno", "2345", "Skytel");
        addPerson("Carla", "3456", "Skytel");
        addPerson("Dario", "4567", "Metro");

        // The peer reads and writes the pty's master end, following the script member. The window
        // is built afterwards, so the peer already exists when the port first opens.
        peer = std::make_unique<ModemPeer>(pty.master(), script);
        window = std::make_unique<app::MainWindow>(rt, shared);
        applyModemConfig();
        // The call tests set the window up themselves (no start-up: the
        // port stays closed until Send or InitializeModem opens it).
        window->onLoad = nullptr;
        window->load();
        // Fills the persons combo only after load(), in Persons table order: Ana, Bruno, Carla,
        // Dario.
        fillPersons();
    }

    // The window is destroyed while the program folder still points at dir. The members are
    // destroyed afterwards in reverse order, so dir is removed last.
    void TearDown() override {
        window.reset();
        data::setProgramFolder({});
    }

    static data::ModemConfig designConfig() { return ptyModemConfig(true); }

    void writeModemConfig(const data::ModemConfig& c) { data::writeModemConfig(c, dir.path()); }

    // What start-up does with modem.cfg, short of initialising the modem.
    void applyModemConfig() {
        // The file is read into shared.modem first. TakeModemConfigIntoUse then applies what
        // shared.modem holds.
        data::readModemConfig(shared.modem, dir.path());
        window->TakeModemConfigIntoUse();
    }

    void addCompany(const std::string& name, const std::string& modem, const std::string& password) {
        test::addCompany(*shared.gdbMain, name, modem, password);
    }

    void addPerson(const std::string& name, const std::string& pin, const std::string& company) {
        test::addPerson(*shared.gdbMain, name, pin, company);
    }

    // Every member must already be a person whose company has a Paging row. Their pin and the
    // company's modem number are copied into the group row.
    void addGroup(const std::string& table, const std::vector<std::string>& members) {
        data::createGroupTable(*shared.gdbMain, table);
        auto rs = shared.gdbMain->openRecordset(table, db::Type::Dynaset);
        for (const auto& name : members) {
            auto person = shared.gdbMain->openRecordset("Persons", "Name", name, db::Type::Dynaset);
            auto company = shared.gdbMain->openRecordset("Paging", "Paging_Co", *person->field("Company"),
                                                         db::Type::Dynaset);
            rs->addNew();
            rs->setField("GroupPerson", name);
            rs->setField("GroupPersonPin", *person->field("Pin"));
            rs->setField("GroupModemNumber", *company->field("Modem_Num"));
            rs->update();
        }
    }

    // Steps a Table-type recordset from its first row until eof.
    void fillPersons() {
        auto rs = shared.gdbMain->openRecordset("Persons", db::Type::Table);
        for (; !rs->eof(); rs->moveNext()) window->cboPersons.addItem(*rs->field("Name"));
    }

    // Takes the first combo item equal to name. If there is none, ASSERT_GE fails the test and
    // returns from this helper only, and choose() is not reached.
    void choosePerson(const std::string& name) {
        const int i = window->cboPersons.items().empty() ? -1 : [&] {
            const auto& items = window->cboPersons.items();
            for (std::size_t k = 0; k < items.size(); ++k)
                if (items[k] == name) return static_cast<int>(k);
            return -1;
        }();
        ASSERT_GE(i, 0) << name;
        window->cboPersons.choose(i);
    }

    // One page for Bruno (Skytel) waits in the queue before the call.
    void queueBruno() {
        choosePerson("Bruno");
        typeMessage("Queued for Bruno");
        // Both the Queue table and the in-memory count must show exactly the one page.
        window->AddToQueue();
        ASSERT_EQ(queueRows(), 1);
        ASSERT_EQ(window->queue().gintQueueCount(), 1);
    }

    // The text is emptied first so the typed text replaces the old message rather than adding to
    // it.
    void typeMessage(const std::string& text) {
        window->txtMessage.setText("");
        window->txtMessage.typeText(text);
    }

    // Moves the virtual clock on in small steps, letting the peer answer.
    void run(long long ms) {
        // After each clock step the peer is serviced at the new virtual time, so its replies can
        // arrive before the next step.
        for (long long done = 0; done < ms; done += kStepMs) {
            rt.advance(kStepMs);
            peer->service(rt.virtualClock().nowMs());
        }
    }

    // virtualClock() is reached through a const_cast because this helper is const.
    long long now() const { return const_cast<forms::HeadlessRuntime&>(rt).virtualClock().nowMs(); }

    // Runs until `cond` holds or `maxMs` of virtual time passed.
    template <class F>
    bool runUntil(F cond, long long maxMs) {
        // cond is checked before each step and once more after the last one. It returns at once if
        // cond already holds, and maxMs 10000 allows 100 steps.
        for (long long done = 0; done < maxMs; done += kStepMs) {
            if (cond()) return true;
            run(kStepMs);
        }
        return cond();
    }

    long queueRows() {
        auto rs = shared.gdbMain->openRecordset("Queue", db::Type::Dynaset);
        // An empty set returns 0 without moving. Otherwise the count is read again after moveLast,
        // once the last row has been reached.
        if (rs->recordCount() == 0) return 0;
        rs->moveLast();
        return rs->recordCount();
    }

    std::vector<std::string> boxTexts() const {
        std::vector<std::string> out;
        for (const auto& b : rt.boxes()) out.push_back(b.request.text);
        return out;
    }

    // Neither call timer is running. The tests take this as the sign that a call has ended.
    bool idle() const { return !window->tmrBefore.enabled() && !window->Timer2.enabled(); }

    TempDir dir;
    PtyPair pty;
    forms::HeadlessRuntime rt;
    data::SharedState shared;
    PeerScript script;
    std::unique_ptr<ModemPeer> peer;
    std::unique_ptr<app::MainWindow> window;
};

}  // namespace tv::test
