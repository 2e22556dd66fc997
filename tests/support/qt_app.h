#pragma once
// For the tests of the Qt backend: one application for the whole test
// program, made before the first test and gone before static destruction (Qt
// must not outlive main), and running the event loop until something holds.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

#include "support/temp_dir.h"

namespace tv::test {

class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "qt_tests";
        static char* argv[] = {name, nullptr};
        runtimeFolder_ = std::make_unique<OwnRuntimeFolder>();
        app_ = new QApplication(argc, argv);
    }
    void TearDown() override {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete app_;
        app_ = nullptr;
        runtimeFolder_.reset();
    }

private:
    std::unique_ptr<OwnRuntimeFolder> runtimeFolder_;
    QApplication* app_ = nullptr;
};

// Runs the event loop until `done` holds or `ms` have passed; gives `done`.
inline bool processUntil(const std::function<bool()>& done, int ms = 10000) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// Runs `look` `ms` from now, inside the modal window's own loop that the
// caller enters next; `look` ends that loop once it has looked. A fatal
// assertion that fails before the end would leave the loop running and the
// test program hanging: the program stops there instead, its failure told.
inline void checkModal(int ms, std::function<void()> look) {
    QTimer::singleShot(ms, [look = std::move(look)] {
        look();
        if (::testing::Test::HasFatalFailure()) {
            std::fprintf(stderr, "A failed assertion left the modal window open: the test program stops.\n");
            std::fflush(nullptr);
            std::_Exit(1);
        }
    });
}

}  // namespace tv::test
