// The paging call at size: a group of 200 members paged over a pty whose far
// end plays the modem and the terminal (virtual clock: 10 minutes of call
// time), and one reading of the port that brings 64 KB at once.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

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

namespace {

using namespace tv;

// The main window on a pty, with one company and `members` persons in the
// group table "GROUPAll".
struct Bench {
    explicit Bench(int members) {
        data::setProgramFolder(dir.path());
        serial::SerialPort::setLockFolder({});
        std::filesystem::create_symlink(pty.slavePath(), dir / "com2");
        const data::ModemConfig c = test::ptyModemConfig(false);
        data::writeModemConfig(c, dir.path());

        shared.gdbMain = db::Database::open(dir / "quenlo1.mdb");
        data::ensureSchema(*shared.gdbMain);
        test::addCompany(*shared.gdbMain, "Skytel", "5551234", "SECRET");
        data::createGroupTable(*shared.gdbMain, "GROUPAll");
        {
            auto persons = shared.gdbMain->openRecordset("Persons", db::Type::Dynaset);
            auto group = shared.gdbMain->openRecordset("GROUPAll", db::Type::Dynaset);
            for (int i = 0; i < members; ++i) {
                const std::string name = "Person " + std::to_string(1000 + i);
                const std::string pin = std::to_string(100000 + i);
                persons->addNew();
                persons->setField("Name", name);
                persons->setField("Pin", pin);
                persons->setField("Company", "Skytel");
                persons->update();
                group->addNew();
                group->setField("GroupPerson", name);
                group->setField("GroupPersonPin", pin);
                group->setField("GroupModemNumber", "5551234");
                group->update();
            }
        }

        peer = std::make_unique<test::ModemPeer>(pty.master(), test::PeerScript{});
        window = std::make_unique<app::MainWindow>(rt, shared);
        data::readModemConfig(shared.modem, dir.path());
        window->TakeModemConfigIntoUse();
        window->load();
    }

    ~Bench() {
        window.reset();
        data::setProgramFolder({});
    }

    bool idle() const { return !window->tmrBefore.enabled() && !window->Timer2.enabled(); }

    // The whole group call, from Send to the hang-up.
    void groupCall() {
        window->StartGroupPaging();
        window->cboGroups1.choose(0);
        window->txtMessage.setText("Staff meeting at 3");
        window->SendPage();
        constexpr long long kStepMs = 250;
        for (long long ms = 0; ms < 60LL * 60 * 1000; ms += kStepMs) {
            rt.advance(kStepMs);
            peer->service(rt.virtualClock().nowMs(), 0);
            if (idle()) break;
        }
        if (!idle()) throw std::runtime_error("the group call did not end");
    }

    test::TempDir dir;
    test::PtyPair pty;
    forms::HeadlessRuntime rt;
    data::SharedState shared;
    std::unique_ptr<test::ModemPeer> peer;
    std::unique_ptr<app::MainWindow> window;
};

void BM_GroupCallOf200(benchmark::State& state) {
    Bench b(200);
    for (auto _ : state) {
        const std::size_t linesBefore = b.peer->lines().size();
        b.groupCall();
        state.PauseTiming();
        std::size_t messages = 0;
        for (std::size_t i = linesBefore; i < b.peer->lines().size(); ++i)
            if (b.peer->lines()[i].online && b.peer->lines()[i].text == "Staff meeting at 3") ++messages;
        if (messages != 200) state.SkipWithError("not every member was paged");
        std::filesystem::remove(b.dir / "logfile.dat");
        state.ResumeTiming();
    }
    state.counters["pages"] = benchmark::Counter(200, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_GroupCallOf200)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PollTerminal64KB(benchmark::State& state) {
    constexpr std::size_t kSize = 64 * 1024;
    Bench b(0);
    b.window->InitializeModem();
    // A long terminal listing with the one answer word at its very end, so
    // that every test looks through the whole reading.
    std::string text;
    while (text.size() < kSize) text += "\r\nUnit 100234 paged at 12:00, message 42 of the day xxxxxxxxxxxxx";
    text.resize(kSize - 17);
    text += "\r\nPage accepted.\r\n";

    std::size_t readingSize = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The line holds only a few KB: gather the whole text in the port's
        // receive buffer by reading one character at a time while it comes.
        // Each such read takes one character of the padding in front.
        const std::string feed = std::string(4096, 'x') + text;
        b.window->MSComm1.setInputLen(1);
        std::size_t sent = 0;
        for (int round = 0; round < 10000 && sent < feed.size(); ++round) {
            ssize_t n = ::write(b.pty.master(), feed.data() + sent, feed.size() - sent);
            if (n > 0) sent += static_cast<std::size_t>(n);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            b.window->MSComm1.input();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        b.window->MSComm1.input();  // the rest joins the buffer
        b.window->pnlReliable.setCaption("Tessivar 1.1");
        state.ResumeTiming();

        b.window->PollTerminal();

        state.PauseTiming();
        readingSize = b.window->Label3.caption().size();
        if (b.window->pnlReliable.caption() != "Authentic acknowledgement") state.SkipWithError("answer not found");
        state.ResumeTiming();
    }
    state.counters["reading_bytes"] = static_cast<double>(readingSize);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(readingSize));
}
BENCHMARK(BM_PollTerminal64KB)->Unit(benchmark::kMicrosecond);

}  // namespace
