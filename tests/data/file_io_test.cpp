#include "data/file_io.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

#include "data/language_file.h"
#include "data/modem_config.h"
#include "platform/failure.h"
#include "support/temp_dir.h"

namespace tv::data {
namespace {

// Makes every write past `bytes` fail with "file too large", for root too
// (a read-only folder does not stop root). Restores the limit when it goes.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit saved_{};
    void (*oldHandler_)(int);
};

std::vector<std::string> folderNames(const test::TempDir& dir) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
        names.push_back(e.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(ReplaceFileAtomically, AFailedWriteLeavesTheOldFileAndNoTemporary) {
    test::TempDir dir;
    dir.write("modem.cfg", "old\r\n");
    ModemConfig c;
    c.DialPrefix = std::string(200, '9');
    {
        FileSizeLimit limit(16);
        try {
            writeModemConfig(c, dir.path());
            FAIL() << "the write cannot succeed past the size limit";
        } catch (const Failure& f) {
            EXPECT_EQ(f.number(), kFailureDiskFull);
            EXPECT_NE(f.description().find("modem.cfg"), std::string::npos) << f.description();
        }
        EXPECT_THROW(writeLanguageWord(std::string(100, 'S'), dir.path()), Failure);
    }
    EXPECT_EQ(dir.read("modem.cfg"), "old\r\n");
    EXPECT_EQ(folderNames(dir), std::vector<std::string>{"modem.cfg"});
}

TEST(ReplaceFileAtomically, AReadOnlyFolderFailsAndKeepsTheOldFile) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    test::TempDir dir;
    dir.write("modem.cfg", "old\r\n");
    ::chmod(dir.path().c_str(), 0555);
    try {
        writeModemConfig(ModemConfig{}, dir.path());
        ADD_FAILURE() << "expected a failure";
    } catch (const Failure& f) {
        EXPECT_EQ(f.number(), kFailurePermissionDenied);
    }
    ::chmod(dir.path().c_str(), 0755);
    EXPECT_EQ(dir.read("modem.cfg"), "old\r\n");
    EXPECT_EQ(folderNames(dir), std::vector<std::string>{"modem.cfg"});
}

TEST(ReplaceFileAtomically, ReplacesWholeAndKeepsPermissions) {
    test::TempDir dir;
    dir.write("modem.cfg", std::string(5000, 'o'));
    ::chmod((dir / "modem.cfg").c_str(), 0640);
    replaceFileAtomically(dir / "modem.cfg", "new");
    EXPECT_EQ(dir.read("modem.cfg"), "new");
    struct stat st {};
    ASSERT_EQ(::stat((dir / "modem.cfg").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(folderNames(dir), std::vector<std::string>{"modem.cfg"});
}

TEST(ReplaceFileAtomically, AMissingFolderIsAClearFailure) {
    test::TempDir dir;
    try {
        writeModemConfig(ModemConfig{}, dir / "gone");
        FAIL() << "expected a failure";
    } catch (const Failure& f) {
        EXPECT_EQ(f.description(), "Cannot write modem.cfg: No such file or directory");
    }
}

}  // namespace
}  // namespace tv::data

namespace tv::data {
namespace {

// A data file that is a FIFO (or any other non-regular file) is refused at
// once with its reason; nothing waits for a writer or a reader that never
// comes. alarm() ends the test program if anything blocks.
TEST(DataFiles, AFifoIsRefusedWithoutWaiting) {
    test::TempDir dir;
    for (const char* name : {"modem.cfg", "lang.dat", "tessivar.ini", "logfile.dat"})
        ASSERT_EQ(::mkfifo((dir / name).c_str(), 0600), 0) << name;
    ::alarm(20);
    for (const char* name : {"modem.cfg", "lang.dat", "tessivar.ini"}) {
        try {
            readFilePrefix(dir / name, 4096);
            ADD_FAILURE() << name << " was read";
        } catch (const Failure& f) {
            EXPECT_NE(f.description().find("not a regular file"), std::string::npos) << f.description();
        }
    }
    try {
        appendLines(dir / "logfile.dat", "line\r\n");
        ADD_FAILURE() << "appended to a FIFO";
    } catch (const Failure& f) {
        EXPECT_NE(f.description().find("not a regular file"), std::string::npos) << f.description();
    }
    ::alarm(0);
}

// A replacement cut short (the program killed between writing its temporary
// file and renaming it) leaves the temporary behind; the next write of that
// file removes it. A temporary of a writer that still runs stays.
TEST(ReplaceFileAtomically, TemporariesOfAnInterruptedWriteAreCleanedUp) {
    test::TempDir dir;
    const pid_t gone = [] {
        const pid_t child = ::fork();
        if (child == 0) ::_exit(0);
        ::waitpid(child, nullptr, 0);
        return child;
    }();
    dir.write(".modem.cfg.tmp." + std::to_string(gone) + ".0", "half");
    dir.write(".modem.cfg.tmp.1.3", "init runs");
    dir.write(".lang.dat.tmp." + std::to_string(gone) + ".0", "another file's");
    replaceFileAtomically(dir / "modem.cfg", "new");
    EXPECT_EQ(folderNames(dir), (std::vector<std::string>{".lang.dat.tmp." + std::to_string(gone) + ".0",
                                                           ".modem.cfg.tmp.1.3", "modem.cfg"}));
}

}  // namespace
}  // namespace tv::data

namespace tv::data {
namespace {

// A settings file that is a symbolic link (to a shared copy, say) stays a
// link: the new content lands in the file it points to, through a chain of
// links, relative or absolute.
TEST(ReplaceFileAtomically, WritesThroughALinkAndKeepsTheLink) {
    struct Case {
        const char* name;
        bool relative;
        bool chain;
    };
    for (const Case& c : {Case{"absolute link", false, false}, Case{"relative link", true, false},
                          Case{"chain of links", true, true}}) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        std::filesystem::create_directory(dir / "shared");
        dir.write("shared/modem.txt", "old\r\n");
        dir.write("shared/lang.txt", "\"SPANISH\"\r\n");
        for (const char* file : {"modem", "lang"}) {
            const std::string target = std::string("shared/") + file + ".txt";
            std::string link = std::string(file) == "modem" ? "modem.cfg" : "lang.dat";
            if (c.chain) {
                std::filesystem::create_symlink(target, dir / (std::string(file) + ".step"));
                std::filesystem::create_symlink(std::string(file) + ".step", dir / link);
            } else {
                std::filesystem::create_symlink(c.relative ? std::filesystem::path(target) : dir / target, dir / link);
            }
        }
        ModemConfig config;
        config.InitString = "ATZ";
        writeModemConfig(config, dir.path());
        writeLanguageWord("ENGLISH", dir.path());

        EXPECT_TRUE(std::filesystem::is_symlink(dir / "modem.cfg"));
        EXPECT_TRUE(std::filesystem::is_symlink(dir / "lang.dat"));
        EXPECT_EQ(dir.read("shared/modem.txt"), modemConfigLine(config));
        EXPECT_EQ(dir.read("shared/lang.txt"), "\"ENGLISH\"\r\n");
        EXPECT_EQ(readLanguageWord(dir.path()).word, "ENGLISH");
    }
}

// Replacing with the owner's write permission added: a read-only file of
// another user, replaced by this one, can be written by this user after.
TEST(ReplaceFileAtomically, WritableByOwnerAddsTheOwnersReadAndWrite) {
    test::TempDir dir;
    dir.write("logfile.dat", "entries\r\n");
    ::chmod((dir / "logfile.dat").c_str(), 0444);
    replaceFileAtomically(dir / "logfile.dat", "header\r\n", ReplacedMode::WritableByOwner);
    struct stat st {};
    ASSERT_EQ(::stat((dir / "logfile.dat").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0644u);
    EXPECT_EQ(dir.read("logfile.dat"), "header\r\n");
}

}  // namespace
}  // namespace tv::data
