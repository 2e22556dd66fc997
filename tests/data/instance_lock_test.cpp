#include "data/instance_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/temp_dir.h"

namespace tv::data {
namespace {

// A second copy in the same folder is refused while the first runs, also
// from another process; once the first ends the folder is free again.
TEST(InstanceLock, OneCopyPerFolder) {
    test::TempDir dir;
    test::TempDir other;
    auto first = InstanceLock::acquire(dir.path());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(InstanceLock::acquire(dir.path()), nullptr);
    EXPECT_NE(InstanceLock::acquire(other.path()), nullptr);  // another folder is another program

    const pid_t child = ::fork();
    if (child == 0) ::_exit(InstanceLock::acquire(dir.path()) == nullptr ? 0 : 1);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "another process got the lock";

    first.reset();
    EXPECT_NE(InstanceLock::acquire(dir.path()), nullptr);
}

}  // namespace
}  // namespace tv::data

#include <fcntl.h>

#include <filesystem>
#include <string>

#include "platform/failure.h"
#include "support/other_user.h"

namespace tv::data {
namespace {

namespace fs = std::filesystem;

// Whatever stands where the fallback lock file would be, two copies in one
// folder never both run: the lock is on the folder itself.
TEST(InstanceLock, NothingInTheFolderLetsASecondCopyRun) {
    struct Case {
        const char* what;
        void (*make)(const fs::path& lockFile, const fs::path& elsewhere);
    };
    const Case cases[] = {
        {"a folder", [](const fs::path& f, const fs::path&) { fs::create_directory(f); }},
        {"a link to another file", [](const fs::path& f, const fs::path& e) {
             fs::create_symlink(e / "target", f);
         }},
        {"a dangling link", [](const fs::path& f, const fs::path& e) { fs::create_symlink(e / "missing", f); }},
        {"a file nobody may open", [](const fs::path& f, const fs::path&) {
             ::close(::open(f.c_str(), O_CREAT | O_WRONLY, 0));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        test::TempDir elsewhere;
        elsewhere.write("target", "");
        c.make(dir / InstanceLock::kFileName, elsewhere.path());
        auto first = InstanceLock::acquire(dir.path());
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(InstanceLock::acquire(dir.path()), nullptr);
    }
}

// A lock file that root left (a run under sudo) does not let two copies of
// an ordinary user run.
TEST(InstanceLock, ALockFileOfAnotherUserDoesNotUnlock) {
    test::TempDir dir;
    if (!test::openToOtherUser(dir.path())) GTEST_SKIP() << "another user cannot reach the temporary folder";
    ::close(::open((dir / InstanceLock::kFileName).c_str(), O_CREAT | O_WRONLY, 0600));
    const auto status = test::runAsOtherUser([&] {
        auto first = InstanceLock::acquire(dir.path());
        if (!first) return 1;
        return InstanceLock::acquire(dir.path()) == nullptr ? 0 : 2;
    });
    if (!status) GTEST_SKIP() << "needs root to act as another user";
    EXPECT_EQ(*status, 0);
}

// A folder that cannot be locked (unreadable here) falls back to the lock
// file; when that is not a plain file of this user either, no lock can be
// had and the copy is refused with a reason that names the file.
TEST(InstanceLock, WithoutAFolderLockTheFileMustBeOursOrTheCopyIsRefused) {
    test::TempDir dir;
    if (!test::otherUserCanReach(dir.path())) GTEST_SKIP() << "another user cannot reach the temporary folder";
    fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::group_write | fs::perms::group_exec |
                                    fs::perms::others_write | fs::perms::others_exec);
    const fs::path file = dir / InstanceLock::kFileName;
    const auto fallback = test::runAsOtherUser([&] {
        auto first = InstanceLock::acquire(dir.path());
        if (!first) return 1;
        return InstanceLock::acquire(dir.path()) == nullptr ? 0 : 2;
    });
    if (!fallback) GTEST_SKIP() << "needs root to act as another user";
    EXPECT_EQ(*fallback, 0) << "the lock file in an unreadable folder";

    fs::remove(file);
    ::close(::open(file.c_str(), O_CREAT | O_WRONLY, 0644));  // root's
    const auto refused = test::runAsOtherUser([&] {
        try {
            InstanceLock::acquire(dir.path());
        } catch (const Failure& e) {
            return std::string(e.what()).find(file.string()) != std::string::npos ? 0 : 3;
        }
        return 4;
    });
    EXPECT_EQ(*refused, 0) << "a lock file of another user in an unreadable folder";
}

}  // namespace
}  // namespace tv::data
