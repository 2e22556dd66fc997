// The log viewer with a 20 MB page log of 200,000 entries: its load on the
// headless runtime (reading the file into the box), opening it as a real Qt
// window up to its first paint and until the whole log is in the view, and
// scrolling through it (one jump of the scroll bar and the repaint of the
// view), and typing into it (one key and the repaint). Offscreen unless a
// display is set through QT_QPA_PLATFORM.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "data/page_log.h"
#include "data/program_folder.h"
#include "data/shared_state.h"
#include "platform/forms/headless_runtime.h"
#include "platform/qt/qt_runtime.h"
#include "support/temp_dir.h"
#include "tools/log_viewer.h"

namespace {

using namespace tv;

constexpr int kEntries = 200000;

// A folder with the log, made once per process and removed at exit.
const std::filesystem::path& folder() {
    static const tv::test::TempDir dir;
    static const bool written = [] {
        std::string log;
        log.reserve(21u << 20);
        for (int i = 0; i < kEntries; ++i) {
            const data::DateTime when{1997, 1 + i % 12, 1 + i % 28, i % 24, i % 60, (i / 60) % 60};
            const std::string message = "Call the office about order " + std::to_string(100000 + i) +
                                        " before five; the client is waiting.";
            log += data::logEntry(when, std::to_string(5550000 + i), message) + "\r\n";
        }
        dir.write("logfile.dat", log);
        return true;
    }();
    (void)written;
    return dir.path();
}

QApplication& application() {
    static int argc = 1;
    static char name[] = "log_viewer_bench";
    static char* argv[] = {name, nullptr};
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QApplication app(argc, argv);
    return app;
}

void BM_LoadLogHeadless(benchmark::State& state) {
    data::setProgramFolder(folder());
    forms::HeadlessRuntime runtime;
    data::SharedState shared;
    for (auto _ : state) {
        tools::LogWindow window(runtime, shared);
        window.show();
        benchmark::DoNotOptimize(window.Text1.text().size());
        state.PauseTiming();
        window.unload();
        state.ResumeTiming();
    }
    state.counters["MB"] = static_cast<double>(std::filesystem::file_size(folder() / "logfile.dat")) / (1 << 20);
}
BENCHMARK(BM_LoadLogHeadless)->Unit(benchmark::kMillisecond)->Iterations(5);

// Until the window is painted with the first lines of the log.
void BM_OpenLogQt(benchmark::State& state) {
    application();
    data::setProgramFolder(folder());
    qt::QtRuntime runtime;
    data::SharedState shared;
    tools::LogViewer viewer(runtime, shared);
    for (auto _ : state) {
        viewer.open();
        QWidget* window = runtime.windowFor(*viewer.window());
        window->repaint();  // the first paint, text included
        state.PauseTiming();
        auto* text = qobject_cast<QPlainTextEdit*>(runtime.widgetFor(viewer.window()->Text1));
        if (text == nullptr || text->document()->blockCount() < 100) state.SkipWithError("the log is not shown");
        viewer.window()->unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenLogQt)->Unit(benchmark::kMillisecond)->Iterations(5);

// Until the whole log is in the view, the event loop running meanwhile; the
// longest turn of the loop is how long the window can keep the operator
// waiting while the log arrives.
void BM_OpenWholeLogQt(benchmark::State& state) {
    application();
    data::setProgramFolder(folder());
    qt::QtRuntime runtime;
    data::SharedState shared;
    tools::LogViewer viewer(runtime, shared);
    double longestTurnMs = 0;
    for (auto _ : state) {
        QElapsedTimer turn;
        turn.start();
        viewer.open();
        auto* text = qobject_cast<QPlainTextEdit*>(runtime.widgetFor(viewer.window()->Text1));
        longestTurnMs = std::max(longestTurnMs, static_cast<double>(turn.nsecsElapsed()) / 1e6);
        while (text->document()->blockCount() < kEntries) {
            turn.restart();
            QCoreApplication::processEvents();
            longestTurnMs = std::max(longestTurnMs, static_cast<double>(turn.nsecsElapsed()) / 1e6);
        }
        state.PauseTiming();
        viewer.window()->unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["longest_turn_ms"] = longestTurnMs;
}
BENCHMARK(BM_OpenWholeLogQt)->Unit(benchmark::kMillisecond)->Iterations(5);

// The viewer open, the whole log in its view; closed when it goes.
struct WholeLogShown {
    WholeLogShown() {
        data::setProgramFolder(folder());
        viewer.open();
        text = qobject_cast<QPlainTextEdit*>(runtime.widgetFor(viewer.window()->Text1));
        while (text->document()->blockCount() < kEntries) QCoreApplication::processEvents();
    }
    ~WholeLogShown() {
        viewer.window()->unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QApplication& app = application();
    qt::QtRuntime runtime;
    data::SharedState shared;
    tools::LogViewer viewer{runtime, shared};
    QPlainTextEdit* text = nullptr;
};

void BM_ScrollLogQt(benchmark::State& state) {
    WholeLogShown shown;
    QPlainTextEdit* text = shown.text;
    QScrollBar* bar = text->verticalScrollBar();
    long step = 0;
    for (auto _ : state) {
        // Jumps all over the log, as dragging the thumb does.
        bar->setValue(static_cast<int>((step++ * 7919) % (bar->maximum() + 1)));
        text->viewport()->repaint();
    }
}
BENCHMARK(BM_ScrollLogQt)->Unit(benchmark::kMillisecond);

// One key typed into the whole log, in its middle, and the view repainted;
// take_ms: the model's one reading of the edits afterwards.
void BM_TypeInLogQt(benchmark::State& state) {
    WholeLogShown shown;
    QPlainTextEdit* text = shown.text;
    forms::TextBox& box = shown.viewer.window()->Text1;
    text->setFocus();
    QTextCursor middle = text->textCursor();
    middle.setPosition(text->document()->characterCount() / 2);
    text->setTextCursor(middle);
    text->ensureCursorVisible();
    const std::size_t before = box.text().size();
    std::size_t typed = 0;
    for (auto _ : state) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
        QCoreApplication::sendEvent(text, &key);
        text->viewport()->repaint();
        ++typed;
    }
    QElapsedTimer take;
    take.start();
    const std::size_t after = box.text().size();
    state.counters["take_ms"] = static_cast<double>(take.nsecsElapsed()) / 1e6;
    if (after != before + typed) state.SkipWithError("the typed keys are not in the model");
}
BENCHMARK(BM_TypeInLogQt)->Unit(benchmark::kMillisecond);

}  // namespace
