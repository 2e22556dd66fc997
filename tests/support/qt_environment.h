#pragma once
// One QApplication for a whole Qt test program, made before the first test
// and gone before static destruction (Qt must not outlive main). A test
// program registers it once:
//   const auto* const environment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <functional>

namespace tv::test {

class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "qt_test";
        static char* argv[] = {name, nullptr};
        app_ = new QApplication(argc, argv);
    }
    void TearDown() override {
        // Windows of unloaded forms are deleted later: flush them first.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete app_;
        app_ = nullptr;
    }

private:
    QApplication* app_ = nullptr;
};

// Runs the event loop until `done` holds, for at most 10 s.
inline bool processUntil(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 10000) QApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

}  // namespace tv::test
