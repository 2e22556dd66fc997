// The program's logic at size, through the headless runtime: 100,000 persons,
// 1,000 paging companies and 500 groups of 50 members (big_database.h). The
// steps the operator feels: start-up to the main window, the setup window's
// load, the group view's rebuild, picking a group, saving and deleting a
// person, adding and removing a member. The widgets' own cost is measured by
// qt_bench.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

#include "app/main_window.h"
#include "big_database.h"
#include "data/program_folder.h"
#include "data/shared_state.h"
#include "platform/db/database.h"
#include "platform/forms/headless_runtime.h"
#include "setup/setup_state.h"
#include "setup/setup_window.h"
#include "app/setup_link.h"

namespace {

using namespace tv;
using namespace tv::bench;

// Questions answered Yes, every other box OK.
forms::Answer answerYes(const forms::MessageBoxSpec& box) {
    return box.buttons == forms::BoxButtons::YesNo ? forms::Answer::Yes : forms::Answer::Ok;
}

// The program around the setup window: runtime, shared state, the main
// window after its start-up.
struct Program {
    explicit Program(const std::filesystem::path& folder) {
        data::setProgramFolder(folder);  // no modem.cfg: the modem tab keeps its built-in texts
        rt.setResponder(answerYes);
        main = std::make_unique<app::MainWindow>(rt, shared);
        main->load();
    }
    ~Program() {
        main.reset();
        data::setProgramFolder({});
    }
    std::unique_ptr<setup::SetupWindow> loadWindow() {
        auto w = std::make_unique<setup::SetupWindow>(rt, shared, state, app::setupLinkOf(*main), nullptr);
        w->load();
        return w;
    }

    forms::HeadlessRuntime rt;
    data::SharedState shared;
    setup::SetupState state;
    std::unique_ptr<app::MainWindow> main;
};


void BM_StartMainWindow(benchmark::State& state) {
    const bool big = state.range(0) != 0;
    data::setProgramFolder(big ? bigProgramFolder() : emptyProgramFolder());
    for (auto _ : state) {
        forms::HeadlessRuntime rt;
        data::SharedState shared;
        app::MainWindow main(rt, shared);
        main.load();
        if (main.cboPersons.itemCount() != (big ? kPersons : 0)) state.SkipWithError("start-up failed");
    }
    data::setProgramFolder({});
}
BENCHMARK(BM_StartMainWindow)->ArgName("big")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_LoadSetupWindow(benchmark::State& state) {
    Program program(bigProgramFolder());
    for (auto _ : state) {
        auto w = program.loadWindow();
        benchmark::DoNotOptimize(w->Outline1.itemCount());
        if (w->List1.itemCount() != kPersons || w->Combo5.itemCount() != kGroups) state.SkipWithError("load failed");
    }
    state.counters["persons"] = kPersons;
    state.counters["tree_items"] = kTreeItems;
}
BENCHMARK(BM_LoadSetupWindow)->Unit(benchmark::kMillisecond);

void BM_RefreshGroupView(benchmark::State& state) {
    Program program(bigProgramFolder());
    auto w = program.loadWindow();
    for (auto _ : state) {
        w->RefreshGroupView();
        benchmark::DoNotOptimize(w->Outline1.itemCount());
    }
    if (w->Outline1.itemCount() != kTreeItems) state.SkipWithError("rebuild failed");
}
BENCHMARK(BM_RefreshGroupView)->Unit(benchmark::kMillisecond);

void BM_ShowGroupMembers(benchmark::State& state) {
    Program program(bigProgramFolder());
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

// Saving a new person (both person lists refilled) and deleting it again (the
// lists refilled, the person taken out of every group); each timed alone.
void BM_SaveNewPerson(benchmark::State& state) {
    Program program(bigProgramFolder());
    auto w = program.loadWindow();
    int n = 0;
    for (auto _ : state) {
        saveNewPerson(*w, n++);
        const bool saved = w->List1.itemCount() == kPersons + 1;
        state.PauseTiming();
        w->DeletePerson();
        state.ResumeTiming();
        if (!saved) {
            state.SkipWithError("not saved");
            break;
        }
    }
}
BENCHMARK(BM_SaveNewPerson)->Unit(benchmark::kMillisecond);

void BM_DeletePerson(benchmark::State& state) {
    Program program(bigProgramFolder());
    auto w = program.loadWindow();
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        saveNewPerson(*w, n++);
        state.ResumeTiming();
        w->DeletePerson();
        if (w->List1.itemCount() != kPersons) state.SkipWithError("not deleted");
    }
}
BENCHMARK(BM_DeletePerson)->Unit(benchmark::kMillisecond);

// Editing a person who is a member of a group: their row in the group is
// rewritten, both person lists follow and the tree is rebuilt.
void BM_EditMemberPerson(benchmark::State& state) {
    Program program(bigProgramFolder());
    auto w = program.loadWindow();
    int n = 0;
    for (auto _ : state) {
        editFirstPerson(*w, n);
        if (w->txtUnit.text() != "9" + std::to_string(n++)) state.SkipWithError("not saved");
    }
}
BENCHMARK(BM_EditMemberPerson)->Unit(benchmark::kMillisecond);

// One member into a group (add:1) or out of it (add:0), the other way
// untimed: the person is of the group's company and not yet a member.
void BM_AddOrRemoveMember(benchmark::State& state) {
    const bool adding = state.range(0) != 0;
    Program program(bigProgramFolder());
    auto w = program.loadWindow();
    w->Combo5.setListIndex(indexOf(w->Combo5.items(), groupTable(0)));
    w->ShowGroupMembers();
    const std::string person = personName(kMembers * kCompanies);
    auto add = [&] {
        w->List1.setListIndex(indexOf(w->List1.items(), person));
        w->AddMember();
    };
    auto remove = [&] {
        w->List2.setListIndex(indexOf(w->List2.items(), person));
        w->RemoveMember();
    };
    for (auto _ : state) {
        if (!adding) state.PauseTiming();
        add();
        const bool added = w->List2.itemCount() == kMembers + 1;
        if (adding) state.PauseTiming();
        if (!adding) state.ResumeTiming();
        remove();
        if (adding) state.ResumeTiming();
        if (!added || w->List2.itemCount() != kMembers) {
            state.SkipWithError("member not added or not removed");
            break;
        }
    }
}
BENCHMARK(BM_AddOrRemoveMember)->ArgName("add")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
