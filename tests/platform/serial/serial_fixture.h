#pragma once
// A serial port whose com2 link points at a fresh pseudo-terminal, with lock
// files kept in a temporary folder of their own.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/failure.h"
#include "platform/serial/serial_port.h"
#include "support/pty.h"
#include "support/temp_dir.h"

namespace tv::serial::testing {

using namespace std::chrono_literals;

class SerialFixture : public ::testing::Test {
protected:
    void SetUp() override {
        SerialPort::setLockFolder(locks.path());
        std::filesystem::create_symlink(pty.slavePath(), dir / "com2");
    }
    void TearDown() override { SerialPort::setLockFolder("/var/lock"); }

    // Reads until `size` characters came or a generous time passed.
    static std::string inputFor(SerialPort& p, size_t size) {
        std::string got;
        auto deadline = std::chrono::steady_clock::now() + 5s;
        while (got.size() < size && std::chrono::steady_clock::now() < deadline) {
            got += p.input();
            if (got.size() < size) std::this_thread::sleep_for(2ms);
        }
        return got;
    }

    std::filesystem::path lockFile() const {
        return locks / ("LCK.." + std::filesystem::path(pty.slavePath()).filename().string());
    }

    tv::test::TempDir dir;    // the program's folder, holding the com2 link
    tv::test::TempDir locks;  // the lock folder
    tv::test::PtyPair pty;
    SerialPort port{dir.path()};
};

// Runs `f` and returns the failure it raised (number -1 when none).
template <typename F>
tv::Failure failureOf(F&& f) {
    try {
        f();
    } catch (const tv::Failure& e) {
        return e;
    }
    return tv::Failure(-1, "no failure");
}

}  // namespace tv::serial::testing
