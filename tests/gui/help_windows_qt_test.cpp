// The About, credits and help windows in the Qt backend, offscreen: each
// comes up as a real window with its texts, the credits scroll on a real
// timer, and F1 opens the help window on the page of the focused control.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeView>
#include <filesystem>
#include <functional>

#include "data/program_folder.h"
#include "platform/help/qt_help_system.h"
#include "platform/qt/qt_runtime.h"
#include "resources/pictures/pictures.h"
#include "support/qt_app.h"
#include "support/temp_dir.h"
#include "tools/about_window.h"
#include "tools/help_access.h"

namespace tv::test {
namespace {

const auto* const environment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

// Runs the event loop until `done` holds, at most `ms` milliseconds.
bool waitFor(const std::function<bool()>& done, int ms = 10000) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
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
    ASSERT_TRUE(waitFor([&] { return window->isVisible(); }));
    EXPECT_EQ(window->windowTitle().toStdString(), "Acerca");
    EXPECT_FALSE(window->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(hasLabel(window, "Tessivar"));
    about->SSCommand1.click();
    EXPECT_FALSE(window->isVisible());
}

TEST_F(ToolsQt, CreditsScrollOnTheRealTimerAndAClickRestartsThem) {
    bool inspected = false;
    QTimer::singleShot(200, [&] {
        tools::CreditsWindow* w = nullptr;
        for (forms::Form* f : runtime.forms())
            if (auto* c = dynamic_cast<tools::CreditsWindow*>(f)) w = c;
        ASSERT_NE(w, nullptr);
        QWidget* window = runtime.windowFor(*w);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->windowTitle().toStdString(), "Credits");
        // The panel has risen from its design place.
        EXPECT_LT(w->panelTop(), 103);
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

    TempDir dir;
    forms::TextBox* message = nullptr;
    help::QtHelpSystem system{runtime};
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
    ASSERT_TRUE(waitFor([&] { return tree->model()->rowCount(tree->rootIndex()) > 0; }));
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
    ASSERT_TRUE(waitFor([&] { return found("/en/modem.html"); }, 30000));
    EXPECT_FALSE(found("/en/queue.html"));
}

TEST_F(HelpWindowQt, F1InAModalWindowOpensHelpThatOutlivesIt) {
    forms::Form dialog(runtime, "frmSetup");
    bool inspected = false;
    QTimer::singleShot(100, [&] {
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

}  // namespace
}  // namespace tv::test
