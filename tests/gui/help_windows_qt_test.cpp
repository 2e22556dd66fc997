// The About, credits and help windows in the Qt backend, offscreen: each
// comes up as a real window with its texts, the credits scroll on a real
// timer, and F1 opens the help window on the page of the focused control.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTreeView>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "data/program_folder.h"
#include "gui/own_temporary_folder.h"
#include "platform/help/help_folder.h"
#include "platform/help/qt_help_system.h"
#include "platform/qt/qt_runtime.h"
#include "resources/pictures/pictures.h"
#include "resources/texts.h"
#include "support/qt_app.h"
#include "support/temp_dir.h"
#include "tools/about_window.h"
#include "tools/help_access.h"

namespace tv::test {
namespace {

const auto* const environment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

// The help window's owners are the runtime's windows, as the program finds them.
help::QtHelpSystem::WindowFinder windowsOf(qt::QtRuntime& runtime) {
    return [&runtime](const forms::Form& form) { return runtime.windowFor(form); };
}

bool hasLabel(QWidget* window, const QString& text) {
    for (auto* label : window->findChildren<QLabel*>())
        if (label->text() == text) return true;
    return false;
}

class ToolsQt : public ::testing::Test {
protected:
    void SetUp() override {
        runtime.setPictureProvider(res::paintPicture);
        // Another window stays loaded, as the main window does in the program.
        main.load();
        main.show();
    }
    void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    qt::QtRuntime runtime;
    data::SharedState shared;
    forms::Form main{runtime, "frmQuenlo"};
};

TEST_F(ToolsQt, AboutIsARealWindowWithoutACloseBox) {
    std::unique_ptr<tools::AboutWindow> about;
    shared.gstrLanguage = "SPANISH";
    tools::openAbout(runtime, shared, about);
    QWidget* window = runtime.windowFor(*about);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(processUntil([&] { return window->isVisible(); }));
    EXPECT_EQ(window->windowTitle().toStdString(), "Acerca");
    EXPECT_FALSE(window->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(hasLabel(window, "Tessivar"));
    about->SSCommand1.click();
    EXPECT_FALSE(window->isVisible());
}

TEST_F(ToolsQt, CreditsScrollOnTheRealTimerAndAClickRestartsThem) {
    bool inspected = false;
    checkModal(200, [&] {
        tools::CreditsWindow* w = nullptr;
        for (forms::Form* f : runtime.forms())
            if (auto* c = dynamic_cast<tools::CreditsWindow*>(f)) w = c;
        ASSERT_NE(w, nullptr);
        QWidget* window = runtime.windowFor(*w);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->windowTitle().toStdString(), "Credits");
        // The panel rises from its laid-out place once the timer has fired,
        // which on a busy machine may be well after the window came up.
        EXPECT_TRUE(processUntil([&] { return w->panelTop() < 103; })) << w->panelTop();
        // The scrolling area is white over the window's blue.
        QWidget* area = runtime.widgetFor(w->Picture1);
        ASSERT_NE(area, nullptr);
        EXPECT_TRUE(area->autoFillBackground());
        EXPECT_EQ(area->palette().color(QPalette::Window), QColor(255, 255, 255));
        QWidget* panel = runtime.widgetFor(w->p1);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->y(), static_cast<int>(w->panelTop()));
        w->Picture1.click();
        EXPECT_DOUBLE_EQ(w->panelTop(), 93);
        EXPECT_TRUE(window->isVisible());
        inspected = true;
        w->requestClose();
    });
    tools::openCredits(runtime);
    EXPECT_TRUE(inspected);
}

namespace fs = std::filesystem;

class HelpWindowQt : public ToolsQt {
protected:
    void SetUp() override {
        ToolsQt::SetUp();
        data::setProgramFolder(dir.path());
        std::filesystem::copy_file(TESSIVAR_HELP_FILE, dir / "QUENLO.HLP");
        message = &main.add<forms::TextBox>("txtMessage", {0, 0, 1000, 300});
        message->setHelpContext(10);
        access.HelpSetup(main);
    }
    void TearDown() override {
        data::setProgramFolder({});
        ToolsQt::TearDown();
    }

    QTextBrowser* browser() const {
        return system.window() ? system.window()->findChild<QTextBrowser*>("helpBrowser") : nullptr;
    }
    std::string page() const { return browser() ? browser()->source().path().toStdString() : ""; }

    OwnTemporaryFolder temp;
    TempDir dir;
    forms::TextBox* message = nullptr;
    help::QtHelpSystem system{windowsOf(runtime)};
    tools::HelpAccess access{shared, system};
};

TEST_F(HelpWindowQt, F1OpensTheHelpWindowOnTheFocusedControlsPage) {
    main.setActiveControl(message);
    EXPECT_TRUE(main.keyPress("F1"));
    ASSERT_NE(system.window(), nullptr);
    EXPECT_TRUE(system.window()->isVisible());
    EXPECT_EQ(page(), "/doc/en/sending.html");
    EXPECT_EQ(system.window()->windowTitle().toStdString(), "Tessivar Help - Sending a page");
    EXPECT_NE(browser()->toPlainText().indexOf("350 characters"), -1);

    // Nothing focused: the contents, whose tree shows the English book.
    main.setActiveControl(nullptr);
    main.keyPress("F1");
    EXPECT_EQ(page(), "/doc/en/contents.html");
    auto* tree = system.window()->findChild<QTreeView*>("helpContents");
    ASSERT_NE(tree, nullptr);
    ASSERT_TRUE(processUntil([&] { return tree->model()->rowCount(tree->rootIndex()) > 0; }));
    EXPECT_EQ(tree->model()->rowCount(tree->rootIndex()), 8);
    EXPECT_EQ(tree->rootIndex().data().toString().toStdString(), "Tessivar Help");

    // A link of the page, resolved as the browser does, is a page of the file.
    browser()->setSource(browser()->source().resolved(QUrl("modem.html")));
    EXPECT_EQ(page(), "/doc/en/modem.html");
    EXPECT_NE(browser()->toPlainText().indexOf("Handshaking"), -1);

    access.HelpQuit();
    EXPECT_FALSE(system.window()->isVisible());
}

TEST_F(HelpWindowQt, EveryContextHasItsPageInBothLanguages) {
    struct Case {
        const char* language;
        int context;
        const char* page;
    };
    for (const Case& c : {Case{"ENGLISH", 10, "/doc/en/sending.html"}, Case{"ENGLISH", 230, "/doc/en/persons.html"},
                          Case{"ENGLISH", 64000, "/doc/en/overview.html"}, Case{"SPANISH", 10, "/doc/es/sending.html"},
                          Case{"SPANISH", 230, "/doc/es/persons.html"}, Case{"SPANISH", 64000, "/doc/es/overview.html"}}) {
        shared.gstrLanguage = c.language;
        access.HelpContext(c.context);
        EXPECT_EQ(page(), c.page) << c.language << " " << c.context;
    }
    EXPECT_NE(system.window()->windowTitle().indexOf("Ayuda de Tessivar"), -1);
    auto* tabs = system.window()->findChild<QTabWidget*>();
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->tabText(1).toStdString(), "Índice");

    // A pop-up topic: a small window of its own with the page.
    access.HelpPopup(230);
    QTextBrowser* popup = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "helpPopup" && w->isVisible()) popup = qobject_cast<QTextBrowser*>(w);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->source().path().toStdString(), "/doc/es/persons.html");
    popup->close();

    // A named help window shows the same page in the help window.
    access.HelpContextWnd2(230);
    EXPECT_EQ(page(), "/doc/es/persons.html");

    // A macro jumps to a context; an unknown context has no topic.
    access.HelpMacro("JumpContext(10)");
    EXPECT_EQ(page(), "/doc/es/sending.html");
    help::HelpRequest request;
    request.owner = &main;
    request.file = access.helpFile();
    request.command = help::HelpCommand::Context;
    request.context = 12345;
    EXPECT_EQ(system.request(request), help::HelpResult::NoTopic);
}

TEST_F(HelpWindowQt, KeywordsOpenTheIndexAndTheSearchFindsWords) {
    access.HelpKeyword("  modem settings ");
    auto* tabs = system.window()->findChild<QTabWidget*>();
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_EQ(page(), "/doc/en/modem.html");

    access.HelpSearch();
    EXPECT_EQ(tabs->currentIndex(), 1);

    // The word search, once the file is indexed.
    auto* words = system.window()->findChild<QLineEdit*>("helpSearchWords");
    auto* results = system.window()->findChild<QListWidget*>("helpSearchResults");
    ASSERT_NE(words, nullptr);
    ASSERT_NE(results, nullptr);
    // Asked at once, while the index is still being built: the search runs
    // once it is, and a second question meanwhile is the one answered.
    words->setText("queue");
    emit words->returnPressed();
    words->setText("handshaking");
    emit words->returnPressed();
    const auto found = [&](const char* page) {
        for (int i = 0; i < results->count(); ++i)
            if (results->item(i)->data(Qt::UserRole).toUrl().path().endsWith(page)) return true;
        return false;
    };
    ASSERT_TRUE(processUntil([&] { return found("/en/modem.html"); }, 30000));
    EXPECT_FALSE(found("/en/queue.html"));
}

TEST_F(HelpWindowQt, F1InAModalWindowOpensHelpThatOutlivesIt) {
    forms::Form dialog(runtime, "frmSetup");
    bool inspected = false;
    checkModal(100, [&] {
        EXPECT_TRUE(dialog.keyPress("F1"));
        QWidget* help = system.window();
        ASSERT_NE(help, nullptr);
        // Above the modal window, so the modal window does not block it.
        EXPECT_EQ(help->parentWidget(), runtime.windowFor(dialog));
        EXPECT_TRUE(help->isVisible());
        inspected = true;
        dialog.hide();
    });
    dialog.showModal();
    ASSERT_TRUE(inspected);
    QApplication::processEvents();
    // The help window stays, now beside the main window.
    ASSERT_NE(system.window(), nullptr);
    EXPECT_EQ(system.window()->parentWidget(), runtime.windowFor(main));
    EXPECT_TRUE(system.window()->isVisible());
    EXPECT_EQ(page(), "/doc/en/contents.html");
}

TEST_F(HelpWindowQt, AMissingOrBrokenHelpFileIsReportedAndNothingIsShown) {
    help::HelpRequest request;
    request.owner = &main;
    request.command = help::HelpCommand::Contents;
    request.file = (dir / "NOSUCH.HLP").string();
    EXPECT_EQ(system.request(request), help::HelpResult::Missing);
    dir.write("BROKEN.HLP", "this is not a help file");
    request.file = (dir / "BROKEN.HLP").string();
    EXPECT_EQ(system.request(request), help::HelpResult::Unreadable);
    std::filesystem::create_directory(dir / "FOLDER.HLP");
    request.file = (dir / "FOLDER.HLP").string();
    EXPECT_EQ(system.request(request), help::HelpResult::Unreadable);
    EXPECT_EQ(system.window(), nullptr);

    // A '>' in a folder's name is part of the path, not a window's name.
    std::filesystem::create_directory(dir / "a>b");
    std::filesystem::copy_file(dir / "QUENLO.HLP", dir / "a>b" / "QUENLO.HLP");
    request.file = (dir / "a>b" / "QUENLO.HLP").string() + ">HlpWnd03";
    EXPECT_EQ(system.request(request), help::HelpResult::Done);

    // The good file still opens afterwards.
    access.HelpContents();
    ASSERT_NE(system.window(), nullptr);
    EXPECT_EQ(page(), "/doc/en/contents.html");
}

// The help collections (Qt Help's database of the help file, help-N.qhc, with
// its word index in .help-N) in a folder.
int collections(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        if (name.starts_with(".")) name.erase(0, 1);
        names.insert(name.substr(0, name.find('.')));
    }
    return static_cast<int>(names.size());
}

TEST_F(HelpWindowQt, TheHelpFolderComesWithTheFirstHelpShownHoldsOneCollectionAndGoesWithTheProgram) {
    // Start-up, a window place, a quit and a help file that cannot be shown
    // build nothing of the help engine: no folder.
    help::HelpRequest contents;
    contents.owner = &main;
    contents.command = help::HelpCommand::Contents;
    contents.file = (dir / "NOSUCH.HLP").string();
    std::optional<help::QtHelpSystem> program(std::in_place, windowsOf(runtime));
    EXPECT_TRUE(temp.helpFolders().empty());
    help::HelpRequest place = contents;
    place.command = help::HelpCommand::SetWinPos;
    EXPECT_EQ(program->request(place), help::HelpResult::Done);
    help::HelpRequest quit = contents;
    quit.command = help::HelpCommand::Quit;
    EXPECT_EQ(program->request(quit), help::HelpResult::Done);
    EXPECT_EQ(program->request(contents), help::HelpResult::Missing);
    EXPECT_TRUE(temp.helpFolders().empty());

    // The first help shown makes the folder, with the collection of the file.
    contents.file = (dir / "QUENLO.HLP").string();
    EXPECT_EQ(program->request(contents), help::HelpResult::Done);
    const std::vector<fs::path> folders = temp.helpFolders();
    ASSERT_EQ(folders.size(), 1u);
    EXPECT_EQ(collections(folders[0]), 1);

    // A help file changed meanwhile is read again into a collection that
    // takes the place of the last one, in the same folder.
    for (int hour = 1; hour <= 2; ++hour) {
        fs::last_write_time(dir / "QUENLO.HLP", fs::last_write_time(dir / "QUENLO.HLP") + std::chrono::hours(1));
        EXPECT_EQ(program->request(contents), help::HelpResult::Done);
        EXPECT_EQ(temp.helpFolders(), folders);
        EXPECT_EQ(collections(folders[0]), 1) << hour;
    }
    ASSERT_NE(program->window(), nullptr);
    const auto* shown = program->window()->findChild<QTextBrowser*>("helpBrowser");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->source().path().toStdString(), "/doc/en/contents.html");

    // The program's end takes the folder with it.
    program.reset();
    EXPECT_TRUE(temp.helpFolders().empty());
}

// Another run of the program (help_folder_run) that makes its help folder,
// with a collection and a word index in it, and then either dies at once as
// kill -9 ends it, or goes on living until it is killed: by the test, or at
// the latest when this object goes. Spawned, not forked: a forked copy of this
// program, whose Qt threads run, may hang on a lock one of them held.
struct RunWithHelpFolder {
    RunWithHelpFolder(const fs::path& temp, bool dies);
    ~RunWithHelpFolder() { kill(); }
    RunWithHelpFolder(const RunWithHelpFolder&) = delete;
    RunWithHelpFolder& operator=(const RunWithHelpFolder&) = delete;
    void kill() {
        if (child <= 0) return;
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        child = -1;
    }
    pid_t child = -1;
    fs::path folder;
};

RunWithHelpFolder::RunWithHelpFolder(const fs::path& temp, bool dies) {
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    std::string program = TESSIVAR_HELP_FOLDER_RUN;
    std::string folderArg = temp.string();
    std::string mode = dies ? "dies" : "lives";
    char* argv[] = {program.data(), folderArg.data(), mode.data(), nullptr};
    if (::posix_spawn(&child, program.c_str(), &actions, nullptr, argv, environ) != 0) child = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    // Its line, waited for at most ten seconds: a run that does not answer
    // fails the test rather than hang it.
    std::string made;
    char c = 0;
    pollfd answer{pipe[0], POLLIN, 0};
    while (child > 0 && ::poll(&answer, 1, 10000) == 1 && ::read(pipe[0], &c, 1) == 1 && c != '\n') made += c;
    ::close(pipe[0]);
    folder = made;
    if (dies) kill();
}

TEST_F(HelpWindowQt, TheNextStartRemovesTheHelpFoldersOfDeadRunsAndNothingElse) {
    // This run shows help: its folder is a live one.
    access.HelpContents();
    ASSERT_EQ(temp.helpFolders().size(), 1u);
    const fs::path own = temp.helpFolders()[0];

    const RunWithHelpFolder deadRun(temp.dir.path(), true);
    RunWithHelpFolder liveRun(temp.dir.path(), false);
    const fs::path dead = deadRun.folder;
    const fs::path live = liveRun.folder;
    ASSERT_FALSE(dead.empty());
    ASSERT_FALSE(live.empty());
    // What is not a help folder of this user's is left alone, and a link is
    // never followed, neither one by the folders' name nor one inside a
    // dead run's folder.
    TempDir outside;
    outside.write("kept", "not ours");
    fs::create_directory_symlink(outside.path(), dead / "link");
    fs::create_directory_symlink(outside.path(), temp.dir / "Tessivar-link01");
    temp.dir.write("Tessivar-file01", "a file by the name");
    fs::create_directory(temp.dir / "Tessivar-abc");
    fs::create_directory(temp.dir / "Tessivar-abcdefg");
    fs::create_directory(temp.dir / "tessivar-test-abc123");
    std::vector<fs::path> kept = {own, live, temp.dir / "Tessivar-link01", temp.dir / "Tessivar-file01",
                                  temp.dir / "Tessivar-abc", temp.dir / "Tessivar-abcdefg",
                                  temp.dir / "tessivar-test-abc123"};
    if (::geteuid() == 0) {
        // Another user's folder (only root can make one here).
        fs::create_directory(temp.dir / "Tessivar-other1");
        ASSERT_EQ(::chown((temp.dir / "Tessivar-other1").c_str(), 65534, 65534), 0);
        kept.push_back(temp.dir / "Tessivar-other1");
    }

    // Another start of the program, while this one runs: its sweep.
    { help::LeftoverSweep next{help::temporaryFolder()}; }
    EXPECT_FALSE(fs::exists(fs::symlink_status(dead))) << dead;
    for (const fs::path& path : kept) EXPECT_TRUE(fs::exists(fs::symlink_status(path))) << path;
    EXPECT_EQ(outside.read("kept"), "not ours");
    EXPECT_EQ(collections(live), 1);
    // This run's help goes on working in its folder.
    access.HelpContents();
    EXPECT_EQ(page(), "/doc/en/contents.html");
    EXPECT_EQ(collections(own), 1);

    // Once the other run is killed, its folder is a leftover too.
    liveRun.kill();
    { help::LeftoverSweep next{help::temporaryFolder()}; }
    EXPECT_FALSE(fs::exists(live));
    EXPECT_TRUE(fs::exists(own));
}

// The list the index shows, and the pages the word search found.
QStringList rows(const QListView* view) {
    QStringList list;
    for (int i = 0; i < view->model()->rowCount(); ++i) list << view->model()->index(i, 0).data().toString();
    return list;
}

TEST_F(HelpWindowQt, EachLanguageHasItsOwnIndexAndWordSearch) {
    struct Case {
        const char* language;
        const char* own;    // a keyword of its own
        const char* other;  // a keyword of the other language
        const char* folder;
    };
    for (const Case& c : {Case{"SPANISH", "enviar un mensaje", "persons", "/doc/es/"},
                          Case{"ENGLISH", "sending a page", "personas", "/doc/en/"},
                          Case{"SPANISH", "personas", "sending a page", "/doc/es/"}}) {
        SCOPED_TRACE(c.language);
        shared.gstrLanguage = c.language;
        access.HelpSearch();
        auto* index = system.window()->findChild<QListView*>("helpIndex");
        ASSERT_NE(index, nullptr);
        EXPECT_TRUE(processUntil([&] {
            const QStringList keys = rows(index);
            return keys.contains(c.own) && !keys.contains(c.other);
        })) << rows(index).join(", ").toStdString();
        // A keyword of the other language opens none of its pages.
        access.HelpKeyword(c.other);
        EXPECT_EQ(page().find(c.folder == std::string("/doc/es/") ? "/doc/en/" : "/doc/es/"), std::string::npos);

        // A word both languages use finds the pages of this one only.
        auto* words = system.window()->findChild<QLineEdit*>("helpSearchWords");
        auto* results = system.window()->findChild<QListWidget*>("helpSearchResults");
        ASSERT_NE(words, nullptr);
        ASSERT_NE(results, nullptr);
        words->setText("Tessivar");
        emit words->returnPressed();
        const auto onlyOwn = [&] {
            if (results->count() == 0) return false;
            for (int i = 0; i < results->count(); ++i)
                if (!results->item(i)->data(Qt::UserRole).toUrl().path().startsWith(c.folder)) return false;
            return true;
        };
        EXPECT_TRUE(processUntil(onlyOwn, 30000));
    }
}

// A window text as a page quotes it: no accelerator mark, no closing colon.
QString shown(std::string_view text) {
    QString t = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).remove('&').trimmed();
    if (t.endsWith(':')) t.chop(1);
    return t.trimmed();
}

TEST_F(HelpWindowQt, ThePagesQuoteTheWindowsTextsOfTheirLanguage) {
    namespace mw = res::main_window;
    namespace call = res::call;
    namespace su = res::setup_window::setup_shell;
    struct Page {
        const char* name;
        std::vector<res::Bilingual> texts;
    };
    const std::vector<Page> pages = {
        {"sending.html",
         {mw::UserList, mw::Label5, mw::SSCommand2, mw::SSCommand3, mw::SSCommand6, mw::SSCommand7, mw::SSCommand8,
          mw::SSCommand9, mw::SSCommand11, call::EndPlain, call::EndSuccessful}},
        {"problems.html",
         {call::DidNotAnswer, call::NoPasswordText, call::NoIdRequestText, mw::PortClosed, mw::SSCommand3}},
        {"queue.html", {mw::SSCommand7, mw::SSCommand8, mw::SSCommand9, mw::SSCommand11, mw::mnuPredefined}},
        {"modem.html",
         {su::Tab0, su::Label1, su::Label2, su::Label3, su::Label4, su::Label5, su::Label11, su::Label18, su::chkCR,
          su::SSCommand1, mw::mnuFile, mw::mnuSetup}},
        {"persons.html",
         {su::Tab1, su::Tab2, su::Label7, su::Label8, su::Label10, su::Label16, su::SSCommand2, mw::mnuUser,
          mw::mnuPagin}},
        {"groups.html", {su::Tab3, su::Tab4, su::Label12, su::SSCommand6, su::Label13, su::Label14, su::SSCommand13}},
        {"overview.html", {mw::mnuFile, mw::mnuSetup, su::Tab0, su::Tab1, su::Tab2, su::SSCommand1, mw::mnuLang}},
        {"tools.html", {mw::mnuPredefined, mw::mnuSystemInfo, mw::mnuAbout, mw::mnuCredits, res::commands::CopyrightTitle}},
        {"contents.html", {res::help::Index, res::help::Search}},
    };
    for (const char* language : {"ENGLISH", "SPANISH"}) {
        shared.gstrLanguage = language;
        for (const Page& p : pages) {
            access.HelpContents();
            browser()->setSource(browser()->source().resolved(QUrl(p.name)));
            const QString text = browser()->toPlainText();
            for (const res::Bilingual& t : p.texts) {
                EXPECT_TRUE(text.contains(shown(res::pick(t, language))))
                    << language << " " << p.name << ": " << shown(res::pick(t, language)).toStdString();
                // The Spanish pages do not quote the English windows.
                if (std::string_view(language) == "SPANISH" && !shown(t.es).contains(shown(t.en))) {
                    EXPECT_FALSE(text.contains(shown(t.en))) << p.name << ": " << shown(t.en).toStdString();
                }
            }
        }
    }
}

}  // namespace
}  // namespace tv::test
