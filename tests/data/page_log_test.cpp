#include "data/page_log.h"

#include <gtest/gtest.h>

#include "platform/failure.h"
#include "support/temp_dir.h"

namespace tv::data {
namespace {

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

TEST(DateTimeNow, IsAPlausibleLocalTime) {
    const auto now = DateTime::now();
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
        EXPECT_EQ(f.description(), "Cannot append to logfile.dat: Is a directory");
    }
    EXPECT_THROW(appendLogHeader(dir / "missing-folder"), Failure);
}

}  // namespace
}  // namespace tv::data
