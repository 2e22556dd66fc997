#include "data/language_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/failure.h"
#include "support/temp_dir.h"

namespace tv::data {
namespace {

using Source = LanguageWord::Source;

TEST(LanguageFile, MissingMeansEnglish) {
    test::TempDir dir;
    EXPECT_FALSE(languageFilePresent(dir.path()));
    const auto got = readLanguageWord(dir.path());
    EXPECT_EQ(got.source, Source::Missing);
    EXPECT_EQ(got.word, "ENGLISH");
}

TEST(LanguageFile, PresentUnderAnyLetterCaseAndReadAsItStands) {
    test::TempDir dir;
    dir.write("LANG.DAT", "\"english\"\r\n");
    EXPECT_TRUE(languageFilePresent(dir.path()));
    const auto got = readLanguageWord(dir.path());
    EXPECT_EQ(got.source, Source::File);
    EXPECT_EQ(got.word, "english");  // judging the word is the start-up's business
}

TEST(LanguageFile, FirstFieldOnly) {
    const struct {
        std::string bytes;
        Source source;
        std::string word;
    } cases[] = {
        {"\"SPANISH\"\r\n", Source::File, "SPANISH"},
        {"\"ENGLISH\",\"SPANISH\"\r\n", Source::File, "ENGLISH"},
        {"  ENGLISH  \r\nSPANISH\r\n", Source::File, "ENGLISH"},
        {"\"\"\r\n", Source::File, ""},
        {"", Source::NoWord, ""},
        {"\r\n", Source::NoWord, ""},
        {"   ,SPANISH", Source::NoWord, ""},
    };
    for (const auto& c : cases) {
        const auto got = parseLanguageWord(c.bytes);
        EXPECT_EQ(got.source, c.source) << c.bytes;
        EXPECT_EQ(got.word, c.word) << c.bytes;
    }
}

TEST(LanguageFile, WriteIsOneQuotedLine) {
    test::TempDir dir;
    writeLanguageWord("SPANISH", dir.path());
    EXPECT_EQ(dir.read("lang.dat"), "\"SPANISH\"\r\n");
    writeLanguageWord("ENGLISH", dir.path());
    EXPECT_EQ(dir.read("lang.dat"), "\"ENGLISH\"\r\n");
    EXPECT_EQ(readLanguageWord(dir.path()).word, "ENGLISH");
}

TEST(LanguageFile, WriteReplacesTheFileWhateverItsCaseAndLeavesOne) {
    test::TempDir dir;
    dir.write("LANG.DAT", "\"english\"\r\n");
    dir.write("Lang.dat", "\"x\"\r\n");
    writeLanguageWord("SPANISH", dir.path());

    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
        names.push_back(e.path().filename().string());
    }
    EXPECT_EQ(names, std::vector<std::string>{"LANG.DAT"});
    EXPECT_EQ(dir.read("LANG.DAT"), "\"SPANISH\"\r\n");
}

TEST(LanguageFile, AnUnreadableFileIsAFailure) {
    test::TempDir dir;
    ASSERT_EQ(::symlink("nowhere", (dir / "lang.dat").c_str()), 0);
    EXPECT_THROW(readLanguageWord(dir.path()), Failure);
}

}  // namespace
}  // namespace tv::data
