#include "data/sent_marks.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/failure.h"
#include "support/temp_dir.h"

namespace tv::data {
namespace {

// Whatever a message holds comes back as it was, and no marks leave no file.
TEST(SentMarks, ComeBackAsWrittenAndNoneLeavesNoFile) {
    test::TempDir dir;
    const std::vector<SentMark> marks = {
        {7, "2345", "Queued for Bruno"},
        {12, "3\t4", "line 1\r\nline 2\\n not a break\ttab"},
        {9223372036854775807LL, "", ""},
    };
    writeSentMarks(dir.path(), marks);
    EXPECT_EQ(readSentMarks(dir.path()), marks);
    writeSentMarks(dir.path(), {});
    EXPECT_FALSE(std::filesystem::exists(dir / kSentMarksFile));
    EXPECT_TRUE(readSentMarks(dir.path()).empty());
}

// A damaged file gives the marks it still holds whole: a line cut short, a
// key that is no number, an escape never written or a field too many is no
// mark.
TEST(SentMarks, ADamagedFileGivesOnlyItsWholeMarks) {
    test::TempDir dir;
    dir.write(kSentMarksFile,
              "7\t2345\tok\r\n"
              "x7\t1\tbad key\r\n"
              "8\t1\tbad \\q escape\r\n"
              "9\t1\ttoo\tmany\r\n"
              "10\t1\n"
              "11\t4567\tno CR is fine\n"
              "12\t1\tcut sh");
    EXPECT_EQ(readSentMarks(dir.path()),
              (std::vector<SentMark>{{7, "2345", "ok"}, {11, "4567", "no CR is fine"}}));
}

// Something that is no regular file is refused at once, not waited on.
TEST(SentMarks, AFifoIsRefusedWithoutWaiting) {
    test::TempDir dir;
    ASSERT_EQ(::mkfifo((dir / kSentMarksFile).c_str(), 0600), 0);
    EXPECT_THROW(readSentMarks(dir.path()), Failure);
}

}  // namespace
}  // namespace tv::data
