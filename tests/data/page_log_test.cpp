#include "data/page_log.h"

#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "platform/failure.h"
#include "platform/forms/runtime.h"
#include "support/temp_dir.h"

namespace tv::data {
namespace {

using forms::DateTime;

TEST(LogEntry, DateTimeUnitAndMessageExactlyAsGiven) {
    const struct {
        DateTime when;
        std::string unit, message, line;
    } cases[] = {
        {{1997, 4, 19, 10, 32, 15}, "1234", "Call the office",
         "4/19/1997:10:32:15 AM Unit: 1234 Message: Call the office"},
        {{2024, 12, 1, 0, 5, 9}, "77", "x", "12/1/2024:12:05:09 AM Unit: 77 Message: x"},
        {{2024, 1, 31, 12, 0, 0}, "", "", "1/31/2024:12:00:00 PM Unit:  Message: "},
        {{2024, 1, 31, 23, 59, 59}, " 5 ", "  a  ", "1/31/2024:11:59:59 PM Unit:  5  Message:   a  "},
        {{2000, 2, 29, 13, 1, 2}, "9", "line 1\r\nline 2",
         "2/29/2000:1:01:02 PM Unit: 9 Message: line 1\r\nline 2"},
    };
    for (const auto& c : cases) EXPECT_EQ(logEntry(c.when, c.unit, c.message), c.line);
}

// What the program stamps entries with: the window's system clock.
TEST(DateTimeNow, IsAPlausibleLocalTime) {
    const DateTime now = forms::SystemClock().wallNow();
    EXPECT_GE(now.year, 2024);
    EXPECT_TRUE(now.month >= 1 && now.month <= 12);
    EXPECT_TRUE(now.day >= 1 && now.day <= 31);
    EXPECT_TRUE(now.hour >= 0 && now.hour <= 23);
}

TEST(PageLog, AppendCreatesThenAppendsWholeLines) {
    test::TempDir dir;
    const DateTime when{1997, 4, 19, 10, 32, 15};
    appendLogEntry(when, "1234", "first", dir.path());
    EXPECT_EQ(dir.read("logfile.dat"), "4/19/1997:10:32:15 AM Unit: 1234 Message: first\r\n");
    appendLogEntry(when, "55", "two\r\nlines", dir.path());
    EXPECT_EQ(dir.read("logfile.dat"),
              "4/19/1997:10:32:15 AM Unit: 1234 Message: first\r\n"
              "4/19/1997:10:32:15 AM Unit: 55 Message: two\r\nlines\r\n");
}

TEST(PageLog, HeaderIsTwoLinesAppendedAfterWhatIsThere) {
    test::TempDir dir;
    appendLogHeader(dir.path());
    const std::string header = "Tessivar 1.1 - Log File\r\n***********************************\r\n";
    EXPECT_EQ(dir.read("logfile.dat"), header);
    appendLogEntry({1997, 4, 19, 10, 32, 15}, "1", "m", dir.path());
    appendLogHeader(dir.path());
    EXPECT_EQ(dir.read("logfile.dat"),
              header + "4/19/1997:10:32:15 AM Unit: 1 Message: m\r\n" + header);
}

TEST(PageLog, AFileUnderAnotherLetterCaseIsTheLog) {
    test::TempDir dir;
    dir.write("LOGFILE.DAT", "earlier\r\n");
    EXPECT_EQ(findLogFile(dir.path()), dir / "LOGFILE.DAT");
    appendLogEntry({1997, 4, 19, 10, 32, 15}, "1", "m", dir.path());
    EXPECT_EQ(dir.read("LOGFILE.DAT"), "earlier\r\n4/19/1997:10:32:15 AM Unit: 1 Message: m\r\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "logfile.dat"));
}

TEST(PageLog, AppendFailureIsAClearFailure) {
    test::TempDir dir;
    std::filesystem::create_directory(dir / "sub");
    std::filesystem::create_directory(dir / "sub" / "logfile.dat");  // a folder, not the log
    try {
        appendLogEntry({1997, 4, 19, 10, 32, 15}, "1", "m", dir / "sub");
        FAIL() << "expected a failure";
    } catch (const Failure& f) {
        EXPECT_EQ(f.description(), "Cannot append to logfile.dat: it is not a regular file");
    }
    EXPECT_THROW(appendLogHeader(dir / "missing-folder"), Failure);
}

// In this (child) process from now on, the system call `nr` fails with
// `error`: the file system's own failures, played.
bool failSystemCall(long nr, int error) {
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(nr), 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (static_cast<std::uint32_t>(error) & SECCOMP_RET_DATA)),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

// An entry is whole or absent, and what the append says (or does not) is
// what the file holds: the disk fills in the middle of an entry (a file size
// limit plays the full disk), and the file system's other failures are
// played in a child. Exit codes of the child: 0 as told.
TEST(PageLog, AnEntryIsWholeOrAbsentAndWhatIsSaidIsWhatTheFileHolds) {
    const std::string entry = "12/15/2026:7:30:36 AM Unit: 1001 Message: Whole or told\r\n";
    struct Case {
        const char* name;
        long call;          // the system call that fails, or -1
        rlim_t fileLimit;   // RLIMIT_FSIZE, to make the write fail
        const char* told;   // the failure; "" when none is told
        std::string holds;  // the file afterwards
    };
    const Case cases[] = {
        // The part that was written goes again, and the failure is told.
        {"write fails", -1, 20, "Cannot append to logfile.dat: File too large", "earlier\r\n"},
        // The write stops at 20 bytes and the cut fails: the failure says the
        // file now ends with an unfinished line, and it does.
        {"write and cut fail", SYS_ftruncate, 20,
         "Cannot append to logfile.dat: File too large. The part that was written could not be taken back "
         "(Input/output error): the file now ends with an unfinished line.",
         "earlier\r\n" + entry.substr(0, 11)},
        // Every byte was taken and the close fails: the file holds the entry,
        // so nothing is told.
        {"close fails", SYS_close, RLIM_INFINITY, "", "earlier\r\n" + entry},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        dir.write("logfile.dat", "earlier\r\n");
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{c.fileLimit, c.fileLimit};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            if (c.call >= 0 && !failSystemCall(c.call, EIO)) _exit(3);
            try {
                appendLogEntry({2026, 12, 15, 7, 30, 36}, "1001", "Whole or told", dir.path());
            } catch (const Failure& f) {
                _exit(f.description() == c.told ? 0 : 2);
            }
            _exit(*c.told == '\0' ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        if (WEXITSTATUS(status) == 3) GTEST_SKIP() << "system calls cannot be made to fail here";
        EXPECT_EQ(WEXITSTATUS(status), 0) << "1: nothing was told; 2: another failure was";
        EXPECT_EQ(dir.read("logfile.dat"), c.holds);
        // Once there is room again, the next entry stands on its own line.
        appendLogEntry({2026, 12, 15, 7, 31, 0}, "1003", "Space again", dir.path());
        EXPECT_EQ(dir.read("logfile.dat").substr(c.holds.size()),
                  std::string(c.holds.back() == '\n' ? "" : "\r\n") +
                      "12/15/2026:7:31:00 AM Unit: 1003 Message: Space again\r\n");
    }
}

// A log whose last line was left unfinished (by another program, or a cut
// before this rule): the next entry and the header begin on a line of their
// own.
TEST(PageLog, AnUnfinishedLastLineIsEndedFirst) {
    test::TempDir dir;
    dir.write("logfile.dat", "12/15/2026:7:30:36 AM Unit: 1001 Message");
    appendLogEntry({2026, 12, 15, 7, 31, 0}, "1003", "Space again", dir.path());
    EXPECT_EQ(dir.read("logfile.dat"),
              "12/15/2026:7:30:36 AM Unit: 1001 Message\r\n12/15/2026:7:31:00 AM Unit: 1003 Message: Space "
              "again\r\n");
    dir.write("logfile.dat", "x");
    appendLogHeader(dir.path());
    EXPECT_EQ(dir.read("logfile.dat"), "x\r\n" + logHeader());
}

}  // namespace
}  // namespace tv::data
