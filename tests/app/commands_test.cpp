// The main window's menus, shortcuts, pop-up menus, picture buttons,
// clipboard commands and the clean-database command.
#include <ostream>
#include <algorithm>
#include <chrono>

#include "startup_fixture.h"

namespace tv::test {
namespace {

using namespace std::chrono_literals;

class CommandsTest : public StartupFixture {
protected:
    // The seeding handle d goes out of scope at the end of the block, before start() runs.
    void SetUp() override {
        StartupFixture::SetUp();
        useWorkingModem();
        {
            auto d = seedDatabase();
            addRow(*d, "Paging", {{"Paging_Co", "Skytel"}, {"Modem_Num", "5551234"}, {"Password", "PW"}});
            addRow(*d, "Persons", {{"Name", "Ana"}, {"Pin", "1234"}, {"Company", "Skytel"}});
            addRow(*d, "Persons", {{"Name", "Bruno"}, {"Pin", "2345"}, {"Company", "Skytel"}});
            addRow(*d, "PreDefined", {{"Topic", "Lunch"}, {"Message", "Back at two"}});
        }
        start();
        // Reading exactly the four bytes of ATZ\r uses up start-up's modem reset, so later reads
        // begin after it.
        ASSERT_EQ(pty->readFor(5s, 4), "ATZ\r");
        // The setup opener is replaced by one that only records the tab it was asked for.
        window->setSetupOpener([this](int tab) { setupTabs.push_back(tab); });
        // Boxes and pop-ups recorded during start-up are cleared, so each test sees only its own.
        rt.clearRecords();
    }

    std::vector<std::string> boxTexts() const {
        std::vector<std::string> out;
        for (const auto& b : rt.boxes()) out.push_back(b.request.text);
        return out;
    }

    // The message box becomes the active control, which is the one the clipboard keys and Ctrl+Z
    // act on.
    void focusMessage(const std::string& text, std::size_t selStart, std::size_t selLength) {
        window->txtMessage.setText(text);
        window->setActiveControl(&window->txtMessage);
        window->txtMessage.setSelStart(selStart);
        window->txtMessage.setSelLength(selLength);
    }

    std::vector<int> setupTabs;
};

// ---- menus and shortcuts -----------------------------------------------------

TEST_F(CommandsTest, FunctionKeysOpenTheSetupWindowOnTheirTab) {
    // The expected tabs are not in key order: F3 opens tab 2 and F4 opens tab 1.
    for (const char* key : {"F2", "F3", "F4", "F5", "F6"}) EXPECT_TRUE(window->keyPress(key)) << key;
    EXPECT_EQ(setupTabs, (std::vector<int>{0, 2, 1, 3, 4}));
    EXPECT_TRUE(rt.boxes().empty());
}

TEST_F(CommandsTest, MenusDoNothingDuringACallButTheSetupPictureWorks) {
    window->cboPersons.choose(0);
    window->txtMessage.typeText("Call me");
    // Choosing a person, typing and clicking the Send picture starts a call. The dial command is
    // the first 12 bytes on the line.
    window->Image4.mouseDown(forms::MouseButton::Left, 5, 5);
    window->mouseUp(forms::MouseButton::Left, 5, 5);
    ASSERT_TRUE(window->tmrBefore.enabled());
    EXPECT_EQ(pty->readFor(5s, 12), "ATDT5551234\r");

    // While the call runs, each of these keys reports that it was not handled, and the language
    // menu keeps English.
    for (const char* key : {"F2", "F4", "F7", "Ctrl+Z", "Ctrl+X", "Ctrl+L", "Ctrl+P"})
        EXPECT_FALSE(window->keyPress(key)) << key;
    EXPECT_FALSE(window->mnuEspanol.click());
    EXPECT_EQ(shared.gstrLanguage, "ENGLISH");
    EXPECT_TRUE(setupTabs.empty());
    EXPECT_TRUE(rt.boxes().empty());
    // Our choice: no pop-up menu while the menus are locked.
    window->mouseDown(forms::MouseButton::Right, 100, 100);
    window->Image2.mouseDown(forms::MouseButton::Right, 10, 10);
    EXPECT_TRUE(rt.popups().empty());

    // The setup picture still opens tab 0 during the call, and the call is not stopped.
    window->Image8.mouseDown(forms::MouseButton::Left, 5, 5);
    window->mouseUp(forms::MouseButton::Left, 5, 5);
    EXPECT_EQ(setupTabs, std::vector<int>{0});
    EXPECT_TRUE(window->tmrBefore.enabled());  // the call goes on

    // SSCommand2 ends the call. The menus and F2 work again.
    window->SSCommand2.click();
    EXPECT_TRUE(window->mnuFile.enabled());
    EXPECT_TRUE(window->keyPress("F2"));
}

TEST_F(CommandsTest, WindowOpenersRunOrSayTheWindowIsMissing) {
    struct Entry {
        forms::MenuItem* menu;
        // A pointer to a WindowOpeners member, so one loop can check each menu entry against its
        // own opener.
        std::function<void()> app::MainWindow::WindowOpeners::*opener;
    };
    const Entry entries[] = {
        {&window->mnuLog, &app::MainWindow::WindowOpeners::log},
        {&window->mnuPredefined, &app::MainWindow::WindowOpeners::predefined},
        {&window->mnuCredits, &app::MainWindow::WindowOpeners::credits},
        {&window->mnuSystemInfo, &app::MainWindow::WindowOpeners::systemInfo},
        {&window->mnuAbout, &app::MainWindow::WindowOpeners::about},
    };
    for (const Entry& e : entries) {
        // Without the window: a box, nothing else.
        window->setWindowOpeners({});
        rt.clearRecords();
        e.menu->click();
        ASSERT_EQ(rt.boxes().size(), 1u) << e.menu->name();
        EXPECT_NE(rt.boxes()[0].request.text.find("not"), std::string::npos) << e.menu->name();

        // With it: only that opener runs.
        int runs = 0;
        int others = 0;
        app::MainWindow::WindowOpeners openers;
        // Every opener first counts into others, then the entry under test is overwritten so it
        // counts into runs.
        for (const Entry& o : entries) openers.*(o.opener) = [&others] { ++others; };
        openers.*(e.opener) = [&runs] { ++runs; };
        window->setWindowOpeners(openers);
        rt.clearRecords();
        e.menu->click();
        EXPECT_EQ(runs, 1) << e.menu->name();
        EXPECT_EQ(others, 0) << e.menu->name();
        EXPECT_TRUE(rt.boxes().empty());
    }
    // The shortcuts reach the same entries.
    int logs = 0;
    // Aggregate order puts the counter in the first member. It is taken to be the log opener,
    // which Ctrl+L must reach.
    window->setWindowOpeners({[&logs] { ++logs; }, {}, {}, {}, {}});
    EXPECT_TRUE(window->keyPress("Ctrl+L"));
    EXPECT_EQ(logs, 1);
}

// The box that says a window is missing speaks the interface language.
TEST_F(CommandsTest, TheMissingWindowBoxSpeaksSpanish) {
    window->ApplySpanish();
    window->setWindowOpeners({});
    rt.clearRecords();
    window->mnuAbout.click();
    ASSERT_EQ(rt.boxes().size(), 1u);
    EXPECT_EQ(rt.boxes()[0].request.text, "Esta ventana todavía no forma parte de esta versión de Tessivar.");
    EXPECT_EQ(rt.boxes()[0].request.icon, forms::BoxIcon::Information);
}

TEST_F(CommandsTest, HelpContentsSendsF1ToTheActiveWindow) {
    std::vector<std::pair<std::string, int>> helpCalls;
    rt.setHelpHandler([&](forms::Form& f, int context) { helpCalls.emplace_back(f.name(), context); });
    window->setActiveControl(&window->txtMessage);
    window->mnuContents.click();
    // The help request comes from the frmQuenlo form with context 10.
    EXPECT_EQ(helpCalls, (std::vector<std::pair<std::string, int>>{{"frmQuenlo", 10}}));
}

TEST_F(CommandsTest, CopyrightBoxTitleFollowsTheLanguage) {
    // The first pass runs in English. Clicking mnuEspanol at the end of the pass switches the
    // second pass to Spanish.
    for (const char* title : {"Copyright notice", "Derechos de autor"}) {
        rt.clearRecords();
        ASSERT_TRUE(window->keyPress("F7"));
        ASSERT_EQ(rt.boxes().size(), 1u);
        const auto& request = rt.boxes()[0].request;
        EXPECT_EQ(request.title, title);
        EXPECT_EQ(request.icon, forms::BoxIcon::Exclamation);
        EXPECT_EQ(request.buttons, forms::BoxButtons::Ok);
        EXPECT_EQ(std::count(request.text.begin(), request.text.end(), '\n'), 3) << request.text;
        EXPECT_NE(request.text.find("\n\n"), std::string::npos);
        window->mnuEspanol.click();
    }
}

// ---- pop-up menus and picture buttons ---------------------------------------

TEST_F(CommandsTest, RightPressesPopUpTheirMenus) {
    // A right press on the background opens the File menu at the press point.
    window->mouseDown(forms::MouseButton::Right, 300, 400);
    ASSERT_EQ(rt.popups().size(), 1u);
    EXPECT_EQ(rt.popups()[0].menu, &window->mnuFile);
    EXPECT_EQ(rt.popups()[0].x, 300);
    EXPECT_EQ(rt.popups()[0].y, 400);

    // A left press on the background or the logo does nothing.
    window->mouseDown(forms::MouseButton::Left, 300, 400);
    window->Image2.mouseDown(forms::MouseButton::Left, 10, 20);
    window->mouseUp(forms::MouseButton::Left, 10, 20);
    EXPECT_EQ(rt.popups().size(), 1u);
    EXPECT_TRUE(rt.boxes().empty());

    // The logo's menu, with its one entry chosen.
    rt.setPopupResponder([this](const auto&) { return &window->mnuCopy2; });
    window->Image2.mouseDown(forms::MouseButton::Right, 10, 20);
    ASSERT_EQ(rt.popups().size(), 2u);
    EXPECT_EQ(rt.popups()[1].menu, &window->mnuRight);
    ASSERT_EQ(rt.boxes().size(), 1u);
    EXPECT_EQ(rt.boxes()[0].request.title, "Orvik's Information");
    EXPECT_EQ(rt.boxes()[0].request.icon, forms::BoxIcon::Information);
}

TEST_F(CommandsTest, SendPictureSendsOnReleaseWhereverThePointerIs) {
    struct Case {
        forms::MenuItem* language;
        forms::Picture* picture;
        const char* box;
    };
    // Each language has its own Send picture: Image4 in English, Image11 in Spanish. No person is
    // chosen, so the release shows a box. Only the English text is checked.
    for (const Case& c : {Case{&window->mnuEnglish, &window->Image4, "You have to select somebody before sending a page"},
                          Case{&window->mnuEspanol, &window->Image11, nullptr}}) {
        c.language->click();
        rt.clearRecords();
        c.picture->mouseDown(forms::MouseButton::Left, 10, 10);
        // The picture is hidden while pressed and shown again on the release.
        EXPECT_FALSE(c.picture->visible()) << c.picture->name();
        EXPECT_TRUE(rt.boxes().empty());
        window->mouseUp(forms::MouseButton::Left, 9000, 5000);  // far off the picture
        EXPECT_TRUE(c.picture->visible());
        ASSERT_EQ(rt.boxes().size(), 1u) << c.picture->name();
        if (c.box) {
            EXPECT_EQ(rt.boxes()[0].request.text, c.box);
        }
    }
}

TEST_F(CommandsTest, RightButtonOnAPictureButtonDoesNothing) {
    // Send, Cancel and Setup pictures are each pressed and released with the right button. None
    // may cancel, show a box, open setup or close the port.
    for (forms::Picture* p : {&window->Image4, &window->Image6, &window->Image8}) {
        window->Label3.setCaption("as it was");
        p->mouseDown(forms::MouseButton::Right, 10, 10);
        EXPECT_TRUE(p->visible()) << p->name();
        window->mouseUp(forms::MouseButton::Right, 10, 10);
        EXPECT_FALSE(window->call().gintUserCancel);
        EXPECT_EQ(window->Label3.caption(), "as it was");
    }
    EXPECT_TRUE(rt.boxes().empty());
    EXPECT_TRUE(setupTabs.empty());
    EXPECT_TRUE(window->MSComm1.portOpen());
}

TEST_F(CommandsTest, CancelPictureHangsUpWithoutClosingWords) {
    window->Label3.setCaption("OK");
    // The left press alone hides the picture and sets the user-cancel flag.
    window->Image6.mouseDown(forms::MouseButton::Left, 10, 10);
    EXPECT_FALSE(window->Image6.visible());
    EXPECT_TRUE(window->call().gintUserCancel);
    // The release hangs up: the port closes, ATH is written and Label3 keeps its text.
    window->mouseUp(forms::MouseButton::Left, 10, 10);
    EXPECT_TRUE(window->Image6.visible());
    EXPECT_EQ(window->Label3.caption(), "OK");
    EXPECT_FALSE(window->call().gintUserCancel);  // the hang-up clears it
    EXPECT_FALSE(window->MSComm1.portOpen());
    EXPECT_NE(pty->readFor(5s, 7).find("ATH"), std::string::npos);

    // The Cancel button, with no press on the picture, writes them.
    window->SSCommand3.click();  // the port open again
    ASSERT_TRUE(window->MSComm1.portOpen());
    window->Label3.setCaption("OK");
    // The Cancel button, unlike the picture, changes Label3.
    window->SSCommand2.click();
    EXPECT_NE(window->Label3.caption(), "OK");
}

// ---- clipboard commands ------------------------------------------------------

struct ClipCase {
    // clipBefore empty means the clipboard is cleared first. clipAfter empty means the clipboard
    // must hold no text afterwards.
    const char* name;
    const char* key;
    bool buttonFocused;
    std::size_t selStart;
    std::size_t selLength;
    std::optional<std::string> clipBefore;
    std::string textAfter;
    std::optional<std::string> clipAfter;
    // Test names show the case, not its bytes.
    friend void PrintTo(const ClipCase& c, std::ostream* os) { *os << c.name; }
};

// "Hello " covers indices 0 to 5, so selStart 6 with length 6 selects "brave " and length 5
// selects "brave".
const std::string kText = "Hello brave world";

class ClipboardTest : public CommandsTest, public ::testing::WithParamInterface<ClipCase> {};

TEST_P(ClipboardTest, WorksOnTheActiveControl) {
    const ClipCase& c = GetParam();
    focusMessage(kText, c.selStart, c.selLength);
    // With the button active instead of the message box, Copy and Cut change nothing and Paste
    // leaves the text alone.
    if (c.buttonFocused) window->setActiveControl(&window->SSCommand6);
    if (c.clipBefore)
        rt.clipboard().setText(*c.clipBefore);
    else
        rt.clipboard().clear();
    EXPECT_TRUE(window->keyPress(c.key));
    EXPECT_EQ(window->txtMessage.text(), c.textAfter);
    EXPECT_EQ(rt.clipboard().text(), c.clipAfter);
    EXPECT_TRUE(rt.boxes().empty());
}

// The case name is also the test name. PasteNoTextRemovesSelection shows that pasting with an
// empty clipboard still deletes the selection.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClipboardTest,
    ::testing::Values(
        ClipCase{"CutPart", "Ctrl+X", false, 6, 6, "old", "Hello world", "brave "},
        ClipCase{"CopyPart", "Ctrl+C", false, 6, 6, "old", kText, "brave "},
        ClipCase{"CopyNothingSelected", "Ctrl+C", false, 3, 0, "old", kText, std::nullopt},
        ClipCase{"CopyButtonFocused", "Ctrl+C", true, 6, 6, "old", kText, std::nullopt},
        ClipCase{"CutButtonFocused", "Ctrl+X", true, 6, 6, "old", kText, std::nullopt},
        ClipCase{"PasteReplacesSelection", "Ctrl+V", false, 6, 5, "lovely", "Hello lovely world", "lovely"},
        ClipCase{"PasteAtCaret", "Ctrl+V", false, 5, 0, ",", "Hello, brave world", ","},
        ClipCase{"PasteNoTextRemovesSelection", "Ctrl+V", false, 6, 6, std::nullopt, "Hello world", std::nullopt},
        ClipCase{"PasteButtonFocused", "Ctrl+V", true, 6, 6, "x", kText, "x"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CommandsTest, PasteStopsAtTheMessageLimit) {
    // At most 350 characters fit. With 345 there, only 5 of the 10 pasted characters fit, so
    // "01234" goes in.
    focusMessage(std::string(345, 'a'), 345, 0);
    rt.clipboard().setText("0123456789");
    window->PasteText();
    EXPECT_EQ(window->txtMessage.text(), std::string(345, 'a') + "01234");
    // Replacing a selection makes room first.
    focusMessage(std::string(350, 'a'), 0, 10);
    window->PasteText();
    EXPECT_EQ(window->txtMessage.text(), "0123456789" + std::string(340, 'a'));
}

// ---- clean database ----------------------------------------------------------

class CleanDatabaseTest : public CommandsTest {
protected:
    void SetUp() override {
        CommandsTest::SetUp();
        db::Database& d = *shared.gdbMain;
        data::createGroupTable(d, "GROUPFriends");
        // A group name holding an apostrophe. It must still be dropped.
        data::createGroupTable(d, "GROUPO'Neil");
        // The name differs from the GROUP prefix in case, so it must survive.
        data::createGroupTable(d, "GroupOther");  // not a group: the prefix is exact
        addRow(d, "GROUPO'Neil", {{"GroupPerson", "Ana"}, {"GroupPersonPin", "1234"}, {"GroupModemNumber", "5551234"}});
        // One page is queued, so cleaning has an unsent page to report.
        window->queue().add({"1234", "queued"}, "Skytel");
        rt.clearRecords();
    }

    bool hasTable(const std::string& name) const {
        const auto names = shared.gdbMain->tableNames();
        return std::find(names.begin(), names.end(), name) != names.end();
    }
};

TEST_F(CleanDatabaseTest, CtrlZInTheMessageAsksWithNoAsDefault) {
    focusMessage("typed", 5, 0);
    ASSERT_TRUE(window->keyPress("Ctrl+Z"));
    ASSERT_EQ(rt.boxes().size(), 1u);
    const auto& box = rt.boxes()[0];
    EXPECT_EQ(box.request.text, "Are you sure you want to clear all the information in the database?");
    EXPECT_EQ(box.request.title, "Tessivar 1.1");
    EXPECT_EQ(box.request.icon, forms::BoxIcon::Question);
    EXPECT_EQ(box.request.buttons, forms::BoxButtons::YesNo);
    // The default button is index 1 of Yes/No, and the recorded answer is No. Nothing is cleaned,
    // and Ctrl+Z does not undo the text.
    EXPECT_EQ(box.request.defaultButton, 1);
    EXPECT_EQ(box.answer, forms::Answer::No);
    EXPECT_EQ(window->txtMessage.text(), "typed");  // not an undo
}

// Start-up could not open the database: Yes is told so and nothing runs.
TEST_F(CleanDatabaseTest, WithoutAnOpenDatabaseSaysSoAndEnds) {
    rt.setResponder([](const forms::MessageBoxSpec&) { return forms::Answer::Yes; });
    // kept holds on to the database so its rows can still be counted after shared.gdbMain is
    // reset.
    const auto kept = shared.gdbMain;
    shared.gdbMain.reset();
    window->CleanDatabase();
    // Two boxes: the question, answered Yes, then the error.
    ASSERT_EQ(rt.boxes().size(), 2u);
    EXPECT_EQ(rt.boxes()[1].request.text, "The database quenlo1.mdb is not open.");
    EXPECT_EQ(rt.boxes()[1].request.title, "Error");
    // In Spanish, in Spanish.
    window->ApplySpanish();
    rt.clearRecords();
    window->CleanDatabase();
    ASSERT_EQ(rt.boxes().size(), 2u);
    EXPECT_EQ(rt.boxes()[1].request.text, "La base de datos quenlo1.mdb no está abierta.");
    EXPECT_FALSE(shared.gdbMain);
    EXPECT_EQ(window->queue().gintQueueCount(), 1);  // the command ended before any change
    EXPECT_EQ(personItems(), (std::vector<std::string>{"Ana", "Bruno"}));
    EXPECT_EQ(rows(*kept, "Persons"), 2);
}

TEST_F(CleanDatabaseTest, NoChangesNothing) {
    rt.setResponder([](const forms::MessageBoxSpec&) { return forms::Answer::No; });
    const auto gdb = shared.gdbMain;
    window->CleanDatabase();
    EXPECT_EQ(rows(*shared.gdbMain, "Persons"), 2);
    EXPECT_EQ(rows(*shared.gdbMain, "Paging"), 1);
    EXPECT_EQ(rows(*shared.gdbMain, "Queue"), 1);
    EXPECT_EQ(rows(*shared.gdbMain, "PreDefined"), 1);
    EXPECT_TRUE(hasTable("GROUPFriends"));
    EXPECT_EQ(personItems(), (std::vector<std::string>{"Ana", "Bruno"}));
    EXPECT_EQ(window->queue().gintQueueCount(), 1);
    EXPECT_TRUE(window->queue().gstrQueuePending());
    // Answering No keeps the same database object and every row, table and queued page.
    EXPECT_EQ(shared.gdbMain, gdb);
}

TEST_F(CleanDatabaseTest, YesEmptiesTablesDropsGroupsAndReopens) {
    rt.setResponder([](const forms::MessageBoxSpec&) { return forms::Answer::Yes; });
    window->lblPin1.setCaption("1234");
    window->call().gstrPassword = "PW";
    const auto before = shared.gdbMain;
    window->keyPress("Ctrl+Z");
    // The question, then the queued page that went unsent, named; no failure.
    ASSERT_EQ(rt.boxes().size(), 2u);
    // The second box lists each unsent queued page by unit and text.
    EXPECT_EQ(rt.boxes()[1].request.text,
              "Queued pages removed from the queue without being sent: 1.\n\nUnit 1234: queued\n\nSend them again if "
              "they are still needed.");
    EXPECT_EQ(rt.boxes()[1].request.icon, forms::BoxIcon::Exclamation);

    ASSERT_TRUE(shared.gdbMain);
    // Yes leaves a different, open database object, with every listed table empty and only the
    // GROUP-prefixed tables gone.
    EXPECT_NE(shared.gdbMain, before);
    EXPECT_TRUE(shared.gdbMain->isOpen());
    for (const char* table : {"Persons", "Paging", "Queue", "PreDefined"})
        EXPECT_EQ(rows(*shared.gdbMain, table), 0) << table;
    EXPECT_FALSE(hasTable("GROUPFriends"));
    EXPECT_FALSE(hasTable("GROUPO'Neil"));
    EXPECT_TRUE(hasTable("GroupOther"));
    EXPECT_EQ(window->queue().gintQueueCount(), 0);
    EXPECT_FALSE(window->queue().gstrQueuePending());
    EXPECT_EQ(window->cboPersons.itemCount(), 0);
    EXPECT_EQ(window->cboPersons.text(), "User List");
    // Untouched: the recipient labels and the password.
    EXPECT_EQ(window->lblPin1.caption(), "1234");
    EXPECT_EQ(window->call().gstrPassword, "PW");
    // The queue panel is read after 250 ms of virtual time, once it has had time to refresh.
    rt.advance(250);
    EXPECT_EQ(window->SSPanel4.caption(), "Queue Messages:  0");

    // The reopened database works.
    addRow(*shared.gdbMain, "Paging", {{"Paging_Co", "Metro"}, {"Modem_Num", "5559876"}, {"Password", "M"}});
    addRow(*shared.gdbMain, "Persons", {{"Name", "Carla"}, {"Pin", "3456"}, {"Company", "Metro"}});
    EXPECT_EQ(rows(*shared.gdbMain, "Persons"), 1);
}

TEST_F(CleanDatabaseTest, GroupListKeepsTheDroppedNamesUntilRebuilt) {
    rt.setResponder([](const forms::MessageBoxSpec&) { return forms::Answer::Yes; });
    window->mnuEspanol.click();
    // SSCommand11 fills the groups combo with the two GROUP tables and puts the window in group
    // mode.
    window->SSCommand11.click();
    ASSERT_EQ(window->cboGroups1.itemCount(), 2);
    window->CleanDatabase();
    EXPECT_EQ(window->cboPersons.text(), "Lista de usuarios");
    // Cleaning leaves the combo's two names and group mode as they were. Only the next click
    // rebuilds the list, and it is empty.
    EXPECT_EQ(window->cboGroups1.itemCount(), 2);
    EXPECT_EQ(window->call().gstrPagingMode, app::PagingMode::Group);
    window->SSCommand11.click();
    EXPECT_EQ(window->cboGroups1.itemCount(), 0);
}

}  // namespace
}  // namespace tv::test
