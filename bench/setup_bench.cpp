// The setup window at size: 100,000 persons, 1,000 paging companies and 500
// groups of 50 members. Its load (every tab filled, the group combo and the
// tree built), the group view's rebuild, and picking a group (its members
// beside every other person).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/main_window.h"
#include "data/program_folder.h"
#include "data/schema.h"
#include "data/shared_state.h"
#include "platform/db/database.h"
#include "support/temp_dir.h"
#include "platform/db/recordset.h"
#include "platform/forms/headless_runtime.h"
#include "setup/setup_state.h"
#include "setup/setup_window.h"

namespace {

using namespace tv;

constexpr int kPersons = 100000;
constexpr int kCompanies = 1000;
constexpr int kGroups = 500;
constexpr int kMembers = 50;

// A folder for this process's fixture file, removed at exit.
const std::filesystem::path& folder() {
    static const tv::test::TempDir dir;
    return dir.path();
}

std::string companyName(int c) { return "Company " + std::to_string(c); }
std::string modemNumber(int c) { return "555" + std::to_string(1000000 + c); }
// Person p works for company p % kCompanies; names come in numeric order,
// which is not the lists' alphabetical order.
std::string personName(int p) { return "Person " + std::to_string(p); }

// Built once per process: group g holds the first 50 persons of company g.
const std::filesystem::path& databaseFile() {
    static const std::filesystem::path file = [] {
        auto path = folder() / "quenlo1.mdb";
        auto db = db::Database::open(path);
        data::ensureSchema(*db);
        db->beginTrans();
        {
            auto rs = db->openRecordset("Paging");
            for (int c = 0; c < kCompanies; ++c) {
                rs->addNew();
                rs->setField("Paging_Co", companyName(c));
                rs->setField("Modem_Num", modemNumber(c));
                rs->setField("Password", "PW" + std::to_string(c));
                rs->update();
            }
        }
        {
            auto rs = db->openRecordset("Persons");
            for (int p = 0; p < kPersons; ++p) {
                rs->addNew();
                rs->setField("Name", personName(p));
                rs->setField("Pin", std::to_string(100000 + p));
                rs->setField("Company", companyName(p % kCompanies));
                rs->update();
            }
        }
        for (int g = 0; g < kGroups; ++g) {
            const std::string table = "GROUPTeam " + std::to_string(g);
            data::createGroupTable(*db, table);
            auto rs = db->openRecordset(table);
            for (int m = 0; m < kMembers; ++m) {
                const int p = g + m * kCompanies;
                rs->addNew();
                rs->setField("GroupPerson", personName(p));
                rs->setField("GroupPersonPin", std::to_string(100000 + p));
                rs->setField("GroupModemNumber", modemNumber(g));
                rs->update();
            }
        }
        db->commitTrans();
        return path;
    }();
    return file;
}

// The program around the setup window: runtime, shared state, main window.
struct Program {
    Program() {
        data::setProgramFolder(folder());  // no modem.cfg there: the modem tab keeps its design texts
        shared.gdbMain = db::Database::open(databaseFile());
        main = std::make_unique<app::MainWindow>(rt, shared);
    }
    ~Program() {
        main.reset();
        data::setProgramFolder({});
    }
    std::unique_ptr<setup::SetupWindow> loadWindow() {
        auto w = std::make_unique<setup::SetupWindow>(rt, shared, state, *main, nullptr);
        w->load();
        return w;
    }

    forms::HeadlessRuntime rt;
    data::SharedState shared;
    setup::SetupState state;
    std::unique_ptr<app::MainWindow> main;
};

void BM_LoadSetupWindow(benchmark::State& state) {
    Program program;
    for (auto _ : state) {
        auto w = program.loadWindow();
        benchmark::DoNotOptimize(w->Outline1.itemCount());
        if (w->List1.itemCount() != kPersons || w->Combo5.itemCount() != kGroups) state.SkipWithError("load failed");
    }
    state.counters["persons"] = kPersons;
    state.counters["tree_items"] = kGroups * (1 + 3 * kMembers);
}
BENCHMARK(BM_LoadSetupWindow)->Unit(benchmark::kMillisecond);

void BM_RefreshGroupView(benchmark::State& state) {
    Program program;
    auto w = program.loadWindow();
    for (auto _ : state) {
        w->RefreshGroupView();
        benchmark::DoNotOptimize(w->Outline1.itemCount());
    }
    if (w->Outline1.itemCount() != kGroups * (1 + 3 * kMembers)) state.SkipWithError("rebuild failed");
}
BENCHMARK(BM_RefreshGroupView)->Unit(benchmark::kMillisecond);

void BM_ShowGroupMembers(benchmark::State& state) {
    Program program;
    auto w = program.loadWindow();
    int g = 0;
    for (auto _ : state) {
        w->Combo5.setListIndex(g++ % kGroups);
        w->ShowGroupMembers();
        benchmark::DoNotOptimize(w->List1.itemCount());
    }
    if (w->List2.itemCount() != kMembers || w->List1.itemCount() != kPersons - kMembers)
        state.SkipWithError("members not shown");
}
BENCHMARK(BM_ShowGroupMembers)->Unit(benchmark::kMillisecond);

}  // namespace
