// The end of a file: whole when it fits, else from the first line that
// begins within the limit; what is not a regular file is refused without
// waiting on it.
#include "data/file_io.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/failure.h"
#include "support/temp_dir.h"

namespace tv::data {
namespace {

TEST(FileTail, WholeWhenItFitsElseFromTheFirstLineThatBeginsWithinTheLimit) {
    struct Case {
        const char* what;
        std::string content;
        std::size_t limit;
        std::string tail;
        bool truncated;
    };
    const std::string lines = "one\r\ntwo\r\nthree\r\n";  // 17 bytes
    const std::vector<Case> cases{
        {"empty", "", 0, "", false},
        {"shorter", lines, 100, lines, false},
        {"exactly the limit", lines, 17, lines, false},
        {"one byte over: the first line is cut", lines, 16, "two\r\nthree\r\n", true},
        {"cut at the start of a line", lines, 12, "two\r\nthree\r\n", true},
        {"cut between CR and LF", lines, 8, "three\r\n", true},
        {"cut just after a CR LF", lines, 7, "three\r\n", true},
        {"cut inside the last line: its end", lines, 6, "hree\r\n", true},
        {"no line ends: the end of the one line", "abcdefgh", 3, "fgh", true},
        {"no line ends: from a whole character", "aa\xc3\xb1\xc3\xb1", 3, "\xc3\xb1", true},
        {"a line without its line end at the end", "old\r\nnew", 4, "new", true},
        {"nothing at all", lines, 0, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        dir.write("logfile.dat", c.content);
        const FileTail tail = readFileTail(dir / "logfile.dat", c.limit);
        EXPECT_EQ(tail.bytes, c.tail);
        EXPECT_EQ(tail.truncated, c.truncated);
        EXPECT_LE(tail.bytes.size(), c.limit);
    }
}

// A file of many megabytes: only the end is taken, line-aligned, and it is
// the file's own end.
TEST(FileTail, ALargeFileGivesItsEndOnly) {
    test::TempDir dir;
    std::string content;
    for (int i = 0; content.size() < (std::size_t{3} << 20); ++i)
        content += "line " + std::to_string(i) + " of the log\r\n";
    dir.write("logfile.dat", content);
    const std::size_t limit = std::size_t{1} << 20;
    const FileTail tail = readFileTail(dir / "logfile.dat", limit);
    EXPECT_TRUE(tail.truncated);
    ASSERT_LE(tail.bytes.size(), limit);
    EXPECT_GT(tail.bytes.size(), limit - 40);  // less only the cut line
    EXPECT_EQ(content.compare(content.size() - tail.bytes.size(), std::string::npos, tail.bytes), 0);
    EXPECT_EQ(tail.bytes.rfind("line ", 0), 0u);
    EXPECT_EQ(content[content.size() - tail.bytes.size() - 1], '\n');
}

// alarm() ends the test program if anything waits on the FIFO.
TEST(FileTail, WhatIsNoRegularFileOrIsMissingIsAFailureNamingIt) {
    test::TempDir dir;
    ASSERT_EQ(::mkfifo((dir / "fifo.dat").c_str(), 0600), 0);
    std::filesystem::create_directory(dir / "folder.dat");
    struct Case {
        const char* name;
        const char* cause;
    };
    ::alarm(20);
    for (const Case& c : {Case{"fifo.dat", "not a regular file"}, Case{"folder.dat", "not a regular file"},
                          Case{"missing.dat", "No such file"}}) {
        SCOPED_TRACE(c.name);
        try {
            readFileTail(dir / c.name, 100);
            ADD_FAILURE() << "read " << c.name;
        } catch (const Failure& f) {
            EXPECT_NE(std::string(f.what()).find(c.name), std::string::npos) << f.what();
            EXPECT_NE(std::string(f.what()).find(c.cause), std::string::npos) << f.what();
        }
    }
    ::alarm(0);
}

}  // namespace
}  // namespace tv::data
