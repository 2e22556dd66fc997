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
