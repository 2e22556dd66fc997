// The Linux answers: the file parsers on their own, and the platform over a
// made-up root folder (mountinfo, sysfs, os-release, meminfo, keyboard) that
// stands for the machine's.
#include <gtest/gtest.h>
#include <sys/utsname.h>

#include <cstdlib>
#include <filesystem>

#include "platform/sys/linux_platform.h"
#include "support/temp_dir.h"

namespace tv::test {
namespace {

namespace fs = std::filesystem;
using sys::LinuxPlatform;

// Of eight lines, five survive: the garbage line, the non-numeric device number "x:1" and the line
// missing its super options are dropped. Optional fields before " - " are skipped, and a mount
// point of "-" shows that the separator is found by position.
TEST(LinuxFacts, MountInfoLinesParseWithEscapesAndOptionalFields) {
    const auto mounts = sys::parseMountInfo(
        "25 1 8:1 / / rw,relatime shared:1 master:2 - ext4 /dev/sda1 rw,errors=remount-ro\n"
        "garbage line\n"
        "27 25 8:17 / /media/usb\\040stick rw - vfat /dev/sdb1 rw\n"
        "28 25 x:1 / /bad rw - ext4 /dev/sdc1 rw\n"
        "29 25 0:40 / /mnt/share rw - nfs4 server:/export rw,vers=4.2\n"
        "30 25 0:41 / - rw - tmpfs tmpfs rw\n"
        "31 25 0:42 / /cut rw - tmpfs tmpfs\n"
        "32 25 0:43 / /a\\134b\\011c\\08 rw - tmpfs tmpfs rw\n");
    ASSERT_EQ(mounts.size(), 5u);
    // The Mount fields run major, minor, root, mount point, file-system type, source and super
    // options.
    EXPECT_EQ(mounts[0], (sys::Mount{8, 1, "/", "/", "ext4", "/dev/sda1", "rw,errors=remount-ro"}));
    // \040, \134 and \011 decode to space, backslash and tab.
    EXPECT_EQ(mounts[1].mountPoint, "/media/usb stick");
    EXPECT_EQ(mounts[2].fsType, "nfs4");
    EXPECT_EQ(mounts[2].source, "server:/export");
    EXPECT_EQ(mounts[3].mountPoint, "-");
    EXPECT_EQ(mounts[3].fsType, "tmpfs");
    EXPECT_EQ(mounts[4].mountPoint, "/a\\b\tc\\08");  // \08 is no octal escape
}

TEST(LinuxFacts, ShellVariablesKernelReleasesKeyboardsAndMachines) {
    // shellVariable strips double or single quotes, undoes backslash-escaped quotes and allows
    // spaces before the key; it gives an empty string for an empty or absent value and matches
    // only the whole key.
    const std::string osRelease =
        "NAME=\"Debian GNU/Linux\"\nVERSION_ID='12'\n  ID=debian\nPRETTY_NAME=\"Say \\\"hi\\\"\"\nEMPTY=\n";
    EXPECT_EQ(sys::shellVariable(osRelease, "NAME"), "Debian GNU/Linux");
    EXPECT_EQ(sys::shellVariable(osRelease, "VERSION_ID"), "12");
    EXPECT_EQ(sys::shellVariable(osRelease, "ID"), "debian");
    EXPECT_EQ(sys::shellVariable(osRelease, "PRETTY_NAME"), "Say \"hi\"");
    EXPECT_EQ(sys::shellVariable(osRelease, "EMPTY"), "");
    EXPECT_EQ(sys::shellVariable(osRelease, "VERSION"), "");  // VERSION_ID is another key

    struct Release {
        std::string text;
        bool ok;
        int major;
        int minor;
    };
    // A release needs at least major.minor at its start; a lone number, an empty string and a
    // major of 99999 are refused, and anything after the minor is ignored.
    for (const Release& r : std::vector<Release>{{"6.1.0-28-amd64", true, 6, 1},
                                                 {"5.15.153.1-microsoft-standard-WSL2", true, 5, 15},
                                                 {"6.18", true, 6, 18},
                                                 {"6", false, 0, 0},
                                                 {"", false, 0, 0},
                                                 {"99999.1", false, 0, 0}}) {
        int major = 0;
        int minor = 0;
        EXPECT_EQ(sys::parseKernelRelease(r.text, major, minor), r.ok) << r.text;
        if (r.ok) {
            EXPECT_EQ(std::pair(major, minor), std::pair(r.major, r.minor)) << r.text;
        }
    }

    // pc104, pc105 and thinkpad60 all give type 4 with 12 function keys, jp106 gives type 7, and
    // an empty model gives 0 and 0.
    const std::vector<std::pair<std::string, std::pair<int, int>>> keyboards = {
        {"pc105", {4, 12}}, {"pc104", {4, 12}}, {"thinkpad60", {4, 12}}, {"jp106", {7, 12}}, {"", {0, 0}}};
    for (const auto& [model, expected] : keyboards) {
        const sys::KeyboardInfo k = sys::keyboardFromModel(model);
        EXPECT_EQ(std::pair(k.type, k.functionKeys), expected) << model;
    }

    // i686 shares 586 with i586, x86_64 maps to 8664, and an unknown machine such as aarch64 maps
    // to 0.
    const std::vector<std::pair<std::string, int>> machines = {
        {"i386", 386}, {"i486", 486}, {"i586", 586}, {"i686", 586}, {"x86_64", 8664}, {"aarch64", 0}};
    for (const auto& [machine, type] : machines) EXPECT_EQ(sys::processorTypeFromMachine(machine), type) << machine;
}

TEST(LinuxFacts, MemInfoAndLoad) {
    std::uint64_t total = 0;
    std::uint64_t available = 0;
    // The kB figures are scaled by 1024; the load is the share in use, 24682168 less 6170542 kB
    // being 75 percent, and without MemAvailable the parse fails.
    ASSERT_TRUE(sys::parseMemInfo("MemTotal:       24682168 kB\nMemFree: 1 kB\nMemAvailable:   6170542 kB\n", total,
                                  available));
    EXPECT_EQ(total, 24682168ull * 1024);
    EXPECT_EQ(available, 6170542ull * 1024);
    EXPECT_EQ(sys::memoryLoad(total, available), 75);
    EXPECT_FALSE(sys::parseMemInfo("MemTotal: 100 kB\n", total, available));

    // The load stays within 0 to 100: equal figures give 0, nothing available gives 100, more
    // available than total gives 0, and a zero total gives 0.
    EXPECT_EQ(sys::memoryLoad(1000, 1000), 0);
    EXPECT_EQ(sys::memoryLoad(1000, 0), 100);
    EXPECT_EQ(sys::memoryLoad(1000, 2000), 0);  // a bad answer stays in range
    EXPECT_EQ(sys::memoryLoad(0, 0), 0);
}

TEST(LinuxFacts, SerialIsTheLast32BitsOfTheUuid) {
    // The dashes are dropped and the last eight hex digits form the serial; a shorter string is
    // taken whole, and an empty one gives nothing.
    const std::vector<std::pair<std::string, std::optional<std::uint32_t>>> cases = {
        {"1A2B-3C4D", 0x1A2B3C4Du},                                  // FAT: its own serial
        {"0123456789ABCDEF", 0x89ABCDEFu},                           // NTFS: the low half
        {"c9f8e4a2-1b3d-4e5f-8a7b-6c5d4e3f2a1b", 0x4e3f2a1bu},       // ext4
        {"1e5a", 0x1E5Au},
        {"", std::nullopt},
    };
    for (const auto& [uuid, serial] : cases) EXPECT_EQ(sys::serialFromUuid(uuid), serial) << uuid;
}

TEST(LinuxFacts, LabelAndUuidComeFromTheFileSystemItself) {
    // An ext4 file system in an image file, made by the system's own tool.
    TempDir dir;
    const fs::path image = dir / "volume.img";
    // mke2fs writes a 4 MiB ext4 image with a known label and UUID; the sbin folders are added to
    // PATH because the tool is often kept there, and its output is discarded.
    const std::string make = "mke2fs -q -F -t ext4 -L PAGERS -U c9f8e4a2-1b3d-4e5f-8a7b-6c5d4e3f2a1b '" +
                             image.string() + "' 4M >/dev/null 2>&1";
    ASSERT_EQ(std::system(("PATH=$PATH:/usr/sbin:/sbin " + make).c_str()), 0) << "mke2fs (e2fsprogs) is needed";
    const auto ids = sys::probeVolume(image, dir.path());
    ASSERT_TRUE(ids.has_value());
    EXPECT_EQ(ids->label, "PAGERS");
    EXPECT_EQ(ids->uuid, "c9f8e4a2-1b3d-4e5f-8a7b-6c5d4e3f2a1b");
    EXPECT_EQ(sys::serialFromUuid(ids->uuid), 0x4e3f2a1bu);

    // Zeros are no file system; a missing device is nothing at all.
    dir.write("blank.img", std::string(65536, '\0'));
    EXPECT_EQ(sys::probeVolume(dir / "blank.img", dir.path()), std::nullopt);
    EXPECT_EQ(sys::probeVolume(dir / "missing.img", dir.path()), std::nullopt);
}

// A machine under a folder of its own.
class MadeUpMachine : public ::testing::Test {
protected:
    // Creates the parent folders first, so any path under the made-up root can be written.
    void file(const std::string& path, const std::string& text) {
        fs::create_directories((dir.path() / path).parent_path());
        dir.write(path, text);
    }
    void folder(const std::string& path) { fs::create_directories(dir.path() / path); }
    // /sys/dev/block/<number> points at the device's folder.
    void blockDevice(const std::string& number, const std::string& deviceFolder, const std::string& removable) {
        folder("sys/" + deviceFolder);
        if (!removable.empty()) file("sys/" + deviceFolder + "/removable", removable + "\n");
        folder("sys/dev/block");
        fs::create_directory_symlink("../../" + deviceFolder, dir.path() / "sys/dev/block" / number);
    }
    // The removable flag goes on the disk, the partition folder sits under it with a "partition"
    // marker, and only the partition gets a block number.
    void partition(const std::string& number, const std::string& diskFolder, const std::string& name,
                   const std::string& removable) {
        file("sys/" + diskFolder + "/removable", removable + "\n");
        blockDevice(number, diskFolder + "/" + name, "");
        file("sys/" + diskFolder + "/" + name + "/partition", "1\n");
    }

    TempDir dir;
    // Declared after dir, so the platform is built over a folder that already exists.
    LinuxPlatform platform{dir.path()};
};

TEST_F(MadeUpMachine, MountsBecomeLetteredDrivesOfTheirKind) {
    file("proc/self/mountinfo",
         "22 28 0:21 / /proc rw - proc proc rw\n"
         "23 28 0:22 / /sys rw - sysfs sysfs rw\n"
         "25 1 8:1 / / rw shared:1 - ext4 /dev/sda1 rw\n"
         "26 25 0:24 / /dev/shm rw - tmpfs tmpfs rw\n"
         "27 25 8:17 / /media/usb\\040stick rw - vfat /dev/sdb1 rw\n"
         "28 25 11:0 / /media/cdrom ro - iso9660 /dev/sr0 ro\n"
         "29 25 0:40 / /mnt/share rw - nfs4 server:/export rw\n"
         "30 25 0:25 / /dev/shm rw - tmpfs tmpfs rw\n"
         "31 25 8:1 /home/x /srv/bind rw - ext4 /dev/sda1 rw\n"
         "32 25 0:35 /@home /home rw - btrfs /dev/nvme0n1p2 rw,subvol=/@home\n"
         "33 25 252:0 / /var/cache rw - ext4 /dev/zram0 rw\n"
         "34 25 0:50 / /var/lib/docker/x rw - overlay overlay rw\n"
         "35 25 0:51 / /run/user/1000/doc rw - fuse.portal portal rw\n"
         "36 25 0:52 / /mnt/odd rw - fuse.mystery mystery rw\n");
    // 8:1 is a partition of a fixed disk, 8:17 a partition of a removable one, 11:0 a removable
    // whole device and 252:0 a zram device.
    partition("8:1", "devices/block/sda", "sda1", "0");
    partition("8:17", "devices/block/sdb", "sdb1", "1");
    blockDevice("11:0", "devices/block/sr0", "1");
    blockDevice("252:0", "devices/virtual/block/zram0", "0");

    struct Expected {
        char letter;
        std::string mountPoint;
        int kind;
    };
    // Left out: proc and sysfs, the first /dev/shm (hidden under the
    // second), the bind mount of a folder, the document portal.
    const std::vector<Expected> expected = {
        {'C', "/", sys::kDriveFixed},
        {'D', "/media/usb stick", sys::kDriveRemovable},
        {'E', "/media/cdrom", sys::kDriveCdRom},
        {'F', "/mnt/share", sys::kDriveRemote},
        {'G', "/dev/shm", sys::kDriveRamDisk},
        {'H', "/home", sys::kDriveUnknown},  // its device is not in the made-up /dev
        {'I', "/var/cache", sys::kDriveRamDisk},
        {'J', "/var/lib/docker/x", sys::kDriveFixed},
        {'K', "/mnt/odd", sys::kDriveUnknown},
    };
    // Letters follow mount order from C; a partition of a removable disk counts as removable, a
    // zram device as a RAM disk, overlay as fixed, and an unknown FUSE type as unknown.
    const auto drives = platform.drives();
    ASSERT_EQ(drives.size(), expected.size());
    for (std::size_t i = 0; i < drives.size(); ++i) {
        EXPECT_EQ(drives[i].letter, expected[i].letter) << i;
        EXPECT_EQ(drives[i].mount.mountPoint, expected[i].mountPoint) << i;
        EXPECT_EQ(drives[i].kind, expected[i].kind) << expected[i].mountPoint;
        const std::string root{expected[i].letter, ':', '\\'};
        EXPECT_EQ(platform.driveKind(root), expected[i].kind) << root;
    }
    // The letter is matched in either case, an unused letter has no root, and a root without its
    // backslash is refused.
    EXPECT_EQ(platform.driveKind("g:\\"), sys::kDriveRamDisk);
    EXPECT_EQ(platform.driveKind("Q:\\"), sys::kDriveNoRoot);
    EXPECT_EQ(platform.driveKind("C:"), sys::kDriveNoRoot);
}

TEST_F(MadeUpMachine, TwentySixDrivesAtMostLetteredCToZThenAAndB) {
    std::string mountinfo;
    // Thirty tmpfs mounts, /m0 to /m29, each on its own device number.
    for (int i = 0; i < 30; ++i)
        mountinfo += std::to_string(100 + i) + " 1 0:" + std::to_string(60 + i) + " / /m" + std::to_string(i) +
                     " rw - tmpfs tmpfs rw\n";
    file("proc/self/mountinfo", mountinfo);
    std::string letters;
    for (const sys::Drive& d : platform.drives()) letters += d.letter;
    // Only 26 get letters, C to Z and then A and B; the rest are dropped.
    EXPECT_EQ(letters, "CDEFGHIJKLMNOPQRSTUVWXYZAB");
}

TEST_F(MadeUpMachine, DriveListFitsOrSaysTheLengthItNeeds) {
    file("proc/self/mountinfo",
         "25 1 8:1 / / rw - ext4 /dev/sda1 rw\n"
         "26 25 0:24 / /tmp rw - tmpfs tmpfs rw\n");
    std::string buffer = "untouched";
    // Each drive takes "X:\" and a NUL, four characters, plus one final NUL, so two drives need 9.
    // With 8 the buffer is untouched and 9 comes back as the size needed; with 9 the list is
    // written and 8, its length without the last NUL, comes back.
    EXPECT_EQ(platform.driveStrings(8, buffer), 9u);
    EXPECT_EQ(buffer, "untouched");
    EXPECT_EQ(platform.driveStrings(9, buffer), 8u);
    EXPECT_EQ(buffer, std::string("C:\\\0D:\\\0\0", 9));

    // No mountinfo at all: no drives.
    fs::remove(dir / "proc/self/mountinfo");
    // Without mountinfo the list is empty and its length is 0.
    EXPECT_EQ(platform.driveStrings(10, buffer), 0u);
    EXPECT_TRUE(platform.drives().empty());
}

TEST_F(MadeUpMachine, SpaceLabelAndSerialOfEachKindOfDrive) {
    file("proc/self/mountinfo",
         "25 1 8:1 / / rw - ext4 /dev/sda1 rw\n"
         "26 25 0:24 / /ram rw - tmpfs tmpfs rw\n"
         "27 25 0:40 / /gone rw - nfs server:/x rw\n");
    folder("ram");
    // The root folder and /ram answer (statvfs of the folders under the
    // made-up root); /gone has no folder to answer for it.
    const auto root = platform.diskSpace("C:\\");
    ASSERT_TRUE(root.has_value());
    EXPECT_GT(root->bytesPerBlock, 0u);
    EXPECT_GT(root->totalBlocks, 0u);
    EXPECT_LE(root->freeBlocks, root->totalBlocks);
    EXPECT_TRUE(platform.diskSpace("D:\\").has_value());
    EXPECT_FALSE(platform.diskSpace("E:\\").has_value());
    EXPECT_FALSE(platform.diskSpace("Q:\\").has_value());

    // A RAM file system has no label or UUID but answers; a disk whose
    // device cannot be read, an unreachable share and no drive do not.
    EXPECT_EQ(platform.volumeLabel("D:\\"), std::optional<std::string>(""));
    EXPECT_EQ(platform.volumeSerial("D:\\"), std::nullopt);
    EXPECT_EQ(platform.volumeLabel("C:\\"), std::nullopt);
    EXPECT_EQ(platform.volumeSerial("C:\\"), std::nullopt);
    EXPECT_EQ(platform.volumeLabel("E:\\"), std::nullopt);
    EXPECT_EQ(platform.volumeLabel("Q:\\"), std::nullopt);
}

// A drive keeps its identity when its letter moves on because a mount before
// it went; another drive at that letter has another.
TEST_F(MadeUpMachine, ADrivesIdentityFollowsItsMountNotItsLetter) {
    // With root, usb and share mounted, the share is E:; once the usb mount goes, the share moves
    // to D: and keeps its identity, while an unknown letter's identity is the root string itself.
    file("proc/self/mountinfo",
         "25 1 8:1 / / rw - ext4 /dev/sda1 rw\n"
         "26 25 8:17 / /media/usb rw - vfat /dev/sdb1 rw\n"
         "27 25 0:40 / /mnt/share rw - nfs4 server:/export rw\n");
    const std::string share = platform.driveIdentity("E:\\");
    const std::string usb = platform.driveIdentity("D:\\");
    EXPECT_NE(share, usb);
    EXPECT_NE(share, platform.driveIdentity("C:\\"));
    EXPECT_EQ(platform.driveIdentity("Q:\\"), "Q:\\");  // no such drive

    file("proc/self/mountinfo",
         "25 1 8:1 / / rw - ext4 /dev/sda1 rw\n"
         "27 25 0:40 / /mnt/share rw - nfs4 server:/export rw\n");
    EXPECT_EQ(platform.driveIdentity("D:\\"), share);
    EXPECT_NE(platform.driveIdentity("E:\\"), share);
}

TEST_F(MadeUpMachine, VersionNameFromOsRelease) {
    utsname u{};
    ASSERT_EQ(uname(&u), 0);
    int major = 0;
    int minor = 0;
    // The kernel version comes from the real machine through uname, whatever the made-up root
    // holds.
    ASSERT_TRUE(sys::parseKernelRelease(u.release, major, minor));

    struct Case {
        std::string etc;
        std::string usrLib;
        std::string name;
    };
    // PRETTY_NAME wins over NAME; without it, NAME and VERSION_ID are joined by a space;
    // /usr/lib/os-release counts when /etc has none; with neither, the kernel's sysname is the
    // name.
    const std::vector<Case> cases = {
        {"PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nNAME=x\n", "", "Debian GNU/Linux 12 (bookworm)"},
        {"NAME=Fedora\nVERSION_ID=39\n", "", "Fedora 39"},
        {"", "PRETTY_NAME='Arch Linux'\n", "Arch Linux"},
        {"", "", u.sysname},
    };
    for (const Case& c : cases) {
        // Both files are removed each round so a case sees only its own; fs::remove of a missing
        // file is not an error.
        fs::remove(dir / "etc/os-release");
        fs::remove(dir / "usr/lib/os-release");
        if (!c.etc.empty()) file("etc/os-release", c.etc);
        if (!c.usrLib.empty()) file("usr/lib/os-release", c.usrLib);
        const auto v = platform.version();
        ASSERT_TRUE(v.has_value());
        EXPECT_EQ(v->platformId, sys::kPlatformLinux);
        EXPECT_EQ(std::pair(v->major, v->minor), std::pair(major, minor));
        EXPECT_EQ(v->name, c.name);
    }
}

TEST_F(MadeUpMachine, MemoryKeyboardAndFolders) {
    file("proc/meminfo", "MemTotal: 2000 kB\nMemAvailable: 500 kB\n");
    const sys::MemoryStatus m = platform.memory();
    EXPECT_EQ(m.totalPhysicalBytes, 2000u * 1024);
    EXPECT_EQ(m.availablePhysicalBytes, 500u * 1024);
    // 500 of 2000 kB available makes a load of 75.
    EXPECT_EQ(m.loadPercent, 75);
    // Without meminfo the kernel's own figures count.
    fs::remove(dir / "proc/meminfo");
    EXPECT_GT(platform.memory().totalPhysicalBytes, 0u);

    // The settings and library folders count only where they are.
    EXPECT_EQ(platform.windowsFolder(), std::nullopt);
    EXPECT_EQ(platform.systemFolder(), std::nullopt);
    folder("etc");
    folder("usr/lib");
    EXPECT_EQ(platform.windowsFolder(), std::optional<std::string>("/etc"));
    EXPECT_EQ(platform.systemFolder(), std::optional<std::string>("/usr/lib"));

    // Without a keyboard file the type is 0; XKBMODEL pc105 gives type 4 and 12 function keys.
    EXPECT_EQ(platform.keyboard().type, 0);
    file("etc/default/keyboard", "XKBMODEL=\"pc105\"\nXKBLAYOUT=\"us\"\n");
    EXPECT_EQ(platform.keyboard().type, 4);
    EXPECT_EQ(platform.keyboard().functionKeys, 12);
}

TEST(ThisMachine, AnswersHangTogether) {
    const LinuxPlatform platform;
    const auto drives = platform.drives();
    // Four characters per drive plus the final NUL, so the returned length is exactly four per
    // drive.
    std::string list(4 * drives.size() + 1, ' ');
    EXPECT_EQ(platform.driveStrings(list.size(), list), 4 * drives.size());
    // Every drive on this machine has a root, and driveKind gives it the same kind as the list
    // does.
    for (const sys::Drive& d : drives) {
        EXPECT_NE(d.kind, sys::kDriveNoRoot);
        EXPECT_EQ(platform.driveKind(std::string{d.letter, ':', '\\'}), d.kind);
    }
    const sys::ProcessorInfo p = platform.processors();
    // The machine reports at least one processor, a non-empty active mask, available memory within
    // the total, a computer name and a temp folder.
    EXPECT_GE(p.numberOfProcessors, 1);
    EXPECT_NE(p.activeProcessorMask, 0u);
    const sys::MemoryStatus m = platform.memory();
    EXPECT_GT(m.totalPhysicalBytes, 0u);
    EXPECT_LE(m.availablePhysicalBytes, m.totalPhysicalBytes);
    EXPECT_TRUE(platform.computerName().has_value());
    EXPECT_TRUE(platform.tempFolder().has_value());
}

}  // namespace
}  // namespace tv::test
