// A port in use is refused: by lock file, by exclusive open; stale locks are
// cleared away.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "serial_fixture.h"

namespace tv::serial::testing {
namespace {

namespace fs = std::filesystem;

using SerialLockTest = SerialFixture;

// Builds a lock file's expected contents: the pid right-aligned in ten columns followed by a
// newline. For pid 42 that is eight spaces, "42" and "\n", 11 characters that fit in the 16-byte
// buffer with the terminator.
std::string lockText(long pid) {
    char text[16];
    std::snprintf(text, sizeof text, "%10ld\n", pid);
    return text;
}

TEST_F(SerialLockTest, OpenPortHoldsTheClassicLockFile) {
    port.setPortOpen(true);
    EXPECT_EQ(port.lockFilePath(), lockFile());
    EXPECT_EQ(locks.read(lockFile().filename().string()), lockText(::getpid()));
    port.setPortOpen(false);
    EXPECT_FALSE(fs::exists(lockFile()));

    {
        // This port lives only inside the block, so its destructor runs at the closing brace
        // without any call to close it.
        SerialPort scoped(dir.path());
        scoped.setPortOpen(true);
        EXPECT_TRUE(fs::exists(lockFile()));
    }
    EXPECT_FALSE(fs::exists(lockFile())) << "the destructor keeps the lock";
    // Besides the lock itself, no other file written while taking the lock may remain in the
    // folder.
    EXPECT_TRUE(fs::is_empty(locks.path())) << "a temporary file was left behind";
}

TEST_F(SerialLockTest, ASecondPortOnTheSameDeviceIsRefused) {
    port.setPortOpen(true);
    SerialPort second(dir.path());
    // Both ports belong to this process, so the refusal's description must name this process's own
    // pid.
    Failure f = failureOf([&] { second.setPortOpen(true); });
    EXPECT_EQ(f.number(), kPortAlreadyOpen);
    EXPECT_EQ(f.description(), "COM2 (" + pty.slavePath() + ") is in use by process " + std::to_string(::getpid()));
    EXPECT_FALSE(second.portOpen());

    // The first one is untouched: still open, still locked, still working.
    EXPECT_TRUE(port.portOpen());
    // The refusal must neither rewrite nor remove the first port's lock, and that port must still
    // send to the pty.
    EXPECT_EQ(locks.read(lockFile().filename().string()), lockText(::getpid()));
    port.output("AT\r");
    EXPECT_EQ(pty.readFor(5s, 3), "AT\r");
}

TEST_F(SerialLockTest, TheDeviceIsHeldExclusivelyEvenWithoutLockFiles) {
    port.setPortOpen(true);
    // An empty folder turns lock files off, so this refusal can only come from the device being
    // held exclusively. With no lock file there is no pid to report, only the device and "in use".
    SerialPort::setLockFolder({});
    SerialPort second(dir.path());
    Failure f = failureOf([&] { second.setPortOpen(true); });
    EXPECT_EQ(f.number(), kPortAlreadyOpen);
    EXPECT_NE(f.description().find(pty.slavePath()), std::string::npos);
    EXPECT_NE(f.description().find("in use"), std::string::npos);
    EXPECT_FALSE(second.portOpen());
    EXPECT_TRUE(port.portOpen());

    // Closing the first port releases the device, and the second port can then open it.
    port.setPortOpen(false);
    second.setPortOpen(true);
    EXPECT_TRUE(second.portOpen());
}

TEST_F(SerialLockTest, ALockOfAnotherLiveProcessIsRespected) {
    // The parent process is alive for as long as the test runs and is not this process.
    const long other = ::getppid();
    locks.write(lockFile().filename().string(), lockText(other));
    Failure f = failureOf([&] { port.setPortOpen(true); });
    EXPECT_EQ(f.number(), kPortAlreadyOpen);
    EXPECT_EQ(f.description(), "COM2 (" + pty.slavePath() + ") is in use by process " + std::to_string(other));
    EXPECT_FALSE(port.portOpen());
    EXPECT_EQ(locks.read(lockFile().filename().string()), lockText(other));
}

TEST_F(SerialLockTest, StaleLocksAreRemoved) {
    // A child that exits at once and is then reaped leaves a pid that is known to belong to no
    // running process.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) ::_exit(0);
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);

    struct Row {
        const char* what;
        std::string content;
    };
    const Row rows[] = {
        {"process that has ended", lockText(child)},
        {"our own id, left from an earlier process", lockText(::getpid())},
        {"not a process id", "hello\n"},
        {"empty", ""},
    };
    // For each row, the open must succeed and the lock must be rewritten with this pid. Closing
    // between rows removes the lock so the next row starts from its own content.
    for (const Row& r : rows) {
        locks.write(lockFile().filename().string(), r.content);
        EXPECT_NO_THROW(port.setPortOpen(true)) << r.what;
        EXPECT_EQ(locks.read(lockFile().filename().string()), lockText(::getpid())) << r.what;
        port.setPortOpen(false);
    }
}

// A stale lock that cannot be removed (left by another user in a folder only
// they may change; here also a lock name taken by a folder, which not even
// the superuser can unlink): the refusal names the file and what to do.
TEST_F(SerialLockTest, AStaleLockThatCannotBeRemovedIsNamed) {
    auto expectNamed = [&](const Failure& f, const char* what) {
        EXPECT_EQ(f.number(), kPortAlreadyOpen) << what;
        EXPECT_NE(f.description().find(lockFile().string()), std::string::npos) << f.description();
        EXPECT_NE(f.description().find("stale"), std::string::npos) << f.description();
        EXPECT_NE(f.description().find("system administrator"), std::string::npos) << f.description();
        EXPECT_FALSE(port.portOpen()) << what;
    };

    // Putting a non-empty folder at the lock's path means the lock cannot be removed with a plain
    // unlink.
    fs::create_directories(lockFile() / "inside");
    expectNamed(failureOf([&] { port.setPortOpen(true); }), "a folder in the lock's place");
    fs::remove_all(lockFile());

    if (::geteuid() == 0) return;  // the superuser removes files in any folder
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) ::_exit(0);
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    locks.write(lockFile().filename().string(), lockText(child));
    // The folder becomes read and search only, so the stale lock cannot be deleted. Full rights
    // come back before the checks run, so a failed expectation cannot stop the folder from being
    // cleaned up.
    fs::permissions(locks.path(), fs::perms::owner_read | fs::perms::owner_exec);
    const Failure f = failureOf([&] { port.setPortOpen(true); });
    fs::permissions(locks.path(), fs::perms::owner_all);
    expectNamed(f, "a read-only lock folder");
}

TEST_F(SerialLockTest, AnUnusableLockFolderDoesNotStopTheOpen) {
    // The open goes ahead without a lock, and the missing folder is not created.
    SerialPort::setLockFolder(dir / "no-such-folder");
    port.setPortOpen(true);
    EXPECT_TRUE(port.portOpen());
    EXPECT_FALSE(fs::exists(dir / "no-such-folder"));
}

}  // namespace
}  // namespace tv::serial::testing
