// The help system as the program links it, offscreen: the help window's
// library, and Qt Help with it, come with the first help shown; a library
// that cannot be loaded is said as a help file that cannot be shown; the
// start sweeps away the help folders of dead runs. This program does not
// link Qt Help.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <dlfcn.h>
#include <link.h>

#include <cstring>
#include <filesystem>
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
    EXPECT_FALSE(loaded("tessivar-help"));

    // Help asked for while the library is not there: a help file that
    // cannot be shown. Put in place afterwards, it is found at the next.
    EXPECT_EQ(loader.request(contents()), help::HelpResult::Unreadable);
    EXPECT_FALSE(loaded("libQt6Help"));
    EXPECT_TRUE(temp.helpFolders().empty());
    fs::copy_file(TESSIVAR_HELP_WINDOW_LIBRARY_PATH, library);
    EXPECT_EQ(loader.request(contents()), help::HelpResult::Done);
    EXPECT_TRUE(loaded("libQt6Help"));
    EXPECT_TRUE(loaded("tessivar-help"));
    QWidget* window = helpWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->parentWidget(), runtime.windowFor(main));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(window->size(), QSize(screen.width() / 2, screen.height() / 2));
    EXPECT_EQ(window->frameGeometry().topLeft(), screen.topLeft());
    EXPECT_EQ(temp.helpFolders().size(), 1u);

    // Now the help window closes at a quit.
    EXPECT_EQ(loader.request(quit), help::HelpResult::Done);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(HelpWindowLoaderQt, ALibraryThatIsNoHelpWindowsIsAHelpFileThatCannotBeShown) {
    TempDir dir;
    dir.write("not-a-library.so", "text, not a library");
    fs::create_directory(dir / "folder.so");
    // A library that is no help window's: Qt Core, already loaded here.
    Dl_info qtCore{};
    ASSERT_NE(dladdr(reinterpret_cast<void*>(&qVersion), &qtCore), 0);
    for (const fs::path& library : {dir / "not-a-library.so", dir / "folder.so", fs::path(qtCore.dli_fname)}) {
        help::HelpWindowLoader loader(runtime, library);
        EXPECT_EQ(loader.request(contents()), help::HelpResult::Unreadable) << library;
        EXPECT_EQ(helpWindow(), nullptr) << library;
    }
    EXPECT_TRUE(temp.helpFolders().empty());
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
