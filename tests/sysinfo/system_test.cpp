// The System queries against a made-up machine: each member's answer and
// failure value, and the text rules (points, serial numbers, folders, names,
// KB rounding).
#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "sysinfo/fake_platform.h"
#include "sysinfo/system.h"

namespace tv::test {
namespace {

using sysinfo::System;

// Each test gets a fresh FakePlatform shared with the System, so a field set in the test is what
// the System's next query sees.
class SystemQueries : public ::testing::Test {
protected:
    std::shared_ptr<FakePlatform> platform = std::make_shared<FakePlatform>();
    // Members are built in declaration order, so platform is already made when it is handed to
    // System here. Putting this line above platform would pass a pointer that has not been built
    // yet.
    System system{platform};
};

// Points go every three digits from the right, with the sign kept in front and never followed by a
// point: -999 stays "-999" and -1234 becomes "-1.234". INT64_MIN, whose magnitude has no int64
// negation, must still come out in full.
TEST(PutPoints, GroupsDigitsByThreeFromTheRight) {
    const std::vector<std::pair<std::int64_t, std::string>> cases = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1.000"},
        {123456, "123.456"},
        {1234567, "1.234.567"},
        {2147483647, "2.147.483.647"},
        {4294967296, "4.294.967.296"},            // above 2^32: the true figure
        {5000000000000, "5.000.000.000.000"},
        {INT64_MAX, "9.223.372.036.854.775.807"},
        {-1, "-1"},
        {-999, "-999"},
        {-1234, "-1.234"},
        {-123456, "-123.456"},
        {INT64_MIN, "-9.223.372.036.854.775.808"},
    };
    // Streaming the number names the failing case in the test output.
    for (const auto& [number, text] : cases) EXPECT_EQ(System::PutPoints(number), text) << number;
}

// Eight upper-case hex digits, zero-padded, with a dash after the fourth: 0x1E5A becomes
// "00001E5A" and then "0000-1E5A". A drive that gives no serial and an unknown root both give
// "0000-0000".
TEST_F(SystemQueries, SerialNumberIsEightHexDigitsSplitByADash) {
    const std::vector<std::pair<std::optional<std::uint32_t>, std::string>> cases = {
        {0x0A1B2C3Du, "0A1B-2C3D"}, {0x1E5Au, "0000-1E5A"}, {0xFFFFFFFFu, "FFFF-FFFF"},
        {0xabcdef01u, "ABCD-EF01"}, {std::nullopt, "0000-0000"},
    };
    platform->drives = {{"C:\\", sys::kDriveFixed}};
    for (const auto& [serial, text] : cases) {
        // Only the serial changes between calls, so each result shows the System asks the platform
        // again rather than keeping an earlier answer.
        platform->drives[0].serial = serial;
        EXPECT_EQ(system.SerialNumber("C:\\"), text);
    }
    EXPECT_EQ(system.SerialNumber("Q:\\"), "0000-0000");  // no such drive
}

// The label is cut at its first NUL, and an empty result becomes "NoName", so "\0rest" also gives
// "NoName". A failed query gives an empty string instead, so the two cases can be told apart.
TEST_F(SystemQueries, VolumeLabelIsCutAtNullAndAnEmptyOneIsNoName) {
    const std::vector<std::pair<std::optional<std::string>, std::string>> cases = {
        {"DATA", "DATA"},
        {"", "NoName"},
        {std::string("AB\0CD", 5), "AB"},
        {std::string("\0rest", 5), "NoName"},
        {std::string(70, 'L'), std::string(70, 'L')},  // whole, however long
        {std::nullopt, ""},
    };
    platform->drives = {{"C:\\", sys::kDriveFixed}};
    for (const auto& [label, text] : cases) {
        platform->drives[0].label = label;
        EXPECT_EQ(system.VolumeLabel("C:\\"), text);
    }
}

// Trailing blanks are trimmed, the text is cut at NUL, and one separator is added only when the
// text does not already end in one. The 80-character path shows there is no length cap. Empty and
// failed answers give "" and never a lone separator.
TEST_F(SystemQueries, FoldersEndInOneSeparator) {
    const std::string longPath = "/" + std::string(79, 'p');
    const std::vector<std::pair<std::optional<std::string>, std::string>> cases = {
        {"/etc", "/etc/"},
        {"/tmp/", "/tmp/"},
        {"/", "/"},                          // the root gets no second one
        {"/var/tmp   ", "/var/tmp/"},        // trailing blanks go first
        {std::string("/tmp\0xx", 7), "/tmp/"},
        {longPath, longPath + "/"},
        {"", ""},
        {std::nullopt, ""},
    };
    for (const auto& [answer, text] : cases) {
        // The chained assignment gives all three queries the same answer, so one table checks the
        // same rule on TempDir, WinDir and SystemDir.
        platform->temp = platform->windows = platform->systemFolderAnswer = answer;
        EXPECT_EQ(system.TempDir(), text);
        EXPECT_EQ(system.WinDir(), text);
        EXPECT_EQ(system.SystemDir(), text);
    }
}

// User and computer names follow the folder rules without the separator: trailing blanks trimmed,
// cut at NUL, no length cap, and "" on failure.
TEST_F(SystemQueries, NamesAreTrimmedCutAtNullAndReportedWhole) {
    const std::string longName(60, 'n');
    const std::vector<std::pair<std::optional<std::string>, std::string>> cases = {
        {"alice", "alice"},
        {"bob   ", "bob"},
        {std::string("carol\0junk", 10), "carol"},
        {longName, longName},
        {std::nullopt, ""},
    };
    for (const auto& [answer, text] : cases) {
        platform->user = platform->computer = answer;
        EXPECT_EQ(system.UserName(), text);
        EXPECT_EQ(system.ComputerName(), text);
    }
}

// Bytes divided by 1024, with halves rounded to even. 512 is 0.5 and gives 0, 1536 is 1.5 and
// gives 2, 2560 is 2.5 and gives 2, 3584 is 3.5 and gives 4, while 513 is just over a half and
// gives 1.
TEST_F(SystemQueries, FreeMemoryGivesKbRoundedHalfToEven) {
    struct Case {
        std::uint64_t bytes;
        std::int64_t kb;
    };
    const std::vector<Case> cases = {
        {0, 0}, {511, 0}, {512, 0}, {513, 1}, {1535, 1}, {1536, 2}, {2560, 2}, {3584, 4},
        {std::uint64_t{16} << 30, std::int64_t{16} << 20},  // 16 GB: the true figure
    };
    for (const Case& c : cases) {
        // Total and free get the same byte count, so both outputs must follow the same rounding,
        // and the load of 37 must pass through as it is.
        platform->memoryAnswer = {37, c.bytes, c.bytes};
        std::uint8_t load = 0;
        // Starting at -1 shows the outputs are written even when the answer is 0.
        std::int64_t total = -1;
        std::int64_t free = -1;
        system.FreeMemory(load, total, free);
        EXPECT_EQ(load, 37);
        EXPECT_EQ(total, c.kb) << c.bytes;
        EXPECT_EQ(free, c.kb) << c.bytes;
    }
}

// Types 1 to 7 each have a name; 0 and 8, just outside that range, give an empty string.
TEST_F(SystemQueries, KeyboardTypeAndFunctionKeys) {
    const std::vector<std::pair<int, std::string>> cases = {
        {1, "IBM PC/XT or compatible (83 key)"}, {2, "Olivetti \"ico\" (102 key)"},
        {3, "IBM PC/AT or compatible (84 key)"}, {4, "IBM enhanced (101 or 102 key)"},
        {5, "Nokia 1050 or compatible"},         {6, "Nokia 9140 or compatible"},
        {7, "Japanese"},                         {0, ""},
        {8, ""},
    };
    for (const auto& [type, text] : cases) {
        platform->keyboardAnswer = {type, 12};
        EXPECT_EQ(system.KeyboardType(), text) << type;
    }
    EXPECT_EQ(system.FunctionKeys(), 12);
}

// Only 386, 486 and 586 rename the processor. Any other type leaves the string as the caller
// passed it, while the count and mask are still written.
TEST_F(SystemQueries, ProcessorTypeNamesOnlyTheOldThree) {
    const std::vector<std::pair<int, std::string>> cases = {
        {386, "80386"}, {486, "80486"}, {586, "Intel Pentium"}, {8664, "as passed"}, {0, "as passed"},
    };
    for (const auto& [type, text] : cases) {
        platform->processorAnswer = {type, 8, 0xF0};
        std::string processor = "as passed";
        std::int64_t count = 0;
        std::uint64_t mask = 0;
        system.SystemInfo(processor, count, mask);
        EXPECT_EQ(processor, text) << type;
        EXPECT_EQ(count, 8);
        EXPECT_EQ(mask, 0xF0u);
    }
}

// The platform id picks the name; the Linux id uses the answer's own text. Unknown id 57 still
// writes the version numbers but leaves the name as passed. A failed query gives 0.0 and an empty
// name.
TEST_F(SystemQueries, WinVerByPlatformId) {
    struct Case {
        std::optional<sys::VersionInfo> answer;
        int major;
        int minor;
        std::string platform;
    };
    const std::vector<Case> cases = {
        {sys::VersionInfo{3, 10, sys::kPlatformWin32s, ""}, 3, 10, "Windows 3.10"},
        {sys::VersionInfo{4, 0, sys::kPlatformWindows95, ""}, 4, 0, "Windows 95"},
        {sys::VersionInfo{4, 0, sys::kPlatformWindowsNT, ""}, 4, 0, "Windows NT"},
        {sys::VersionInfo{6, 1, sys::kPlatformLinux, "Debian GNU/Linux 12 (bookworm)"}, 6, 1,
         "Debian GNU/Linux 12 (bookworm)"},
        {sys::VersionInfo{9, 9, 57, "other"}, 9, 9, "as passed"},
        {std::nullopt, 0, 0, ""},
    };
    for (const Case& c : cases) {
        platform->versionAnswer = c.answer;
        int major = -1;
        int minor = -1;
        std::string name = "as passed";
        system.WinVer(major, minor, name);
        EXPECT_EQ(major, c.major);
        EXPECT_EQ(minor, c.minor);
        EXPECT_EQ(name, c.platform);
    }
}

// Unknown kind, out-of-range kind 9 and absent root Z: all give "". Drives adds one per drive to
// the counter of its kind: C: and D: take fixed from 1 to 3, and H: and I: go to no counter.
TEST_F(SystemQueries, DriveTypeAndCountsByKind) {
    platform->drives = {{"A:\\", sys::kDriveRemovable}, {"C:\\", sys::kDriveFixed}, {"D:\\", sys::kDriveFixed},
                        {"E:\\", sys::kDriveCdRom},     {"F:\\", sys::kDriveRamDisk}, {"G:\\", sys::kDriveRemote},
                        {"H:\\", sys::kDriveUnknown},   {"I:\\", 9}};
    const std::vector<std::pair<std::string, std::string>> types = {
        {"A:\\", "Removable drive"}, {"C:\\", "Fixed drive"}, {"E:\\", "CD-ROM drive"}, {"F:\\", "RAM-disk"},
        {"G:\\", "Network drive"},   {"H:\\", ""},            {"I:\\", ""},            {"Z:\\", ""},
    };
    for (const auto& [root, text] : types) EXPECT_EQ(system.DriveType(root), text) << root;

    // The counters are added to, not reset.
    int removable = 1, fixed = 1, cd = 1, ram = 1, network = 1;
    system.Drives(removable, fixed, cd, ram, network);
    EXPECT_EQ(removable, 2);
    EXPECT_EQ(fixed, 3);
    EXPECT_EQ(cd, 2);
    EXPECT_EQ(ram, 2);
    EXPECT_EQ(network, 2);
}

TEST_F(SystemQueries, ASingleDriveCountsOnceInItsKind) {
    platform->drives = {{"C:\\", sys::kDriveFixed}};
    int removable = 0, fixed = 0, cd = 0, ram = 0, network = 0;
    system.Drives(removable, fixed, cd, ram, network);
    EXPECT_EQ(std::vector<int>({removable, fixed, cd, ram, network}), std::vector<int>({0, 1, 0, 0, 0}));
}

// Each root is four characters with its NUL, plus one final NUL. Six roots need 6 × 4 + 1 = 25,
// more than the first buffer of 10, so a second request is made with 25.
TEST_F(SystemQueries, DriveListIsAskedAgainWithTheLengthItNeeds) {
    // Two roots fit the first buffer of 10 characters (8 and the end).
    platform->drives = {{"C:\\"}, {"D:\\"}};
    EXPECT_EQ(system.DriveRoots(), std::vector<std::string>({"C:\\", "D:\\"}));
    EXPECT_EQ(platform->listLengths(), std::vector<std::size_t>({10}));

    // Six need 25.
    platform->drives = {{"C:\\"}, {"D:\\"}, {"E:\\"}, {"F:\\"}, {"G:\\"}, {"H:\\"}};
    const FakePlatform& p = *platform;
    // listLengths keeps growing across calls, so only the lengths recorded after this point belong
    // to the six-drive query.
    const std::size_t before = p.listLengths().size();
    EXPECT_EQ(system.DriveRoots(), std::vector<std::string>({"C:\\", "D:\\", "E:\\", "F:\\", "G:\\", "H:\\"}));
    const auto lengths = p.listLengths();
    EXPECT_EQ(std::vector<std::size_t>(lengths.begin() + static_cast<std::ptrdiff_t>(before), lengths.end()),
              std::vector<std::size_t>({10, 25}));

    // With no drives the list is empty, not a single empty root.
    platform->drives.clear();
    EXPECT_TRUE(system.DriveRoots().empty());
}

// The expected figures are the first DiskSpace field times the second for the total and times the
// third for free. For D: that is 4096 × 2^30 = 2^42; for F:, 2^40 × 2^40 = 2^80, which is clamped.
TEST_F(SystemQueries, DriveInfoGivesBytesAndZeroWhenTheDriveCannotSay) {
    platform->drives = {{"C:\\", sys::kDriveFixed, space(1281261568, 402653184)},
                        {"D:\\", sys::kDriveFixed, sys::DiskSpace{4096, std::uint64_t{1} << 30, 1}},
                        {"E:\\", sys::kDriveRemovable, std::nullopt},
                        {"F:\\", sys::kDriveFixed, sys::DiskSpace{std::uint64_t{1} << 40, std::uint64_t{1} << 40, 0}}};
    struct Case {
        std::string root;
        std::int64_t total;
        std::int64_t free;
    };
    const std::vector<Case> cases = {
        {"C:\\", 1281261568, 402653184},
        {"D:\\", std::int64_t{1} << 42, 4096},  // 4 TB: the true figure
        {"E:\\", 0, 0},                          // no disk
        {"F:\\", INT64_MAX, 0},                  // beyond 64 bits: the largest figure, not a wrapped one
        {"Q:\\", 0, 0},                          // no such drive
    };
    for (const Case& c : cases) {
        std::int64_t total = -1;
        std::int64_t free = -1;
        system.DriveInfo(c.root, total, free);
        EXPECT_EQ(total, c.total) << c.root;
        EXPECT_EQ(free, c.free) << c.root;
        // FastDiskSpace always matches DriveInfo's free figure, including 0 for no disk and for an
        // unknown root.
        EXPECT_EQ(system.FastDiskSpace(c.root), c.free) << c.root;
    }
}

}  // namespace
}  // namespace tv::test
