/*
 * Checks the text and folder helpers. trimBlanks strips only spaces, and vbNumber keeps a sign
 * place before a number. setProgramFolder overrides the executable's folder and an empty path
 * restores it. findExactName and findAnyCase choose among files in a folder by spelling.
 */
#include "data/text.h"

#include <gtest/gtest.h>

#include <climits>

#include "data/program_folder.h"
#include "support/temp_dir.h"

namespace tv::data {
namespace {

// Only the space character is stripped: tabs, carriage returns and line feeds stay, as do inner
// spaces.
TEST(TrimBlanks, RemovesOnlyLeadingAndTrailingSpaces) {
    const struct {
        std::string in, out;
    } cases[] = {
        {"", ""},
        {"   ", ""},
        {"  1234  ", "1234"},
        {"Call the office", "Call the office"},
        {"  a  b  ", "a  b"},
        {"\tx\t", "\tx\t"},
        {" \r\nline\r\n ", "\r\nline\r\n"},
    };
    // The brackets show any blanks left around the input when a case fails.
    for (const auto& c : cases) EXPECT_EQ(trimBlanks(c.in), c.out) << '[' << c.in << ']';
}

TEST(VbNumber, BlankStandsWhereTheMinusSignWould) {
    EXPECT_EQ(vbNumber(5), " 5");
    EXPECT_EQ(vbNumber(0), " 0");
    EXPECT_EQ(vbNumber(-3), "-3");
    EXPECT_EQ(vbNumber(1234), " 1234");
    EXPECT_EQ("Persons:" + vbNumber(7), "Persons: 7");
    // LONG_MIN has no positive counterpart; its text is still the plain to_string form with its
    // minus sign.
    EXPECT_EQ(vbNumber(LONG_MIN), std::to_string(LONG_MIN));
}

TEST(ProgramFolder, IsTheExecutablesFolderUnlessSet) {
    // An empty path clears any earlier override, so the folder returned is the executable's, which
    // holds the data_tests binary.
    setProgramFolder({});
    const auto exeFolder = programFolder();
    EXPECT_TRUE(std::filesystem::exists(exeFolder / "data_tests")) << exeFolder;

    test::TempDir dir;
    setProgramFolder(dir.path());
    EXPECT_EQ(programFolder(), dir.path());
    setProgramFolder({});
    EXPECT_EQ(programFolder(), exeFolder);
}

TEST(ProgramFolder, FindsExactNamesAndCaseVariantsButNotFolders) {
    test::TempDir dir;
    dir.write("MODEM.CFG", "x");
    dir.write("Lang.Dat", "x");
    std::filesystem::create_directory(dir / "logfile.dat");

    // findExactName compares spellings exactly, so "modem.cfg" misses "MODEM.CFG".
    EXPECT_FALSE(findExactName(dir.path(), "modem.cfg"));
    EXPECT_EQ(findExactName(dir.path(), "MODEM.CFG"), dir / "MODEM.CFG");
    EXPECT_EQ(findAnyCase(dir.path(), "lang.dat"), dir / "Lang.Dat");
    // A directory with a matching name is not a file and is not returned.
    EXPECT_FALSE(findAnyCase(dir.path(), "logfile.dat"));
    // A folder that does not exist yields an empty result rather than a throw.
    EXPECT_FALSE(findAnyCase(dir / "no-such-folder", "lang.dat"));

    // With several variants the exact spelling wins, else the first by name.
    dir.write("LANG.DAT", "x");
    // Now Lang.Dat and LANG.DAT both match, and "LANG.DAT" sorts first by byte value ('A' before
    // 'a'), so it is chosen.
    EXPECT_EQ(findAnyCase(dir.path(), "lang.dat"), dir / "LANG.DAT");
    dir.write("lang.dat", "x");
    // Once the exact spelling exists, it wins over both other variants.
    EXPECT_EQ(findAnyCase(dir.path(), "lang.dat"), dir / "lang.dat");
}

}  // namespace
}  // namespace tv::data
