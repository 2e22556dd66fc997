// Start-up: the display check, the main window's load and the quit question.
#include <ostream>
#include <chrono>
#include <fstream>
#include <optional>

#include "app/display_check.h"
#include "resources/texts.h"
#include "startup_fixture.h"

namespace tv::test {
namespace {

using namespace std::chrono_literals;

// ---- display check ---------------------------------------------------------

struct ScreenCase {
    const char* name;
    forms::ScreenInfo screen;
    const char* label;    // Form1.Label2 afterwards
    const char* box;      // the one box shown, or nullptr
    bool mainWindow;      // the main window was shown
    bool quit;            // the program ended
    // Test names show the case, not its bytes.
    friend void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }
};

forms::ScreenInfo screenOf(int w, int h, int bits, int planes = 1) {
    forms::ScreenInfo s;
    s.widthPixels = w;
    s.heightPixels = h;
    s.bitsPerPixel = bits;
    s.planes = planes;
    return s;
}

constexpr const char* kColourBox =
    "Tessivar v1.1 needs at least a 16 bit High Color resolution to be viewed properly";
constexpr const char* kSizeBox = "Please use an 800 by 600 resolution with small fonts for better display";

class DisplayCheckTest : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(DisplayCheckTest, ScreenDecidesWhatFollows) {
    const ScreenCase& c = GetParam();
    forms::HeadlessRuntime rt;
    rt.setScreen(c.screen);
    int shown = 0;
    bool checkStillLoadedWhenShown = false;
    app::DisplayCheck form1(rt, [&] {
        ++shown;
        checkStillLoadedWhenShown = true;
    });
    form1.load();

    EXPECT_EQ(form1.Label2.caption(), c.label);
    EXPECT_EQ(shown, c.mainWindow ? 1 : 0);
    EXPECT_EQ(rt.quitCalled(), c.quit);
    if (c.box == nullptr) {
        EXPECT_TRUE(rt.boxes().empty());
    } else {
        ASSERT_EQ(rt.boxes().size(), 1u);
        const auto& request = rt.boxes()[0].request;
        EXPECT_EQ(request.text, c.box);
        EXPECT_EQ(request.icon, forms::BoxIcon::Information);
        EXPECT_EQ(request.buttons, forms::BoxButtons::Ok);
        EXPECT_EQ(request.title, c.box == kColourBox ? "Change your display settings" : "Change display settings");
    }
    // Handing over closes the check window; a size it cannot use leaves it
    // there alone; a size too large ends the program with it.
    if (c.mainWindow) {
        EXPECT_TRUE(checkStillLoadedWhenShown);
        EXPECT_FALSE(form1.isLoaded());
    } else if (!c.quit) {
        EXPECT_TRUE(form1.isLoaded());
        EXPECT_EQ(form1.Label1.caption(), "Your screen resolution is");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, DisplayCheckTest,
    ::testing::Values(
        ScreenCase{"s800x600x8", screenOf(800, 600, 8), "8 bit/256 colours", kColourBox, true, false},
        ScreenCase{"s640x480x16", screenOf(640, 480, 16), "16 bit/65,000 colours", nullptr, true, false},
        ScreenCase{"s800x600x32", screenOf(800, 600, 32), "Hmmmm...could be 16,000,000 colurs, or Custom Mode",
                   nullptr, true, false},
        ScreenCase{"s800x600x1x4planes", screenOf(800, 600, 1, 4), "4-bit/16 colur mode", kColourBox, true, false},
        ScreenCase{"s800x600x1x3planes", screenOf(800, 600, 1, 3), "Label2", kColourBox, true, false},
        ScreenCase{"s1024x768", screenOf(1024, 768, 16), "16 bit/65,000 colours", kSizeBox, false, true},
        ScreenCase{"s1024x600", screenOf(1024, 600, 16), "16 bit/65,000 colours", nullptr, false, false},
        ScreenCase{"s800x768", screenOf(800, 768, 16), "16 bit/65,000 colours", nullptr, false, false},
        ScreenCase{"s640x400", screenOf(640, 400, 24), "Hmmmm...could be 16,000,000 colurs, or Custom Mode",
                   nullptr, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the main window's load ------------------------------------------------

struct LanguageCase {
    const char* name;
    std::optional<std::string> langDat;  // nullopt: no file
    const char* word;                    // the language afterwards
    const char* label4;
    // Test names show the case, not its bytes.
    friend void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.name; }
};

class StartupLanguageTest : public StartupFixture, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(StartupLanguageTest, LanguageFileChoosesAndIsWrittenBack) {
    const LanguageCase& c = GetParam();
    if (c.langDat) dir.write("lang.dat", *c.langDat);
    start();
    EXPECT_EQ(shared.gstrLanguage, c.word);
    EXPECT_EQ(window->Label4.caption(), c.label4);
    EXPECT_EQ(dir.read("lang.dat"), "\"" + std::string(c.word) + "\"\r\n");
    EXPECT_TRUE(rt.boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, StartupLanguageTest,
    ::testing::Values(LanguageCase{"Missing", std::nullopt, "ENGLISH", "User:"},
                      LanguageCase{"English", "\"ENGLISH\"\r\n", "ENGLISH", "User:"},
                      LanguageCase{"Spanish", "\"SPANISH\"\r\n", "SPANISH", "Usuario:"},
                      // Only the exact word is English; anything else is Spanish.
                      LanguageCase{"LowerCase", "\"english\"\r\n", "SPANISH", "Usuario:"},
                      LanguageCase{"Empty", "", "ENGLISH", "User:"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartupFixture, LoadSetsTheCallStateAndCentresTheWindow) {
    forms::ScreenInfo screen;
    screen.widthPixels = 640;
    screen.heightPixels = 480;
    rt.setScreen(screen);
    start();
    EXPECT_EQ(window->caption(), "Tessivar");
    EXPECT_EQ(window->call().gstrPagingMode, app::PagingMode::Single);
    EXPECT_EQ(window->call().gintQueueCount, 0);
    EXPECT_FALSE(window->call().gstrQueuePending);
    EXPECT_FALSE(window->call().gintUserCancel);
    EXPECT_EQ(window->mousePointer(), forms::MousePointer::Default);
    const forms::Rect& at = window->place();
    // Half a twip may round either way.
    EXPECT_NEAR(at.left, 640 * 15 / 2.0 - at.width / 2.0, 0.5);
    EXPECT_NEAR(at.top, 480 * 15 / 2.0 - at.height / 2.0, 0.5);
    EXPECT_TRUE(window->isShown());
}

TEST_F(StartupFixture, InterfaceServicesRunInOrder) {
    start();
    EXPECT_EQ(services.calls, (std::vector<std::string>{"HelpSetup frmQuenlo", "TipsCreateWindow", "TipsStart 0 0",
                                                        "AnimateFormOpen frmQuenlo 500"}));
}

TEST_F(StartupFixture, SpanishStartStopsTheTipsInstead) {
    dir.write("lang.dat", "\"SPANISH\"\r\n");
    start();
    EXPECT_EQ(services.calls,
              (std::vector<std::string>{"HelpSetup frmQuenlo", "TipsStop", "AnimateFormOpen frmQuenlo 500"}));
}

TEST_F(StartupFixture, NoModemSettingsLeavesThePortClosed) {
    start();
    EXPECT_FALSE(window->MSComm1.portOpen());
    EXPECT_TRUE(rt.boxes().empty());
    rt.advance(1000);
    EXPECT_EQ(window->SSPanel3.caption(), "Port: Closed");
}

TEST_F(StartupFixture, EmptyPortItemShowsOneErrorAndTheWindowStillLoads) {
    serial::SerialPort::setLockFolder({});
    pty = std::make_unique<PtyPair>();
    std::filesystem::create_symlink(pty->slavePath(), dir / "com2");
    data::ModemConfig c = workingConfig();
    c.CommPort.reset();
    data::writeModemConfig(c, dir.path());

    start();
    ASSERT_EQ(rt.boxes().size(), 1u);
    EXPECT_EQ(rt.boxes()[0].request.title, "Error");
    EXPECT_EQ(rt.boxes()[0].request.icon, forms::BoxIcon::Critical);
    EXPECT_FALSE(rt.boxes()[0].request.text.empty());
    EXPECT_FALSE(window->MSComm1.portOpen());
    EXPECT_EQ(pty->readFor(300ms), "");
    // The items read before the failure are kept.
    EXPECT_EQ(shared.gvarBaudRate(), std::optional<std::string>("19200"));
    EXPECT_TRUE(window->isShown());
    ASSERT_FALSE(services.calls.empty());
    EXPECT_EQ(services.calls.back(), "AnimateFormOpen frmQuenlo 500");
}

// Settings that leave Send without a port or a dial command: Send dials
// nothing, not even on the default port, and names the setting to fix.
TEST_F(StartupFixture, SendWithoutADialCommandDialsNothing) {
    struct Case {
        const char* name;
        std::string modemCfg;
        res::Bilingual box;
    };
    const Case cases[] = {
        {"port item unset", ",\"19200\",\"ATZ\",\"TONE\",\"0\",\"False\",\"45\",\"\"\r\n",
         res::call::NoDialPortText},
        {"short file", "\"2\",\"19200\",\"ATZ\",\"TONE\",\"0\",\"False\",\"45\"\r\n", res::call::NoDialModeText},
        {"dial mode in no known word", "\"2\",\"19200\",\"ATZ\",\"TOUCH\",\"0\",\"False\",\"45\",\"\"\r\n",
         res::call::NoDialModeText},
    };
    serial::SerialPort::setLockFolder({});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pty = std::make_unique<PtyPair>();
        std::filesystem::remove(dir / "com2");
        std::filesystem::create_symlink(pty->slavePath(), dir / "com2");  // the default port
        {
            std::ofstream(dir / "modem.cfg", std::ios::binary) << c.modemCfg;
            auto d = seedDatabase();
            d->deleteAll("Persons");
            d->deleteAll("Paging");
            addRow(*d, "Paging", {{"Paging_Co", "Skytel"}, {"Modem_Num", "5551234"}, {"Password", "PW"}});
            addRow(*d, "Persons", {{"Name", "Ana"}, {"Pin", "1234"}, {"Company", "Skytel"}});
        }
        shared = data::SharedState{};
        start();
        pty->readFor(300ms);  // whatever start-up sent
        rt.clearRecords();
        sendHelloToTheFirstPerson();
        ASSERT_EQ(rt.boxes().size(), 1u);
        EXPECT_EQ(rt.boxes()[0].request.text, c.box.en);
        EXPECT_EQ(rt.boxes()[0].request.title, "Error");
        EXPECT_EQ(pty->readFor(300ms), "");
        EXPECT_FALSE(window->tmrBefore.enabled());
        EXPECT_TRUE(window->Image4.enabled());
        window.reset();
        shared.gdbMain.reset();
    }
}

TEST_F(StartupFixture, WorkingModemSettingsInitialiseTheModem) {
    useWorkingModem();
    start();
    EXPECT_TRUE(rt.boxes().empty());
    EXPECT_TRUE(window->MSComm1.portOpen());
    EXPECT_EQ(pty->readFor(5s, 4), "ATZ\r");
    EXPECT_EQ(shared.gstrInitString, "ATZ");
    EXPECT_EQ(shared.gstrDialCommand, "ATDT");
    EXPECT_EQ(shared.gintSendCR, 0);
    rt.advance(1000);
    EXPECT_EQ(window->SSPanel3.caption(), "Port: Open");
}

TEST_F(StartupFixture, QueueIsEmptiedAndPersonsAreListedSorted) {
    {
        auto d = seedDatabase();
        addRow(*d, "Paging", {{"Paging_Co", "Skytel"}, {"Modem_Num", "5551234"}, {"Password", "PW"}});
        for (const char* name : {"Zoe", "Ana", "Marta"})
            addRow(*d, "Persons", {{"Name", name}, {"Pin", "1"}, {"Company", "Skytel"}});
        addRow(*d, "Queue", {{"QPin", "1"}, {"QMessage", "left over"}});
        addRow(*d, "Queue", {{"QPin", "2"}, {"QMessage", "left over"}});
    }
    start();
    ASSERT_TRUE(shared.gdbMain);
    EXPECT_EQ(rows(*shared.gdbMain, "Queue"), 0);
    EXPECT_EQ(rows(*shared.gdbMain, "Persons"), 3);
    EXPECT_EQ(personItems(), (std::vector<std::string>{"Ana", "Marta", "Zoe"}));
    EXPECT_EQ(window->cboPersons.text(), "User List");
    EXPECT_FALSE(shared.grsWork);
}

TEST_F(StartupFixture, ADatabaseLockedByAnotherProgramStillListsThePersons) {
    auto other = seedDatabase();
    addRow(*other, "Paging", {{"Paging_Co", "Skytel"}, {"Modem_Num", "5551234"}, {"Password", "PW"}});
    addRow(*other, "Persons", {{"Name", "Ana"}, {"Pin", "1"}, {"Company", "Skytel"}});
    addRow(*other, "Queue", {{"QPin", "1"}, {"QMessage", "left over"}});
    // Another program holds the write lock while the program starts.
    other->beginTrans();
    addRow(*other, "PreDefined", {{"Topic", "t"}, {"Message", "m"}});
    start();
    other->rollback();

    // The page left in the queue is told of; emptying the queue failed, and
    // says so.
    ASSERT_EQ(rt.boxes().size(), 2u);
    EXPECT_NE(rt.boxes()[0].request.text.find("not sent: 1."), std::string::npos);
    EXPECT_EQ(rt.boxes()[1].request.title, "Error");
    EXPECT_EQ(personItems(), (std::vector<std::string>{"Ana"}));
    EXPECT_FALSE(shared.grsWork);
}

TEST_F(StartupFixture, MissingFixedTableIsCreated) {
    {
        auto d = seedDatabase();
        addRow(*d, "Paging", {{"Paging_Co", "Skytel"}, {"Modem_Num", "5551234"}, {"Password", "PW"}});
        addRow(*d, "Persons", {{"Name", "Ana"}, {"Pin", "1"}, {"Company", "Skytel"}});
        d->dropTable("PreDefined");
    }
    start();
    EXPECT_TRUE(rt.boxes().empty());
    ASSERT_TRUE(shared.gdbMain);
    EXPECT_TRUE(shared.gdbMain->tableExists("PreDefined"));
    EXPECT_EQ(personItems(), (std::vector<std::string>{"Ana"}));
}

// ---- the quit question -----------------------------------------------------

class QuitTest : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        useWorkingModem();
        start();
        ASSERT_EQ(pty->readFor(5s, 4), "ATZ\r");
        services.calls.clear();
        // A call under way: the schedule runs.
        window->Timer2.setEnabled(true);
    }
};

TEST_F(QuitTest, NoKeepsTheWindowAndTheCall) {
    rt.setResponder([](const forms::MessageBoxSpec&) { return forms::Answer::No; });
    EXPECT_FALSE(window->requestClose());
    ASSERT_EQ(rt.boxes().size(), 1u);
    const auto& request = rt.boxes()[0].request;
    EXPECT_EQ(request.text, "Do you want to quit?");
    EXPECT_EQ(request.title, "Tessivar v1.1");
    EXPECT_EQ(request.icon, forms::BoxIcon::Question);
    EXPECT_EQ(request.buttons, forms::BoxButtons::YesNo);
    EXPECT_EQ(request.defaultButton, 0);
    EXPECT_FALSE(rt.quitCalled());
    EXPECT_TRUE(window->isLoaded());
    EXPECT_TRUE(window->Timer2.enabled());
    EXPECT_TRUE(window->MSComm1.portOpen());
    EXPECT_TRUE(services.calls.empty());
}

TEST_F(QuitTest, YesAnimatesThenEndsWithoutHangingUp) {
    std::optional<bool> quitAtClose;
    services.onCall = [&](const std::string&) { quitAtClose = rt.quitCalled(); };
    rt.setResponder([&](const forms::MessageBoxSpec&) { return forms::Answer::Yes; });
    window->mnuExit.click();
    EXPECT_EQ(services.calls, std::vector<std::string>{"AnimateFormClose frmQuenlo 500"});
    EXPECT_EQ(quitAtClose, std::optional<bool>(false));  // the effect plays first
    EXPECT_TRUE(rt.quitCalled());
    // No unload ran: help is not closed, nothing went to the modem.
    EXPECT_EQ(pty->readFor(300ms), "");
    EXPECT_TRUE(window->MSComm1.portOpen());
}

TEST_F(QuitTest, SpanishQuestionKeepsTheProductTitle) {
    window->mnuEspanol.click();
    window->requestClose();
    ASSERT_EQ(rt.boxes().size(), 1u);
    EXPECT_EQ(rt.boxes()[0].request.text, "¿Desea terminar ahora?");
    EXPECT_EQ(rt.boxes()[0].request.title, "Tessivar v1.1");
}

}  // namespace
}  // namespace tv::test

namespace tv::test {
namespace {

using namespace std::chrono_literals;

// Pages that a run which ended unexpectedly left queued are dropped and
// named, unit and the start of the message, since they are gone once the box
// is answered.
TEST_F(StartupFixture, PagesLeftQueuedByTheLastRunAreToldOfThenDropped) {
    {
        auto d = seedDatabase();
        addRow(*d, "Queue", {{"QPin", "1"}, {"QMessage", "left over"}});
        addRow(*d, "Queue", {{"QPin", "2"}, {"QMessage", "Call the office about the meeting\r\nat three, not four"}});
    }
    start();
    ASSERT_EQ(rt.boxes().size(), 1u);
    EXPECT_EQ(rt.boxes()[0].request.text,
              "Queued pages of the last run that were not sent: 2. They have been removed from the queue; send "
              "them again if they are still needed.\n\nUnit 1: left over\nUnit 2: Call the office about the "
              "meeting at thr...");
    EXPECT_EQ(rt.boxes()[0].request.icon, forms::BoxIcon::Exclamation);
    EXPECT_EQ(rows(*shared.gdbMain, "Queue"), 0);
}

// Start-up's modem initialisation names the reason the port cannot be
// opened, under the sentence that says it is not available.
TEST_F(StartupFixture, APortThatCannotBeOpenedIsExplained) {
    struct Case {
        const char* name;
        bool deviceMissing;
        std::string reason;
    };
    const Case cases[] = {
        {"device missing", true, "does not exist"},
        {"in use by another process", false, "is in use by process " + std::to_string(::getppid())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir locks;
        serial::SerialPort::setLockFolder(locks.path());
        pty = std::make_unique<PtyPair>();
        std::filesystem::remove(dir / "com2");
        std::filesystem::create_symlink(c.deviceMissing ? dir / "gone" : std::filesystem::path(pty->slavePath()),
                                        dir / "com2");
        data::writeModemConfig(workingConfig(), dir.path());
        serial::SerialPort probe(dir.path());
        if (!c.deviceMissing) {
            char owner[16];
            std::snprintf(owner, sizeof owner, "%10ld\n", static_cast<long>(::getppid()));
            std::ofstream(probe.lockFilePath(), std::ios::binary) << owner;
        }
        rt.clearRecords();
        start();
        serial::SerialPort::setLockFolder({});
        ASSERT_EQ(rt.boxes().size(), 1u);
        const std::string& text = rt.boxes()[0].request.text;
        EXPECT_EQ(text.rfind("The serial port you selected is not available\n\n", 0), 0u) << text;
        EXPECT_NE(text.find(c.reason), std::string::npos) << text;
        EXPECT_FALSE(window->MSComm1.portOpen());
        window.reset();
        shared.gdbMain.reset();
    }
}

// A modem.cfg written by hand with an init string or a dial prefix longer
// than a modem takes: said as that, with the limit, not as a missing port;
// nothing goes to the modem.
TEST_F(StartupFixture, SettingsLongerThanAModemTakesAreNamedWithTheirLimit) {
    useWorkingModem();
    data::ModemConfig c = workingConfig();
    c.InitString = std::string(300, 'S');
    c.DialPrefix = std::string(70000, '9');
    data::writeModemConfig(c, dir.path());
    {
        auto d = seedDatabase();
        addRow(*d, "Paging", {{"Paging_Co", "Skytel"}, {"Modem_Num", "5551234"}, {"Password", "PW"}});
        addRow(*d, "Persons", {{"Name", "Ana"}, {"Pin", "1234"}, {"Company", "Skytel"}});
    }
    start();
    ASSERT_EQ(rt.boxes().size(), 1u);
    EXPECT_EQ(rt.boxes()[0].request.title, "Error");
    EXPECT_EQ(rt.boxes()[0].request.text,
              "The init string is 300 characters long, and a modem takes at most 255. Shorten it on the Modem tab "
              "of the setup window and press Apply.");
    EXPECT_EQ(pty->readFor(300ms), "");

    rt.clearRecords();
    sendHelloToTheFirstPerson();
    ASSERT_EQ(rt.boxes().size(), 1u);
    EXPECT_EQ(rt.boxes()[0].request.text,
              "The dial prefix is 70000 characters long, and a modem takes at most 226. Shorten it on the Modem tab "
              "of the setup window and press Apply.");
    EXPECT_EQ(pty->readFor(300ms), "");
    EXPECT_FALSE(window->tmrBefore.enabled());
    EXPECT_TRUE(window->Image4.enabled());
}

}  // namespace
}  // namespace tv::test
