// The window effects in the Qt backend on a main window of 640 by 480
// pixels, 500 steps: what the opening effect adds to start-up (the call that
// StartMainWindow makes, which returns once the first frame is drawn), and
// how long the rectangles stay on the screen until the overlay has gone.
// Runs under X when DISPLAY is set (as the program does), else offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <cstdlib>

#include "platform/qt/qt_runtime.h"
#include "platform/qt/widgets.h"
#include "support/temp_dir.h"
#include "tools/window_effects.h"

namespace {

using namespace tv;

QApplication& application() {
    static int argc = 1;
    static char name[] = "effects_bench";
    static char* argv[] = {name, nullptr};
    if (std::getenv("DISPLAY") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static test::OwnRuntimeFolder runtimeFolder;  // gone after the application
    static QApplication app(argc, argv);
    return app;
}

bool overlayShown() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (dynamic_cast<qt::RectOverlay*>(w) != nullptr && w->isVisible()) return true;
    return false;
}

void waitForOverlaysToGo() {
    QElapsedTimer t;
    t.start();
    while (overlayShown() && t.elapsed() < 5000) QApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct Scene {
    qt::QtRuntime runtime;
    forms::Form form{runtime, "frmQuenlo"};
    tools::WindowEffects effects;
    Scene() { form.setPlace({1200, 900, 9600, 7200}); }
};

void BM_AnimateFormOpenCall(benchmark::State& state) {
    application();
    Scene scene;
    for (auto _ : state) {
        scene.effects.AnimateFormOpen(scene.form, 500);
        state.PauseTiming();
        waitForOverlaysToGo();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AnimateFormOpenCall)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

void BM_AnimateFormOpenUntilGone(benchmark::State& state) {
    application();
    Scene scene;
    for (auto _ : state) {
        scene.effects.AnimateFormOpen(scene.form, 500);
        waitForOverlaysToGo();
    }
}
BENCHMARK(BM_AnimateFormOpenUntilGone)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

}  // namespace
