// The log viewer with page logs of 300 MB and 1 GB: its load on the headless
// runtime (reading the log into the box), and opening it as a real Qt window
// up to its first paint and until all it shows is in the view; then, on a
// 20 MB log, scrolling through what it shows (one jump of the scroll bar and
// the repaint of the view) and typing into it (one key and the repaint).
// Offscreen unless a display is set through QT_QPA_PLATFORM.
//
// Counters: peak_MB is the process's peak resident memory while the viewer
// loads (the high-water mark is reset just before), added_MB that peak less
// what the process held before; shown_MB the part of the log in the box.
// The box that says older entries are not shown is answered at once; box_ms
// is how long after the opening it came up. The logs are written to a
// temporary folder by each benchmark and removed when it ends; they come
// from the page cache then, as a log the program just wrote does.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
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

// A page log of about `megabytes` MB of entries of about 100 bytes, in a
// temporary folder that goes with the object. Written a few megabytes at a
// time: the benchmark's own memory stays small.
class BigLog {
public:
    explicit BigLog(std::size_t megabytes) {
        const std::filesystem::path file = dir_ / "logfile.dat";
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) throw std::runtime_error("cannot write " + file.string());
        const std::size_t size = megabytes << 20;
        std::string chunk;
        std::size_t written = 0;
        for (int i = 0; written < size; ++i) {
            const forms::DateTime when{1997, 1 + i % 12, 1 + i % 28, i % 24, i % 60, (i / 60) % 60};
            const std::string message = "Call the office about order " + std::to_string(100000 + i % 900000) +
                                        " before five; the client is waiting.";
            chunk += data::logEntry(when, std::to_string(5550000 + i % 1000000), message) + "\r\n";
            ++entries_;
            if (chunk.size() >= (std::size_t{4} << 20) || written + chunk.size() >= size) {
                if (::write(fd, chunk.data(), chunk.size()) != static_cast<ssize_t>(chunk.size())) {
                    ::close(fd);
                    throw std::runtime_error("cannot write " + file.string());
                }
                written += chunk.size();
                chunk.clear();
            }
        }
        ::close(fd);
        bytes_ = written;
        data::setProgramFolder(dir_.path());
    }
    double megabytes() const { return static_cast<double>(bytes_) / (1 << 20); }
    int entries() const { return entries_; }

private:
    test::TempDir dir_;
    std::size_t bytes_ = 0;
    int entries_ = 0;
};

// A line of /proc/self/status in MB (VmRSS: now, VmHWM: the peak).
double statusMb(const std::string& field) {
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind(field + ":", 0) == 0) return std::stod(line.substr(field.size() + 1)) / 1024;
    return 0;
}

// Makes the peak start again from what the process holds now.
void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// The widget's lines once a model text is all in it (CR LF is one break).
int linesOf(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1; }

// Never destroyed: destroyed among the static objects at exit, after Qt's
// own, it crashed the run at its end.
QApplication& application() {
    static int argc = 1;
    static char name[] = "log_viewer_bench";
    static char* argv[] = {name, nullptr};
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static test::OwnRuntimeFolder runtimeFolder;  // Qt's runtime folder, not left behind
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// Answers every box the viewer puts up, as soon as it is up; notes when the
// first came.
class BoxAnswerer {
public:
    BoxAnswerer() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                if (boxMs_ < 0) boxMs_ = static_cast<double>(since_.nsecsElapsed()) / 1e6;
                box->accept();
            }
        });
        timer_.start(1);
    }
    void restart() {
        since_.start();
        boxMs_ = -1;
    }
    double boxMs() const { return boxMs_; }

private:
    QTimer timer_;
    QElapsedTimer since_;
    double boxMs_ = -1;
};

void BM_LoadLogHeadless(benchmark::State& state) {
    const BigLog log(static_cast<std::size_t>(state.range(0)));
    forms::HeadlessRuntime runtime;
    data::SharedState shared;
    double peak = 0;
    double added = 0;
    double shown = 0;
    for (auto _ : state) {
        const double before = statusMb("VmRSS");
        resetPeak();
        {
            tools::LogWindow window(runtime, shared);
            window.show();
            shown = static_cast<double>(window.Text1.text().size()) / (1 << 20);
            benchmark::DoNotOptimize(shown);
            state.PauseTiming();
            window.unload();
        }
        peak = std::max(peak, statusMb("VmHWM"));
        added = std::max(added, statusMb("VmHWM") - before);
        runtime.clearRecords();
        state.ResumeTiming();
    }
    state.counters["log_MB"] = log.megabytes();
    state.counters["shown_MB"] = shown;
    state.counters["peak_MB"] = peak;
    state.counters["added_MB"] = added;
}
BENCHMARK(BM_LoadLogHeadless)->Arg(300)->Arg(1024)->Unit(benchmark::kMillisecond)->Iterations(3);

// From the opening until the window is painted with the text and all the
// viewer shows is in the view, the event loop running meanwhile; the longest
// turn of the loop is how long the window keeps the operator waiting while
// the text arrives.
void BM_OpenLogQt(benchmark::State& state) {
    application();
    const BigLog log(static_cast<std::size_t>(state.range(0)));
    qt::QtRuntime runtime;
    data::SharedState shared;
    tools::LogViewer viewer(runtime, shared);
    BoxAnswerer boxes;
    double firstPaintMs = 0;
    double longestTurnMs = 0;
    double boxMs = -1;
    double peak = 0;
    double added = 0;
    double shown = 0;
    for (auto _ : state) {
        const double before = statusMb("VmRSS");
        resetPeak();
        QElapsedTimer since;
        since.start();
        boxes.restart();
        viewer.open();
        QWidget* window = runtime.windowFor(*viewer.window());
        window->repaint();  // the first paint, text included
        firstPaintMs = std::max(firstPaintMs, static_cast<double>(since.nsecsElapsed()) / 1e6);
        boxMs = std::max(boxMs, boxes.boxMs());
        auto* text = qobject_cast<QPlainTextEdit*>(runtime.widgetFor(viewer.window()->Text1));
        const std::string& model = viewer.window()->Text1.text();
        const int lines = linesOf(model);
        QElapsedTimer turn;
        while (text->document()->blockCount() < lines) {
            turn.restart();
            QCoreApplication::processEvents();
            longestTurnMs = std::max(longestTurnMs, static_cast<double>(turn.nsecsElapsed()) / 1e6);
        }
        text->viewport()->repaint();
        state.PauseTiming();
        if (lines < 100) state.SkipWithError("the log is not shown");
        shown = static_cast<double>(model.size()) / (1 << 20);
        peak = std::max(peak, statusMb("VmHWM"));
        added = std::max(added, statusMb("VmHWM") - before);
        viewer.window()->unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["log_MB"] = log.megabytes();
    state.counters["shown_MB"] = shown;
    state.counters["first_paint_ms"] = firstPaintMs;
    state.counters["box_ms"] = boxMs;
    state.counters["longest_turn_ms"] = longestTurnMs;
    state.counters["peak_MB"] = peak;
    state.counters["added_MB"] = added;
}
BENCHMARK(BM_OpenLogQt)->Arg(300)->Arg(1024)->Unit(benchmark::kMillisecond)->Iterations(3);

// The viewer open on a 20 MB log, all it shows in its view; closed when it
// goes.
struct LogShown {
    LogShown() {
        resetPeak();
        viewer.open();
        text = qobject_cast<QPlainTextEdit*>(runtime.widgetFor(viewer.window()->Text1));
        const int lines = linesOf(viewer.window()->Text1.text());
        while (text->document()->blockCount() < lines) QCoreApplication::processEvents();
    }
    ~LogShown() {
        viewer.window()->unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QApplication& app = application();
    BigLog log{20};
    qt::QtRuntime runtime;
    data::SharedState shared;
    BoxAnswerer boxes;
    tools::LogViewer viewer{runtime, shared};
    QPlainTextEdit* text = nullptr;
};

void BM_ScrollLogQt(benchmark::State& state) {
    LogShown shown;
    QPlainTextEdit* text = shown.text;
    QScrollBar* bar = text->verticalScrollBar();
    long step = 0;
    for (auto _ : state) {
        // Jumps all over the text, as dragging the thumb does.
        bar->setValue(static_cast<int>((step++ * 7919) % (bar->maximum() + 1)));
        text->viewport()->repaint();
    }
    state.counters["peak_MB"] = statusMb("VmHWM");
}
BENCHMARK(BM_ScrollLogQt)->Unit(benchmark::kMillisecond);

// One key typed into the middle of the text and the view repainted;
// take_ms: the model's one reading of the edits afterwards.
void BM_TypeInLogQt(benchmark::State& state) {
    LogShown shown;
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
