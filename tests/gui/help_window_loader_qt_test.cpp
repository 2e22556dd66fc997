// The help system as the program links it, offscreen: the help window's
// library, and Qt Help with it, come with the first help shown; a library
// that cannot be used answers its path and why, and one that is damaged does
// not take the program down; the start sweeps away the help folders of dead
// runs. This program does not link Qt Help.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <dlfcn.h>
#include <link.h>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "gui/own_temporary_folder.h"
#include "platform/forms/form.h"
#include "platform/help/help_window_loader.h"
#include "platform/qt/qt_runtime.h"
#include "support/qt_app.h"
#include "support/temp_dir.h"

namespace tv::test {
namespace {

namespace fs = std::filesystem;

const auto* const environment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

// Whether a library whose file name holds `name` is loaded in this process.
bool loaded(const char* name) {
    bool found = false;
    struct Search {
        const char* name;
        bool* found;
    } search{name, &found};
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            auto* s = static_cast<Search*>(data);
            if (info->dlpi_name != nullptr && std::strstr(info->dlpi_name, s->name) != nullptr) *s->found = true;
            return 0;
        },
        &search);
    return found;
}

// Whether the library at `path` is loaded in this process: the dynamic
// loader knows it by its file, whatever name it was loaded by.
bool libraryLoaded(const fs::path& path) {
    void* handle = ::dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD);
    if (handle == nullptr) return false;
    ::dlclose(handle);
    return true;
}

// Whether this process has mapped a file whose name in its memory map
// holds `name` (a sealed copy shows as "/memfd:<name> (deleted)").
bool mappedFrom(const std::string& name) {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find(name) != std::string::npos) return true;
    return false;
}

QWidget* helpWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "helpWindow") return w;
    return nullptr;
}

class HelpWindowLoaderQt : public ::testing::Test {
protected:
    void SetUp() override {
        main.load();
        main.show();
    }
    void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    help::HelpRequest contents() {
        help::HelpRequest request;
        request.owner = &main;
        request.file = TESSIVAR_HELP_FILE;
        request.command = help::HelpCommand::Contents;
        return request;
    }

    OwnTemporaryFolder temp;
    qt::QtRuntime runtime;
    forms::Form main{runtime, "frmQuenlo"};
};

// The only test here that loads the help window's library.
TEST_F(HelpWindowLoaderQt, QtHelpComesWithTheFirstHelpShownAndTheWindowTakesThePlaceGivenBefore) {
    TempDir dir;
    const fs::path library = dir / "tessivar-help.so";
    help::HelpWindowLoader loader(runtime, library);
    // A place (the top left quarter of the screen) and a quit need no help
    // window yet.
    help::HelpRequest place = contents();
    place.command = help::HelpCommand::SetWinPos;
    place.window.x = 0;
    place.window.y = 0;
    place.window.dx = 512;
    place.window.dy = 512;
    EXPECT_EQ(loader.request(place), help::HelpResult::Done);
    help::HelpRequest quit = contents();
    quit.command = help::HelpCommand::Quit;
    EXPECT_EQ(loader.request(quit), help::HelpResult::Done);
    EXPECT_FALSE(loaded("libQt6Help"));
    EXPECT_FALSE(libraryLoaded(TESSIVAR_HELP_WINDOW_LIBRARY_PATH));

    // Help asked for while the library is not there: the library and why.
    // Put in place afterwards, it is found at the next.
    const help::HelpResult missing = loader.request(contents());
    EXPECT_EQ(missing.status, help::HelpResult::NoHelpWindow);
    EXPECT_EQ(missing.fault, help::LibraryFault::Missing);
    EXPECT_EQ(missing.library, library.string());
    EXPECT_FALSE(loaded("libQt6Help"));
    EXPECT_TRUE(temp.helpFolders().empty());
    // Meanwhile a library that is none of the help window's was loaded, and
    // stays, by the name of a descriptor that the next load's may reuse: it
    // is not taken for the help window's.
    Dl_info qtCore{};
    ASSERT_NE(dladdr(reinterpret_cast<void*>(&qVersion), &qtCore), 0);
    EXPECT_EQ(help::HelpWindowLoader(runtime, qtCore.dli_fname).request(contents()).fault,
              help::LibraryFault::NoEntry);
    fs::copy_file(TESSIVAR_HELP_WINDOW_LIBRARY_PATH, library);
    EXPECT_EQ(loader.request(contents()), help::HelpResult::Done);
    EXPECT_TRUE(loaded("libQt6Help"));
    // What runs is the sealed copy of the bytes checked, not the file.
    EXPECT_TRUE(mappedFrom("memfd:tessivar-help"));
    EXPECT_FALSE(libraryLoaded(library));
    // So a copy over the file in place, cutting it short, reaches nothing
    // that runs: the help window goes on answering.
    { std::ofstream cut(library, std::ios::binary | std::ios::trunc); cut << std::string(4096, '\0'); }
    QWidget* window = helpWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->parentWidget(), runtime.windowFor(main));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(window->size(), QSize(screen.width() / 2, screen.height() / 2));
    EXPECT_EQ(window->frameGeometry().topLeft(), screen.topLeft());
    EXPECT_EQ(temp.helpFolders().size(), 1u);

    EXPECT_EQ(loader.request(contents()), help::HelpResult::Done);

    // Now the help window closes at a quit.
    EXPECT_EQ(loader.request(quit), help::HelpResult::Done);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(HelpWindowLoaderQt, ALibraryThatCannotBeUsedIsAnsweredWithItsPathAndWhy) {
    TempDir dir;
    dir.write("not-a-library.so", "text, not a library");
    fs::create_directory(dir / "folder.so");
    // A library that is no help window's: Qt Core, already loaded here.
    Dl_info qtCore{};
    ASSERT_NE(dladdr(reinterpret_cast<void*>(&qVersion), &qtCore), 0);
    struct Case {
        fs::path library;
        help::LibraryFault fault;
    };
    for (const Case& c : {Case{dir / "not-a-library.so", help::LibraryFault::NotALibrary},
                          Case{dir / "folder.so", help::LibraryFault::NotAFile},
                          Case{qtCore.dli_fname, help::LibraryFault::NoEntry},
                          Case{TESSIVAR_FAKE_HELP_OTHER_VERSION, help::LibraryFault::OtherVersion},
                          Case{TESSIVAR_FAKE_HELP_NOT_MADE, help::LibraryFault::NotMade},
                          Case{TESSIVAR_FAKE_HELP_UNRESOLVED, help::LibraryFault::NotLoaded}}) {
        help::HelpWindowLoader loader(runtime, c.library);
        const help::HelpResult result = loader.request(contents());
        EXPECT_EQ(result.status, help::HelpResult::NoHelpWindow) << c.library;
        EXPECT_EQ(result.fault, c.fault) << c.library;
        EXPECT_EQ(result.library, c.library.string());
        EXPECT_EQ(helpWindow(), nullptr) << c.library;
        // The next request tries again, and answers the same.
        EXPECT_EQ(loader.request(contents()).fault, c.fault) << c.library;
    }
    // The dynamic loader's own words, about the library rather than the
    // descriptor it was loaded through.
    help::HelpWindowLoader unresolved(runtime, TESSIVAR_FAKE_HELP_UNRESOLVED);
    const std::string words = unresolved.request(contents()).detail;
    EXPECT_NE(words.find("undefined symbol: tessivar_no_such_function"), std::string::npos) << words;
    EXPECT_EQ(words.find("/proc/self/fd"), std::string::npos) << words;
    EXPECT_TRUE(temp.helpFolders().empty());
}

// What another run (help_library_run) answered when asked for help with
// `library`: its line, and how it ended. Waited for at most ten seconds: a
// run that does not answer is killed, and its line is empty.
struct OtherRun {
    std::string line;
    bool exitedCleanly = false;
    int signal = 0;
};

// withoutProc: the run sees no /proc (a mount namespace of its own, with an
// empty file system over it), as on a system that does not mount it.
OtherRun askInAnotherRun(const fs::path& library, bool withoutProc = false) {
    OtherRun run;
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    std::string program = TESSIVAR_HELP_LIBRARY_RUN;
    std::string libraryArg = library.string();
    std::string helpFile = TESSIVAR_HELP_FILE;
    std::string unshare = "/usr/bin/unshare", mountNamespace = "--mount", shell = "/bin/sh", command = "-c",
                hideProc = "mount -t tmpfs none /proc && exec \"$0\" \"$1\" \"$2\"";
    char* direct[] = {program.data(), libraryArg.data(), helpFile.data(), nullptr};
    char* hidden[] = {unshare.data(), mountNamespace.data(), shell.data(),      command.data(),
                      hideProc.data(), program.data(),      libraryArg.data(), helpFile.data(), nullptr};
    char** argv = withoutProc ? hidden : direct;
    pid_t child = -1;
    if (::posix_spawn(&child, argv[0], &actions, nullptr, argv, environ) != 0) child = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    char c = 0;
    pollfd answer{pipe[0], POLLIN, 0};
    bool ended = false;
    while (child > 0 && ::poll(&answer, 1, 10000) == 1) {
        const ssize_t got = ::read(pipe[0], &c, 1);
        if (got != 1) {
            ended = true;  // the run closed its output: it has ended
            break;
        }
        if (c == '\n') {
            ended = true;
            break;
        }
        run.line += c;
    }
    ::close(pipe[0]);
    if (child <= 0) return run;
    if (!ended) ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    run.exitedCleanly = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
    return run;
}

TEST_F(HelpWindowLoaderQt, ADamagedLibraryOrAFifoNeitherTakesTheProgramDownNorHoldsItUp) {
    TempDir dir;
    std::ifstream in(TESSIVAR_HELP_WINDOW_LIBRARY_PATH, std::ios::binary);
    const std::string library{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_GT(library.size(), 8192u);
    // Cut to 4096 bytes: its segments, mapped by the dynamic loader, lie
    // past the file's end, and touching them raises SIGBUS.
    dir.write("cut.so", library.substr(0, 4096));
    // A FIFO with no writer: opened for reading as a file is, it waits for
    // one for ever.
    ASSERT_EQ(::mkfifo((dir / "fifo.so").c_str(), 0600), 0);
    struct Case {
        const char* name;
        help::LibraryFault fault;
    };
    for (const Case& c : {Case{"cut.so", help::LibraryFault::CutShort}, Case{"fifo.so", help::LibraryFault::NotAFile}}) {
        const OtherRun run = askInAnotherRun(dir / c.name);
        EXPECT_EQ(run.signal, 0) << c.name << ": the run was killed by signal " << run.signal;
        EXPECT_TRUE(run.exitedCleanly) << c.name;
        EXPECT_EQ(run.line, std::to_string(static_cast<int>(help::HelpResult::NoHelpWindow)) + " " +
                                std::to_string(static_cast<int>(c.fault)) + " ")
            << c.name;
    }
}

// Without /proc the checked copy cannot be named to the loader: the box
// says so, rather than blaming the library that is there.
TEST_F(HelpWindowLoaderQt, WithoutProcTheBoxSaysSo) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer itself needs /proc to start a run";
#endif
    if (::access("/usr/bin/unshare", X_OK) != 0 ||
        std::system("/usr/bin/unshare --mount /bin/sh -c 'mount -t tmpfs none /proc' 2>/dev/null") != 0)
        GTEST_SKIP() << "this run may not hide /proc from another";
    const OtherRun run = askInAnotherRun(TESSIVAR_HELP_WINDOW_LIBRARY_PATH, true);
    EXPECT_TRUE(run.exitedCleanly);
    EXPECT_EQ(run.line, std::to_string(static_cast<int>(help::HelpResult::NoHelpWindow)) + " " +
                            std::to_string(static_cast<int>(help::LibraryFault::NoProcFiles)) + " ");
}

TEST_F(HelpWindowLoaderQt, TheStartSweepsAwayTheHelpFoldersOfDeadRuns) {
    // A folder by the help folders' name that no run holds: a dead run's.
    fs::create_directories(temp.dir / "Tessivar-abc123" / ".help-1");
    temp.dir.write("Tessivar-abc123/help-1.qhc", "collection");
    { help::HelpWindowLoader loader(runtime, TESSIVAR_HELP_WINDOW_LIBRARY_PATH); }
    EXPECT_TRUE(temp.helpFolders().empty());
}

}  // namespace
}  // namespace tv::test
