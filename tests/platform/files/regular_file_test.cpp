#include "platform/files/regular_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "support/temp_dir.h"

namespace tv::files {
namespace {

// A FIFO without a writer, a folder and a device are refused at once: none
// is waited on, none is a file.
TEST(RegularFile, WhatIsNoRegularFileIsRefusedWithoutWaiting) {
    test::TempDir dir;
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    std::filesystem::create_directory(dir / "folder");
    for (const std::filesystem::path& path : {dir / "fifo", dir / "folder", std::filesystem::path("/dev/null")}) {
        for (int flags : {O_RDONLY, O_WRONLY | O_APPEND | O_CREAT}) {
            int error = 0;
            EXPECT_EQ(openRegular(path, flags, error), -1) << path;
            EXPECT_EQ(error, kNotRegular) << path;
        }
        EXPECT_EQ(readStart(path, 100).error, kNotRegular) << path;
    }
    EXPECT_EQ(readStart(dir / "missing", 100).error, ENOENT);
}

// The start of a file, and whether more followed; the descriptor blocks once
// open, so a long read is whole.
TEST(RegularFile, ReadsAtMostTheLimitAndTellsWhetherMoreFollowed) {
    test::TempDir dir;
    const std::string text(70000, 'x');
    dir.write("file", text);
    const struct {
        std::size_t limit;
        std::size_t got;
        bool truncated;
    } cases[] = {{0, 0, true}, {10, 10, true}, {69999, 69999, true}, {70000, 70000, false}, {1 << 20, 70000, false}};
    for (const auto& c : cases) {
        const FileStart start = readStart(dir / "file", c.limit);
        EXPECT_EQ(start.error, 0) << c.limit;
        EXPECT_EQ(start.bytes.size(), c.got) << c.limit;
        EXPECT_EQ(start.truncated, c.truncated) << c.limit;
        EXPECT_EQ(start.size, 70000u) << c.limit;
    }
    int error = 0;
    const int fd = openRegular(dir / "new", O_WRONLY | O_CREAT, error);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(::fcntl(fd, F_GETFL) & O_NONBLOCK, 0);
    ::close(fd);
    EXPECT_EQ(readStart(dir / "new", 10).bytes, "");
}

}  // namespace
}  // namespace tv::files
