/*
 * Checks how settingValue picks a key's value out of ini-style bytes, and how
 * defaultCompanyPassword reads tessivar.ini from a folder. When the file, the key or a non-blank
 * value is absent, it falls back to "A". When the file cannot be opened, it raises a Failure whose
 * description names the file. Each test makes its own temporary folder, so the tests share no
 * files.
 */
#include "data/settings.h"

#include <gtest/gtest.h>
#include <filesystem>

#include "platform/failure.h"
#include "support/temp_dir.h"

namespace tv::data {
namespace {

TEST(Settings, ValueOfAKey) {
    const struct {
        std::string bytes;
        std::string value;
    } cases[] = {
        {"DefaultCompanyPassword=K\r\n", "K"},
        {"  defaultcompanypassword \t=  Secret 1 \r\n", "Secret 1"},  // key case aside, blanks around dropped
        {"; DefaultCompanyPassword=X\n# DefaultCompanyPassword=Y\n[setup]\nDefaultCompanyPassword=Z", "Z"},
        {"DefaultCompanyPassword=P\nDefaultCompanyPassword=Q\n", "P"},  // the first line counts
        {"DefaultCompanyPassword=a=b\n", "a=b"},                       // only the first '=' splits
        {"\xEF\xBB\xBF" "DefaultCompanyPassword=M\n", "M"},
        {"DefaultCompanyPasswordX=M\nDefault=M\nDefaultCompanyPassword\n", ""},
        {"DefaultCompanyPassword=\n", ""},
        {"", ""},
    };
    // Lines starting with ';' or '#', section headers and near-miss keys are all passed over, and
    // a key with no '=' gives "". Each input goes into the failure message, so a mismatch shows
    // which case broke.
    for (const auto& c : cases) EXPECT_EQ(settingValue(c.bytes, kDefaultCompanyPasswordKey), c.value) << c.bytes;
}

TEST(Settings, DefaultCompanyPasswordFromTheFileElseOneCapitalLetter) {
    test::TempDir dir;
    EXPECT_EQ(defaultCompanyPassword(dir.path()), "A");  // no file

    dir.write("tessivar.ini", "[tessivar]\r\nDefaultCompanyPassword=Z9\r\n");
    EXPECT_EQ(defaultCompanyPassword(dir.path()), "Z9");

    // Each write replaces the file in the same folder, so these checks run in order against one
    // file.
    dir.write("tessivar.ini", "Other=1\r\n");
    EXPECT_EQ(defaultCompanyPassword(dir.path()), "A");  // no key
    dir.write("tessivar.ini", "DefaultCompanyPassword=   \r\n");
    // A value of blanks alone trims to empty and so counts as missing.
    EXPECT_EQ(defaultCompanyPassword(dir.path()), "A");  // no value
}

TEST(Settings, OnlyTheExactFileNameCounts) {
    test::TempDir dir;
    // Only the letter case of the name differs here, and that is not matched.
    dir.write("TESSIVAR.INI", "DefaultCompanyPassword=Q\n");
    EXPECT_EQ(defaultCompanyPassword(dir.path()), "A");
}

TEST(Settings, AFileThatCannotBeReadIsAFailureNamingTheFile) {
    test::TempDir dir;
    // A link to nothing: listed as the file, but opening it fails.
    std::filesystem::create_symlink(dir / "gone", dir / "tessivar.ini");
    try {
        defaultCompanyPassword(dir.path());
        // This is reached only if the call returns normally instead of throwing.
        FAIL() << "no failure";
    } catch (const Failure& f) {
        EXPECT_NE(f.description().find("tessivar.ini"), std::string::npos) << f.description();
    }
}

}  // namespace
}  // namespace tv::data
