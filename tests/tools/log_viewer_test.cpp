// The log viewer: the header written at the first opening, the log shown as
// it stood, Clear, one window brought forward, and a log file that cannot be
// written or read.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "data/file_io.h"
#include "data/page_log.h"
#include "platform/failure.h"
#include "support/other_user.h"
#include "tools/tools_fixture.h"

namespace tv::test {
namespace {

const std::string kHeader = "Tessivar 1.1 - Log File\r\n***********************************\r\n";

class LogViewerTest : public ToolsFixture {
protected:
    void SetUp() override {
        ToolsFixture::SetUp();
        seedDatabase();
        startWithTools();
    }

    // Ctrl+L on the main window.
    tools::LogWindow& openLog() {
        window->keyPress("Ctrl+L");
        tools::LogWindow* w = viewer.window();
        if (w == nullptr) throw std::runtime_error("the log viewer did not open");
        return *w;
    }

    static std::string entry(int minute, const std::string& message) {
        return data::logEntry({1997, 4, 19, 10, minute, 15}, "1234", message) + "\r\n";
    }

    std::vector<std::string> logFiles() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir.path()))
            if (data::equalsIgnoringCase(e.path().filename().string(), "logfile.dat"))
                names.push_back(e.path().filename().string());
        return names;
    }
};

TEST_F(LogViewerTest, FirstOpeningWritesTheHeaderAndShowsNothingTheNextShowsTheHeader) {
    tools::LogWindow& w = openLog();
    EXPECT_EQ(dir.read("logfile.dat"), kHeader);
    EXPECT_EQ(w.Text1.text(), "");
    EXPECT_FALSE(w.isModal());
    EXPECT_EQ(w.caption(), "Tessivar v1.1 - Log file");
    EXPECT_EQ(w.SSCommand1.caption(), "&Ok");
    EXPECT_EQ(w.SSCommand2.caption(), "&Clear");
    EXPECT_EQ(w.borderStyle(), forms::BorderStyle::FixedDialog);
    EXPECT_FALSE(w.minButton());
    EXPECT_FALSE(w.maxButton());
    EXPECT_FALSE(w.showInTaskbar());
    const forms::Rect place = w.place();
    EXPECT_EQ(place.left, (12000 - place.width) / 2);
    EXPECT_EQ(w.clientSize(), (forms::Size{6690, 5940}));
    EXPECT_TRUE(rt.boxes().empty());

    w.SSCommand1.click();  // Ok closes
    EXPECT_EQ(viewer.window(), nullptr);
    EXPECT_EQ(openLog().Text1.text(), kHeader);
    EXPECT_EQ(dir.read("logfile.dat"), kHeader);  // no second header
}

TEST_F(LogViewerTest, ALogWrittenBeforeTheViewerIsShownUnchangedWithItsLineBreaks) {
    const std::string log = entry(1, "plain") + entry(2, "line one\r\nline two") + entry(3, "ñandú ü");
    dir.write("logfile.dat", log);
    EXPECT_EQ(openLog().Text1.text(), log);
    EXPECT_EQ(dir.read("logfile.dat"), log);  // no header added
}

TEST_F(LogViewerTest, ClearLeavesExactlyTheHeaderInTheFileAndTheBoxWithoutAQuestion) {
    dir.write("logfile.dat", entry(1, "old"));
    tools::LogWindow& w = openLog();
    w.SSCommand2.click();
    EXPECT_EQ(dir.read("logfile.dat"), kHeader);
    EXPECT_EQ(w.Text1.text(), kHeader);
    EXPECT_TRUE(w.isLoaded());
    EXPECT_TRUE(rt.boxes().empty());
    // Clear again with the file gone meanwhile: it goes on to the header.
    std::filesystem::remove(dir / "logfile.dat");
    w.SSCommand2.click();
    EXPECT_EQ(dir.read("logfile.dat"), kHeader);
    EXPECT_EQ(w.Text1.text(), kHeader);
}

TEST_F(LogViewerTest, AnyLetterCaseOfTheNameCountsAndClearRemovesEverySpelling) {
    dir.write("LOGFILE.DAT", entry(1, "upper"));
    tools::LogWindow& w = openLog();
    EXPECT_EQ(w.Text1.text(), entry(1, "upper"));
    EXPECT_EQ(logFiles(), std::vector<std::string>{"LOGFILE.DAT"});  // no header file beside it

    dir.write("LogFile.Dat", entry(2, "mixed"));
    w.SSCommand2.click();
    ASSERT_EQ(logFiles().size(), 1u);
    EXPECT_EQ(dir.read(logFiles()[0]), kHeader);
    EXPECT_EQ(w.Text1.text(), kHeader);
}

TEST_F(LogViewerTest, OpeningAgainBringsTheSameWindowForwardWithoutRereadingTheLog) {
    dir.write("logfile.dat", entry(1, "first"));
    tools::LogWindow& w = openLog();
    // A page goes out while the viewer is open.
    data::appendLogEntry({1997, 4, 19, 10, 2, 15}, "1234", "second");
    rt.setActiveForm(window.get());
    tools::LogWindow& again = openLog();
    EXPECT_EQ(&again, &w);
    EXPECT_EQ(rt.activeForm(), &w);
    EXPECT_EQ(w.Text1.text(), entry(1, "first"));
    // Closed by its close box and opened again: the entry is there.
    EXPECT_TRUE(w.requestClose());
    EXPECT_EQ(openLog().Text1.text(), entry(1, "first") + entry(2, "second"));
}

// The box takes typing like any text box; the log file never sees it.
TEST_F(LogViewerTest, TypedTextIsNeverSavedClearAndReopeningShowTheFile) {
    const std::string log = entry(1, "kept");
    dir.write("logfile.dat", log);
    tools::LogWindow& w = openLog();
    EXPECT_FALSE(w.Text1.locked());
    w.Text1.setSelStart(forms::charCount(log));
    w.Text1.typeText("typed by the operator");
    EXPECT_EQ(w.Text1.text(), log + "typed by the operator");
    w.Text1.userEdit("all of it replaced");
    EXPECT_EQ(w.Text1.text(), "all of it replaced");
    EXPECT_EQ(dir.read("logfile.dat"), log);

    w.SSCommand1.click();  // Ok: closed, nothing written
    EXPECT_EQ(dir.read("logfile.dat"), log);
    tools::LogWindow& again = openLog();
    EXPECT_EQ(again.Text1.text(), log);

    again.Text1.typeText("more");
    again.SSCommand2.click();  // Clear
    EXPECT_EQ(dir.read("logfile.dat"), kHeader);
    EXPECT_EQ(again.Text1.text(), kHeader);
    again.Text1.typeText("after Clear");
    EXPECT_TRUE(again.requestClose());
    EXPECT_EQ(dir.read("logfile.dat"), kHeader);
    EXPECT_EQ(openLog().Text1.text(), kHeader);
}

TEST_F(LogViewerTest, SpanishChangesTheCaptionAndClearButOk) {
    window->ApplySpanish();
    tools::LogWindow& w = openLog();
    EXPECT_EQ(w.caption(), "Tessivar v1.1 - Bitácora");
    EXPECT_EQ(w.SSCommand2.caption(), "&Borrar");
    EXPECT_EQ(w.SSCommand1.caption(), "&Ok");
}

TEST_F(LogViewerTest, ALogThatCannotBeWrittenOrReadIsAnErrorAndTheProgramGoesOn) {
    // A folder where the log would be: the header cannot be written.
    std::filesystem::create_directory(dir / "logfile.dat");
    tools::LogWindow& w = openLog();
    EXPECT_EQ(w.Text1.text(), "");
    ASSERT_EQ(rt.boxes().size(), 1u);
    EXPECT_EQ(rt.boxes()[0].request.title, "Error");
    EXPECT_EQ(rt.boxes()[0].request.icon, forms::BoxIcon::Critical);
    EXPECT_NE(rt.boxes()[0].request.text.find("logfile.dat"), std::string::npos);
    w.SSCommand2.click();  // Clear fails the same way, and empties the box
    EXPECT_EQ(rt.boxes().size(), 2u);
    w.SSCommand1.click();
    std::filesystem::remove(dir / "logfile.dat");

    // A log that is there by name but cannot be opened.
    std::filesystem::create_symlink(dir / "nowhere", dir / "logfile.dat");
    rt.clearRecords();
    tools::LogWindow& again = openLog();
    EXPECT_EQ(again.Text1.text(), "");
    ASSERT_EQ(rt.boxes().size(), 1u);
    EXPECT_EQ(rt.boxes()[0].request.title, "Error");
    EXPECT_TRUE(window->isLoaded());
}

// A FIFO or a folder under the log's name, in any spelling, is no log: the
// viewer says so in the "Error" box at once (nothing waits on the FIFO),
// Clear changes nothing, and a page's log entry fails with its reason rather
// than going to a second log beside it. alarm() ends the run if anything
// blocks.
TEST_F(LogViewerTest, AFifoOrAFolderUnderTheLogsNameIsAnErrorAndStaysAsItWas) {
    struct Case {
        const char* name;
        bool fifo;
    };
    for (const Case c : {Case{"logfile.dat", true}, Case{"LOGFILE.DAT", true}, Case{"logfile.dat", false},
                         Case{"LogFile.Dat", false}}) {
        SCOPED_TRACE(c.name + std::string(c.fifo ? " (FIFO)" : " (folder)"));
        const auto entry = dir / c.name;
        if (c.fifo) ASSERT_EQ(::mkfifo(entry.c_str(), 0600), 0);
        else std::filesystem::create_directory(entry);
        rt.clearRecords();
        ::alarm(20);

        tools::LogWindow& w = openLog();
        EXPECT_EQ(w.Text1.text(), "");
        ASSERT_EQ(rt.boxes().size(), 1u);
        EXPECT_EQ(rt.boxes()[0].request.title, "Error");
        EXPECT_EQ(rt.boxes()[0].request.icon, forms::BoxIcon::Critical);
        EXPECT_NE(rt.boxes()[0].request.text.find(c.name), std::string::npos) << rt.boxes()[0].request.text;
        EXPECT_NE(rt.boxes()[0].request.text.find("not a regular file"), std::string::npos)
            << rt.boxes()[0].request.text;

        w.SSCommand2.click();
        ASSERT_EQ(rt.boxes().size(), 2u);
        EXPECT_EQ(rt.boxes()[1].request.title, "Error");
        EXPECT_EQ(w.Text1.text(), "");
        EXPECT_EQ(logFiles(), std::vector<std::string>{c.name});  // nothing removed, no log beside it
        EXPECT_EQ(std::filesystem::is_fifo(entry), c.fifo);
        EXPECT_EQ(std::filesystem::is_directory(entry), !c.fifo);

        EXPECT_THROW(data::appendLogEntry({1997, 4, 19, 10, 1, 15}, "1234", "page"), Failure);
        EXPECT_EQ(logFiles(), std::vector<std::string>{c.name});
        ::alarm(0);

        w.SSCommand1.click();
        std::filesystem::remove(entry);
    }
}

// A log larger than the viewer shows: its newest entries, from the first
// entry that begins in the part that fits (the cut falls inside an entry of
// several lines), and a box that says older entries are not shown. A log
// that just fits is shown whole, without a box.
TEST_F(LogViewerTest, ALogTooLargeToShowWholeShowsItsNewestEntriesAndSaysOlderOnesAreNot) {
    const std::size_t limit = tools::LogWindow::kShowLimit;
    // Compared whole, shown by their first lines only: they are megabytes.
    auto same = [](const std::string& shown, const std::string& expected) {
        if (shown == expected) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << shown.size() << " bytes shown, beginning \"" << shown.substr(0, 120)
                                             << "\"; " << expected.size() << " expected, beginning \""
                                             << expected.substr(0, 120) << "\"";
    };
    const std::string older = entry(1, "older page") + entry(2, "older page");
    const std::string spanning = entry(7, "first line\r\nsecond line\r\nthird line");
    // The newest entries fill the part that fits but for the end of the
    // spanning entry, from inside its second line.
    const std::size_t newestSize = limit - (spanning.size() - (spanning.find("second") + 3));
    std::string newest;
    for (int i = 0; newest.size() + 200 < newestSize; ++i) newest += entry(i % 60, "newer page " + std::to_string(i));
    newest += entry(59, std::string(newestSize - newest.size() - entry(59, "").size(), 'z'));
    ASSERT_EQ(newest.size(), newestSize);
    const std::string log = older + spanning + newest;

    dir.write("logfile.dat", log);
    tools::LogWindow& w = openLog();
    EXPECT_TRUE(same(w.Text1.text(), newest));
    ASSERT_EQ(rt.boxes().size(), 1u);
    EXPECT_NE(rt.boxes()[0].request.text.find("logfile.dat"), std::string::npos);
    EXPECT_NE(rt.boxes()[0].request.text.find("Older entries are not shown."), std::string::npos)
        << rt.boxes()[0].request.text;
    EXPECT_TRUE(same(dir.read("logfile.dat"), log));
    w.SSCommand1.click();

    // Lines that begin no entry: shown from the first line that begins in
    // the part that fits.
    dir.write("logfile.dat", std::string(limit, 'y') + "\r\nlast line\r\n");
    rt.clearRecords();
    EXPECT_TRUE(same(openLog().Text1.text(), "last line\r\n"));
    EXPECT_EQ(rt.boxes().size(), 1u);
    viewer.window()->SSCommand1.click();

    // Just fits: whole, though it begins inside an entry.
    const std::string fits = log.substr(log.size() - limit);
    dir.write("logfile.dat", fits);
    rt.clearRecords();
    EXPECT_TRUE(same(openLog().Text1.text(), fits));
    EXPECT_TRUE(rt.boxes().empty());
}

// The viewer's boxes speak the interface language. The one about a log too
// large to show whole informs: nothing failed, so it has the information icon
// and the window's caption for its title; a failure is an "Error" box.
TEST_F(LogViewerTest, ItsBoxesSpeakTheInterfaceLanguage) {
    const struct {
        const char* language;
        std::string tooLarge;
        std::string caption;
        std::string cannotRead;
    } cases[] = {
        {"ENGLISH",
         "logfile.dat is too large to show whole: only its newest entries, its last 8 MB, are shown. Older entries "
         "are not shown.",
         "Tessivar v1.1 - Log file", "Cannot read logfile.dat: it is not a regular file"},
        {"SPANISH",
         "logfile.dat es demasiado grande para mostrarlo entero: solo se muestran sus entradas más recientes, sus "
         "últimos 8 MB. Las entradas anteriores no se muestran.",
         "Tessivar v1.1 - Bitácora", "No se puede leer logfile.dat: no es un archivo común"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        shared.gstrLanguage = c.language;
        dir.write("logfile.dat", std::string(tools::LogWindow::kShowLimit, 'y') + "\r\nlast line\r\n");
        rt.clearRecords();
        openLog();
        ASSERT_EQ(rt.boxes().size(), 1u);
        EXPECT_EQ(rt.boxes()[0].request.text, c.tooLarge);
        EXPECT_EQ(rt.boxes()[0].request.title, c.caption);
        EXPECT_EQ(rt.boxes()[0].request.icon, forms::BoxIcon::Information);
        viewer.window()->SSCommand1.click();

        std::filesystem::remove(dir / "logfile.dat");
        std::filesystem::create_directory(dir / "logfile.dat");
        rt.clearRecords();
        openLog();
        ASSERT_EQ(rt.boxes().size(), 1u);
        EXPECT_EQ(rt.boxes()[0].request.text, c.cannotRead);
        EXPECT_EQ(rt.boxes()[0].request.title, "Error");
        EXPECT_EQ(rt.boxes()[0].request.icon, forms::BoxIcon::Critical);
        viewer.window()->SSCommand1.click();
        std::filesystem::remove(dir / "logfile.dat");
    }
}

// Clear makes the log its header in one step: with a folder holding the
// exact name beside the log in another spelling, the log is not deleted
// first and then left without its header.
TEST_F(LogViewerTest, ClearReplacesTheLogEvenWhereItsExactNameIsTaken) {
    dir.write("LOGFILE.DAT", entry(1, "kept until Clear"));
    std::filesystem::create_directory(dir / "logfile.dat");
    tools::LogWindow& w = openLog();
    EXPECT_EQ(w.Text1.text(), entry(1, "kept until Clear"));
    w.SSCommand2.click();
    EXPECT_TRUE(rt.boxes().empty());
    EXPECT_EQ(dir.read("LOGFILE.DAT"), kHeader);
    EXPECT_EQ(w.Text1.text(), kHeader);
    EXPECT_TRUE(std::filesystem::is_directory(dir / "logfile.dat"));
}

}  // namespace
}  // namespace tv::test

namespace tv::test {
namespace {

// Clear by an operator who may not write the log (a read-only log of
// another user in the operator's folder) leaves a log the next page can be
// appended to.
TEST_F(LogViewerTest, ClearLeavesALogTheNextPageCanBeAppendedTo) {
    dir.write("logfile.dat", entry(1, "root's"));
    ::chmod((dir / "logfile.dat").c_str(), 0444);
    if (!openToOtherUser(dir.path())) GTEST_SKIP() << "another user cannot reach the temporary folder";
    const auto status = runAsOtherUser([&] {
        tools::LogWindow& w = openLog();
        w.SSCommand2.click();  // Clear
        if (!rt.boxes().empty()) return 1;
        try {
            data::appendLogEntry({1997, 4, 19, 10, 2, 15}, "1234", "after Clear", dir.path());
        } catch (const std::exception&) {
            return 2;
        }
        return 0;
    });
    if (!status) GTEST_SKIP() << "needs root to act as another user";
    EXPECT_EQ(*status, 0);
    EXPECT_EQ(dir.read("logfile.dat"), kHeader + entry(2, "after Clear"));
}

}  // namespace
}  // namespace tv::test
