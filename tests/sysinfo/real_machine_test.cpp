// The report of the machine the tests run on: its shape only, since the
// figures are this machine's. Every line is there in its order, ends in
// CR LF, and its numbers parse; every drive has a block of its own.
#include <gtest/gtest.h>

#include <memory>
#include <regex>

#include "platform/forms/headless_runtime.h"
#include "platform/sys/linux_platform.h"
#include "sysinfo/system_info_window.h"

namespace tv::test {
namespace {

// Splits text into lines that each end in CR LF; for example "a\r\n\r\nb\r\n" gives "a", "" and
// "b". Text left after the last CR LF is reported as a failure and not returned.
std::vector<std::string> crlfLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find("\r\n", at);
        if (end == std::string::npos) {
            ADD_FAILURE() << "text after the last CR LF: " << text.substr(at);
            break;
        }
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

TEST(RealMachine, ReportHasEveryLineAndNumbersParse) {
    forms::HeadlessRuntime rt;
    auto machine = std::make_shared<const sys::LinuxPlatform>();
    sysinfo::SystemInfoWindow window(rt, machine);
    window.load();
    const std::string text = window.Text1.text();
    const std::vector<std::string> lines = crlfLines(text);

    // Rejects leading zeros: "0" and "12" match, "012" does not.
    const std::string number = "(0|[1-9][0-9]*)";
    const std::vector<std::string> general = {
        "Operating System     = .+",
        "Windows version      = " + number + "\\." + number,
        "User name            = .*",
        "Windows Directory    = /etc/",
        "System Directory     = /usr/lib/",
        "Temp Directory       = /(.*/)?",
        "Keyboard Type        = .*",
        "Functionkeys         = " + number,
        "Computername         = .+",
        "Number of Processors = [1-9][0-9]*",
        "Active Processor     = #[1-9][0-9]*",
        "Processor Type       = (|80386|80486|Intel Pentium)",
        "Total RAM            = [1-9][0-9]* Kb",
        "Free RAM             = " + number + " Kb",
        "RAM used             = (100|[1-9]?[0-9]) %",
        "",
        "Removable drives     = " + number,
        "Fixed drives         = " + number,
        "CD-ROM drives        = " + number,
        "RAM drives           = " + number,
        "Network drives       = " + number,
    };
    // ASSERT rather than EXPECT, so the loop below never reads past the end of lines.
    ASSERT_GE(lines.size(), general.size()) << text;
    int counted = 0;
    for (std::size_t i = 0; i < general.size(); ++i) {
        EXPECT_TRUE(std::regex_match(lines[i], std::regex(general[i]))) << lines[i];
        if (i >= 16) counted += std::stoi(lines[i].substr(23));
    }
    // The drive blocks: seven lines each, one per drive of the list.
    const std::size_t blockLines = lines.size() - general.size();
    // Each drive block has seven lines: an empty line, the disk name, the type and four figures.
    ASSERT_EQ(blockLines % 7, 0u) << text;
    const std::size_t blocks = blockLines / 7;
    EXPECT_EQ(blocks, machine->drives().size());
    // Greater or equal: a drive of none of the five kinds has a block and an empty Drive Type, but
    // is in no count.
    EXPECT_GE(static_cast<int>(blocks), counted);
    // Figures group thousands with dots, as "1.234.567 Bytes"; a first group never starts with 0.
    const std::string bytes = "(0|[1-9][0-9]{0,2}(\\.[0-9]{3})*) Bytes";
    for (std::size_t b = 0; b < blocks; ++b) {
        const auto* block = &lines[general.size() + 7 * b];
        EXPECT_EQ(block[0], "");
        EXPECT_TRUE(std::regex_match(block[1], std::regex("Disk [A-Z]:\\\\ :"))) << block[1];
        EXPECT_TRUE(std::regex_match(
            block[2], std::regex("Drive Type        = (|Removable drive|Fixed drive|CD-ROM drive|RAM-disk|Network drive)")))
            << block[2];
        // The total line decides the block's form: a drive that gave its size shows all four
        // figures, any other drive shows dashes.
        const bool disk = std::regex_match(block[3], std::regex("Total disk space  = " + bytes));
        if (disk) {
            EXPECT_TRUE(std::regex_match(block[4], std::regex("Free disk space   = " + bytes))) << block[4];
            EXPECT_TRUE(std::regex_match(block[5], std::regex("Volumelabel       = .*"))) << block[5];
            EXPECT_TRUE(std::regex_match(block[6], std::regex("Serial Number     = [0-9A-F]{4}-[0-9A-F]{4}")))
                << block[6];
        } else {
            EXPECT_TRUE(std::regex_match(block[3], std::regex("Total disk space  = (No disk loaded|Did not answer)")))
                << block[3];
            EXPECT_EQ(block[4], "Free disk space   = -");
            EXPECT_EQ(block[5], "Volumelabel       = -");
            EXPECT_EQ(block[6], "Serial Number     = -");
        }
    }
}

}  // namespace
}  // namespace tv::test
