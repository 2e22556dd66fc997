#pragma once
// For the tests of the Qt backend: one application for the whole test
// program, made before the first test and gone before static destruction (Qt
// must not outlive main), and running the event loop until something holds.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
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

}  // namespace tv::test
