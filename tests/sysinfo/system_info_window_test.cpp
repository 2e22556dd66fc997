// The system-information window against a made-up machine: the whole report
// as laid out, the blocks of a drive with a disk, an empty drive and a drive
// that never answers, no drives at all, and opening it twice.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "platform/forms/headless_runtime.h"
#include "sysinfo/fake_platform.h"
#include "sysinfo/system_info_window.h"

namespace tv::test {
namespace {

using namespace std::chrono_literals;

class SystemInfoWindowTest : public ::testing::Test {
protected:
    SystemInfoWindowTest() {
        FakePlatform& p = *platform;
        p.versionAnswer = sys::VersionInfo{6, 1, sys::kPlatformLinux, "Debian GNU/Linux 12 (bookworm)"};
        p.user = "alice";
        p.computer = "pager-pc";
        p.windows = "/etc";
        p.systemFolderAnswer = "/usr/lib";
        p.temp = "/tmp";
        p.keyboardAnswer = {4, 12};
        p.processorAnswer = {8664, 4, 15};
        p.memoryAnswer = {42, std::uint64_t{8} << 30, std::uint64_t{3} << 30};
    }
    // Every drive query of the test ends before the next test: nothing is
    // left blocked or running at exit.
    ~SystemInfoWindowTest() override {
        platform->gate->open();
        EXPECT_TRUE(queriesEnded());
    }

    static bool queriesEnded() {
        for (int i = 0; i < 2000 && sysinfo::runningDriveQueries() > 0; ++i)
            std::this_thread::sleep_for(5ms);
        return sysinfo::runningDriveQueries() == 0;
    }

    // The report as the window's load writes it.
    std::string report(std::chrono::milliseconds driveTimeout = kDriveAnswerBound) {
        sysinfo::SystemInfoWindow window(rt, platform, driveTimeout);
        window.load();
        return window.Text1.text();
    }

    forms::HeadlessRuntime rt;
    std::shared_ptr<FakePlatform> platform = std::make_shared<FakePlatform>();
};

const std::string kGeneral =
    "Operating System     = Debian GNU/Linux 12 (bookworm)\r\n"
    "Windows version      = 6.1\r\n"
    "User name            = alice\r\n"
    "Windows Directory    = /etc/\r\n"
    "System Directory     = /usr/lib/\r\n"
    "Temp Directory       = /tmp/\r\n"
    "Keyboard Type        = IBM enhanced (101 or 102 key)\r\n"
    "Functionkeys         = 12\r\n"
    "Computername         = pager-pc\r\n"
    "Number of Processors = 4\r\n"
    "Active Processor     = #15\r\n"
    "Processor Type       = \r\n"
    "Total RAM            = 8388608 Kb\r\n"
    "Free RAM             = 3145728 Kb\r\n"
    "RAM used             = 42 %\r\n"
    "\r\n";

TEST_F(SystemInfoWindowTest, ReportOfAFixedAnEmptyAndAHungDrive) {
    platform->drives = {
        {"C:\\", sys::kDriveFixed, space(1281261568, 402653184), "", 0x1A2B3C4D},
        {"D:\\", sys::kDriveRemovable, std::nullopt, "NEVER", 0x11112222},
        {"E:\\", sys::kDriveRemote, space(4096, 4096), "SHARE", 1, /*hangs=*/true},
    };
    // Returns although drive E: is still hanging: the gate opens only when
    // the test ends.
    const std::string text = report();
    EXPECT_EQ(text, kGeneral +
                        "Removable drives     = 1\r\n"
                        "Fixed drives         = 1\r\n"
                        "CD-ROM drives        = 0\r\n"
                        "RAM drives           = 0\r\n"
                        "Network drives       = 1\r\n"
                        "\r\n"
                        "Disk C:\\ :\r\n"
                        "Drive Type        = Fixed drive\r\n"
                        "Total disk space  = 1.281.261.568 Bytes\r\n"
                        "Free disk space   = 402.653.184 Bytes\r\n"
                        "Volumelabel       = NoName\r\n"
                        "Serial Number     = 1A2B-3C4D\r\n"
                        "\r\n"
                        "Disk D:\\ :\r\n"
                        "Drive Type        = Removable drive\r\n"
                        "Total disk space  = No disk loaded\r\n"
                        "Free disk space   = -\r\n"
                        "Volumelabel       = -\r\n"
                        "Serial Number     = -\r\n"
                        "\r\n"
                        "Disk E:\\ :\r\n"
                        "Drive Type        = Network drive\r\n"
                        "Total disk space  = Did not answer\r\n"
                        "Free disk space   = -\r\n"
                        "Volumelabel       = -\r\n"
                        "Serial Number     = -\r\n");
    // Label and serial number are asked only of the drive with a disk.
    EXPECT_EQ(platform->volumeAsks(), std::vector<std::string>({"C:\\", "C:\\"}));
}

// A drive whose query from an earlier opening still hangs gets no second
// query, which would hang as well: every opening reports it at once as not
// answering, however long it would wait for the drives. Once the drive has
// answered, the next opening asks it again.
TEST_F(SystemInfoWindowTest, AHungDriveIsAskedOnceWhileItHangsAndReportedAtOnce) {
    platform->drives = {
        {"C:\\", sys::kDriveFixed, space(8192, 4096), "DATA", 0x1E5A},
        {"E:\\", sys::kDriveRemote, space(4096, 4096), "SHARE", 1, /*hangs=*/true},
    };
    const std::string hung =
        "Disk E:\\ :\r\nDrive Type        = Network drive\r\nTotal disk space  = Did not answer\r\n";
    EXPECT_NE(report().find(hung), std::string::npos);

    for (int opening = 0; opening < 3; ++opening) {
        SCOPED_TRACE(opening);
        const auto started = std::chrono::steady_clock::now();
        const std::string text = report(30s);
        EXPECT_LT(std::chrono::steady_clock::now() - started, 30s);
        EXPECT_NE(text.find(hung), std::string::npos) << text;
        EXPECT_NE(text.find("Volumelabel       = DATA\r\n"), std::string::npos);  // the others as ever
    }
    EXPECT_EQ(platform->spaceAsks("E:\\"), 1);
    EXPECT_EQ(platform->spaceAsks("C:\\"), 4);

    platform->gate->open();
    ASSERT_TRUE(queriesEnded());
    EXPECT_NE(report().find("Disk E:\\ :\r\nDrive Type        = Network drive\r\n"
                            "Total disk space  = 4.096 Bytes\r\n"),
              std::string::npos);
    EXPECT_EQ(platform->spaceAsks("E:\\"), 2);
}

TEST_F(SystemInfoWindowTest, NoDrivesEndsAfterTheCounts) {
    EXPECT_EQ(report(), kGeneral +
                            "Removable drives     = 0\r\n"
                            "Fixed drives         = 0\r\n"
                            "CD-ROM drives        = 0\r\n"
                            "RAM drives           = 0\r\n"
                            "Network drives       = 0\r\n");
}

TEST_F(SystemInfoWindowTest, FailedQueriesGiveTheirFailureValues) {
    // Nothing answers: versions 0.0, empty names and folders, a big disk
    // with its true size, and a drive of a kind no counter takes.
    platform->versionAnswer.reset();
    platform->user.reset();
    platform->computer.reset();
    platform->windows.reset();
    platform->systemFolderAnswer.reset();
    platform->temp.reset();
    platform->keyboardAnswer = {};
    platform->drives = {{"C:\\", sys::kDriveUnknown, space(std::uint64_t{3} << 40, std::uint64_t{5} << 30),
                         std::nullopt, std::nullopt}};
    const std::string text = report();
    for (const char* line : {"Operating System     = \r\n", "Windows version      = 0.0\r\n", "User name            = \r\n",
                             "Windows Directory    = \r\n", "Temp Directory       = \r\n",
                             "Keyboard Type        = \r\n", "Functionkeys         = 0\r\n",
                             "Computername         = \r\n", "Fixed drives         = 0\r\n",
                             "Drive Type        = \r\n", "Total disk space  = 3.298.534.883.328 Bytes\r\n",
                             "Free disk space   = 5.368.709.120 Bytes\r\n", "Volumelabel       = \r\n",
                             "Serial Number     = 0000-0000\r\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
}

TEST_F(SystemInfoWindowTest, OpensModallyAsLaidOutAndTheSameTwice) {
    platform->drives = {{"C:\\", sys::kDriveFixed, space(8192, 4096), "DATA", 0x1E5A},
                        {"D:\\", sys::kDriveCdRom, std::nullopt}};
    rt.setScreen({800, 600, 15, 15, 16, 1});
    std::vector<std::string> shown;
    rt.setModalHandler([&](forms::Form& f) {
        auto& w = dynamic_cast<sysinfo::SystemInfoWindow&>(f);
        EXPECT_EQ(w.caption(), "System Information");
        EXPECT_EQ(w.borderStyle(), forms::BorderStyle::FixedSingle);
        EXPECT_TRUE(w.controlBox());
        EXPECT_FALSE(w.minButton());
        EXPECT_FALSE(w.maxButton());
        // Centred, and the text box fills a client area that holds it whole.
        EXPECT_NEAR(w.place().left, (800 * 15 - w.place().width) / 2.0, 0.5);
        EXPECT_NEAR(w.place().top, (600 * 15 - w.place().height) / 2.0, 0.5);
        EXPECT_EQ(w.clientSize(), (forms::Size{7935, 6255}));
        EXPECT_EQ(w.Text1.place(), (forms::Rect{0, 0, 7935, 6255}));
        EXPECT_TRUE(w.Text1.multiLine());
        EXPECT_EQ(w.Text1.scrollBars(), forms::ScrollBars::Vertical);
        EXPECT_EQ(w.Text1.look().foreColor, (forms::Rgb{0, 0, 128}));
        EXPECT_EQ(w.Text1.look().backColor, (forms::Rgb{255, 255, 255}));
        EXPECT_EQ(w.Text1.look().fontName, "Courier New");
        EXPECT_DOUBLE_EQ(w.Text1.look().fontSize, 9.75);
        shown.push_back(w.Text1.text());
    });
    sysinfo::openSystemInfo(rt, platform, kDriveAnswerBound);
    sysinfo::openSystemInfo(rt, platform, kDriveAnswerBound);

    EXPECT_EQ(rt.modalLog(), std::vector<std::string>({"frmSystemInfo", "frmSystemInfo"}));
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], shown[1]);
    EXPECT_NE(shown[0].find("Fixed drives         = 1\r\nCD-ROM drives        = 1\r\n"), std::string::npos);
    EXPECT_NE(shown[0].find("Volumelabel       = DATA\r\nSerial Number     = 0000-1E5A\r\n"), std::string::npos);
    // Both windows are gone.
    EXPECT_TRUE(rt.forms().empty());
}

}  // namespace
}  // namespace tv::test
