#pragma once
// One QApplication for a whole Qt test program, made before the first test
// and gone before static destruction (Qt must not outlive main). A test file
// registers it once:
//   const auto* const env = ::testing::AddGlobalTestEnvironment(new tv::test::QtApplication("name"));
#include <gtest/gtest.h>

#include <QApplication>

namespace tv::test {

class QtApplication : public ::testing::Environment {
public:
    explicit QtApplication(const char* name) : name_(name) {}
    void SetUp() override {
        argv_[0] = const_cast<char*>(name_);
        app_ = new QApplication(argc_, argv_);
    }
    void TearDown() override {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete app_;
        app_ = nullptr;
    }

private:
    const char* name_;
    int argc_ = 1;
    char* argv_[2] = {nullptr, nullptr};
    QApplication* app_ = nullptr;
};

}  // namespace tv::test
