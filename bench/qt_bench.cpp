// The widgets' cost at size, through the Qt backend on the offscreen platform
// (big_database.h: 100,000 persons, 500 groups of 50). Each step runs from
// the operator's action until the window is drawn again (every queued list
// refill done and the window rendered), as the operator feels it; the last
// benchmark reports resident memory around ten openings of the setup window.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <stdlib.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <string>

#include "app/main_window.h"
#include "big_database.h"
#include "data/program_folder.h"
#include "data/shared_state.h"
#include "platform/db/database.h"
#include "platform/qt/qt_runtime.h"
#include "resources/pictures/pictures.h"
#include "setup/setup_state.h"
#include "setup/setup_window.h"
#include "app/setup_link.h"
#include "support/temp_dir.h"

namespace {

using namespace tv;
using namespace tv::bench;

// Lets queued refills run and renders the window as a paint would.
void settle(QWidget* window) {
    // Three passes, because a refill handled in one pass may post another that only the next pass
    // runs; grab() paints the whole window into a pixmap, and DoNotOptimize keeps that work from
    // being dropped.
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    if (window != nullptr) benchmark::DoNotOptimize(window->grab());
}

void dropDeleted() {
    // Objects released with deleteLater are destroyed only when their DeferredDelete events are
    // delivered. A null receiver delivers all of them now, so a closed window's widgets are gone
    // before the next step or memory reading.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Message boxes are real modal boxes here: a timer answers them (Yes to a
// question, OK otherwise) as soon as one is up.
class BoxAnswerer {
public:
    BoxAnswerer() {
        // With a zero interval the timer fires whenever the event loop is idle. That includes the
        // loop a modal box runs itself, so a box raised by the code under test is answered while
        // its call is still waiting.
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [] {
            // Any other modal window, or none, is left alone and looked at again on the next
            // timeout.
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) return;
            QAbstractButton* yes = box->button(QMessageBox::Yes);
            QAbstractButton* ok = box->button(QMessageBox::Ok);
            // Yes is tried first, so a box that offers both Yes and OK is answered Yes.
            if (yes != nullptr) yes->click();
            else if (ok != nullptr) ok->click();
        });
        timer_.start();
    }

private:
    QTimer timer_;
};

struct Program {
    explicit Program(const std::filesystem::path& folder) {
        // The folder is set before the main window loads from it; the destructor sets it back to
        // an empty path.
        data::setProgramFolder(folder);
        rt.setPictureProvider(res::paintPicture);
        main = std::make_unique<app::MainWindow>(rt, shared);
        main->load();
        main->show();
        // Start-up counts until the main window has been drawn once.
        settle(rt.windowFor(*main));
    }
    ~Program() {
        // The setup window goes first, since it was made with the main window's setup link.
        // Deferred deletions are then run before the folder is cleared.
        setup.reset();
        main.reset();
        dropDeleted();
        data::setProgramFolder({});
    }
    // The window as the main window opens it, on a tab, drawn.
    void openSetup(int tab) {
        // Each opening makes a new window over the same shared and setup state, so state lasts
        // across openings but widgets do not.
        setup = std::make_unique<setup::SetupWindow>(rt, shared, state, app::setupLinkOf(*main), nullptr);
        setup->load();
        // The tab is chosen before show(), so the first drawing is already of that tab.
        setup->SSTab1.setCurrentTab(tab);
        setup->show();
        settle(rt.windowFor(*setup));
    }
    void closeSetup() {
        // Closing counts the unload, the deletion of the window's widgets and the main window's
        // redraw.
        setup->unload();
        setup.reset();
        dropDeleted();
        settle(rt.windowFor(*main));
    }
    QWidget* setupWindow() const { return rt.windowFor(*setup); }

    qt::QtRuntime rt;
    data::SharedState shared;
    setup::SetupState state;
    std::unique_ptr<app::MainWindow> main;
    std::unique_ptr<setup::SetupWindow> setup;
    // As the last member it is built before the constructor body and destroyed only after the
    // destructor body, so boxes raised during load or teardown are still answered.
    BoxAnswerer answerer;
};


void BM_QtStartMainWindow(benchmark::State& state) {
    // Argument 1 starts on the big database, 0 on the empty one.
    const auto& folder = state.range(0) != 0 ? bigProgramFolder() : emptyProgramFolder();
    for (auto _ : state) {
        // The whole start-up is timed. The main window is torn down while the timer is paused, so
        // the destructor at the end of the iteration has only the remaining cleanup left to do.
        Program program(folder);
        state.PauseTiming();
        program.main.reset();
        dropDeleted();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_QtStartMainWindow)->ArgName("big")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_QtFirstOpenPersonList(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto program = std::make_unique<Program>(bigProgramFolder());
        auto* combo = qobject_cast<QComboBox*>(program->rt.widgetFor(program->main->cboPersons));
        state.ResumeTiming();
        // Only the opening of the popup and the drawing of its own window are timed.
        combo->showPopup();
        settle(combo->view()->window());
        state.PauseTiming();
        combo->hidePopup();
        // A new program each iteration makes every timed opening a first one.
        program.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_QtFirstOpenPersonList)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_QtOpenSetupWindow(benchmark::State& state) {
    Program program(bigProgramFolder());
    for (auto _ : state) {
        // The opening is timed and the closing untimed; BM_QtBackToMainWindow times the reverse.
        program.openSetup(1);
        state.PauseTiming();
        program.closeSetup();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_QtOpenSetupWindow)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_QtBackToMainWindow(benchmark::State& state) {
    Program program(bigProgramFolder());
    for (auto _ : state) {
        state.PauseTiming();
        program.openSetup(4);
        state.ResumeTiming();
        program.closeSetup();
    }
}
BENCHMARK(BM_QtBackToMainWindow)->Unit(benchmark::kMillisecond)->Iterations(5);

// The first visit of each tab after opening on the modem tab.
void BM_QtFirstVisitTab(benchmark::State& state) {
    // DenseRange(1, 4) gives tabs 1, 2, 3 and 4. Each is reached from a window freshly opened on
    // tab 0, so every visit is that tab's first.
    const int tab = static_cast<int>(state.range(0));
    Program program(bigProgramFolder());
    for (auto _ : state) {
        state.PauseTiming();
        program.openSetup(0);
        state.ResumeTiming();
        program.setup->SSTab1.selectTab(tab);
        settle(program.setupWindow());
        state.PauseTiming();
        program.closeSetup();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_QtFirstVisitTab)->ArgName("tab")->DenseRange(1, 4)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_QtPickGroup(benchmark::State& state) {
    Program program(bigProgramFolder());
    program.openSetup(3);
    int g = 0;
    for (auto _ : state) {
        // g cycles through the groups by index; with 10 iterations it picks groups 0 to 9.
        program.setup->Combo5.choose(g++ % kGroups);
        settle(program.setupWindow());
    }
    // Whichever group was picked last, it should list kMembers members.
    if (program.setup->List2.itemCount() != kMembers) state.SkipWithError("members not shown");
}
BENCHMARK(BM_QtPickGroup)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_QtSaveNewPerson(benchmark::State& state) {
    Program program(bigProgramFolder());
    program.openSetup(1);
    int n = 0;
    for (auto _ : state) {
        // n makes each new person distinct. The untimed delete brings the person count back, so
        // every save starts from the same size.
        saveNewPerson(*program.setup, n++);
        settle(program.setupWindow());
        state.PauseTiming();
        program.setup->DeletePerson();
        settle(program.setupWindow());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_QtSaveNewPerson)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_QtDeletePerson(benchmark::State& state) {
    Program program(bigProgramFolder());
    program.openSetup(1);
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        saveNewPerson(*program.setup, n++);
        settle(program.setupWindow());
        state.ResumeTiming();
        program.setup->DeletePerson();
        settle(program.setupWindow());
    }
}
BENCHMARK(BM_QtDeletePerson)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_QtEditMemberPerson(benchmark::State& state) {
    Program program(bigProgramFolder());
    program.openSetup(1);
    int n = 0;
    for (auto _ : state) {
        // A different n each time means each save writes a changed value.
        editFirstPerson(*program.setup, n++);
        settle(program.setupWindow());
    }
}
BENCHMARK(BM_QtEditMemberPerson)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_QtAddAndRemoveMember(benchmark::State& state) {
    const bool adding = state.range(0) != 0;
    Program program(bigProgramFolder());
    program.openSetup(3);
    auto& w = *program.setup;
    w.Combo5.choose(indexOf(w.Combo5.items(), groupTable(0)));
    settle(program.setupWindow());
    // The person is of group 0's company and not yet one of its members. Adding and then removing
    // them leaves the group as it was.
    const std::string person = personName(kMembers * kCompanies);
    auto add = [&] {
        // The person is looked up by name each time, because the lists are refilled after every
        // add or remove.
        w.List1.choose(indexOf(w.List1.items(), person));
        w.AddMember();
        settle(program.setupWindow());
    };
    auto remove = [&] {
        w.List2.choose(indexOf(w.List2.items(), person));
        w.RemoveMember();
        settle(program.setupWindow());
    };
    for (auto _ : state) {
        // With add:1 only the adding is timed; with add:0 only the removing. Either way each
        // iteration ends with the group at kMembers.
        if (adding) {
            add();
            state.PauseTiming();
            remove();
            state.ResumeTiming();
        } else {
            state.PauseTiming();
            add();
            state.ResumeTiming();
            remove();
        }
    }
    if (w.List2.itemCount() != kMembers) state.SkipWithError("member left behind");
}
BENCHMARK(BM_QtAddAndRemoveMember)->ArgName("add")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(20);

// Resident memory (MiB): the main window alone, the setup window open (its
// first and tenth opening) and after each closing.
void BM_QtMemoryOverTenOpenings(benchmark::State& state) {
    for (auto _ : state) {
        Program program(bigProgramFolder());
        // residentKiB gives KiB; dividing by 1024 gives MiB.
        const double mib = 1024.0;
        state.counters["main_MiB"] = residentKiB() / mib;
        for (int i = 1; i <= 10; ++i) {
            program.openSetup(4);
            // Readings are taken with the window open and again after closing. Comparing the first
            // and tenth shows what each opening leaves behind.
            const long open = residentKiB();
            program.closeSetup();
            const long closed = residentKiB();
            if (i == 1) {
                state.counters["open1_MiB"] = open / mib;
                state.counters["closed1_MiB"] = closed / mib;
            }
            if (i == 10) {
                state.counters["open10_MiB"] = open / mib;
                state.counters["closed10_MiB"] = closed / mib;
            }
        }
    }
}
// One iteration is enough, since the counters are single readings rather than averages of times.
BENCHMARK(BM_QtMemoryOverTenOpenings)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    // The last argument 0 keeps a platform already set in the environment. It must be set before
    // QApplication reads it.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    tv::test::OwnRuntimeFolder runtimeFolder;
    QApplication app(argc, argv);
    // QApplication takes its own options out of argv first. Whatever the benchmark library does
    // not recognise after that ends the run with 1.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // The fixture first, so its making is in no figure.
    bigProgramFolder();
    // Making both folders here keeps their building out of every timed figure.
    emptyProgramFolder();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
