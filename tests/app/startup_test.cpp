// Start-up: the display check, the main window's load and the quit question.
#include <ostream>
#include <chrono>
#include <fstream>
#include <optional>

#include "app/display_check.h"
#include "resources/texts.h"
#include "startup_fixture.h"
#include "support/other_user.h"

namespace tv::test {
namespace {

using namespace std::chrono_literals;

// ---- display check ---------------------------------------------------------

struct ScreenCase {
    const char* name;
    // Passed to the runtime as the screen the check reads.
    forms::ScreenInfo screen;
    const char* label;    // Form1.Label2 afterwards
    const char* box;      // the one box shown, or nullptr
    bool mainWindow;      // the main window was shown
    bool quit;            // the program ended
    // Test names show the case, not its bytes.
    friend void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }
};

// Builds a screen description. Planes default to 1, so outside the plane rows the colour depth
// comes from bits alone.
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

// Each row sets the screen, loads the check form, and then looks at the label, the box, the
// hand-over and the quit flag.
TEST_P(DisplayCheckTest, ScreenDecidesWhatFollows) {
    const ScreenCase& c = GetParam();
    forms::HeadlessRuntime rt;
    rt.setScreen(c.screen);
    int shown = 0;
    bool checkStillLoadedWhenShown = false;
    // The callback stands in for showing the main window. It counts each hand-over and sets the
    // flag whenever it runs.
    app::DisplayCheck form1(rt, [&] {
        ++shown;
        checkStillLoadedWhenShown = true;
    });
    // Load runs the whole check at once, so all the results are ready at the next line.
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
        // This compares pointers: a row's box holds the very same kColourBox constant, so pointer
        // equality is enough to pick the title.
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

// Rows: 8 bits, or 1 bit with 4 planes, give the colour box but still hand over. 16 and 32 bits
// hand over silently at 640 by 480 or 800 by 600. At 1024 by 768 the size box is shown and the
// program quits. At 1024 by 600, 800 by 768 and 640 by 400 there is no box, no hand-over and no
// quit, so the check window stays. With 1 bit and 3 planes the label reads "Label2".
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
    // Label4's caption in the chosen language.
    const char* label4;
    // Test names show the case, not its bytes.
    friend void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.name; }
};

class StartupLanguageTest : public StartupFixture, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(StartupLanguageTest, LanguageFileChoosesAndIsWrittenBack) {
    const LanguageCase& c = GetParam();
    // With nullopt no lang.dat is written, so start-up meets a folder without one.
    if (c.langDat) dir.write("lang.dat", *c.langDat);
    start();
    EXPECT_EQ(shared.gstrLanguage, c.word);
    EXPECT_EQ(window->Label4.caption(), c.label4);
    // The file is always rewritten as the chosen word in quotes followed by CRLF, even when it was
    // missing or empty. For the Missing row that is "\"ENGLISH\"\r\n".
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

// On a 640 by 480 screen, 640*15/2 = 4800, so the expected left edge is 4800 minus half the
// window's width. Likewise 480*15/2 = 3600, minus half its height, gives the top.
TEST_F(StartupFixture, LoadSetsTheCallStateAndCentresTheWindow) {
    forms::ScreenInfo screen;
    screen.widthPixels = 640;
    screen.heightPixels = 480;
    rt.setScreen(screen);
    start();
    EXPECT_EQ(window->caption(), "Tessivar");
    EXPECT_EQ(window->call().gstrPagingMode, app::PagingMode::Single);
    EXPECT_EQ(window->queue().gintQueueCount(), 0);
    EXPECT_FALSE(window->queue().gstrQueuePending());
    EXPECT_FALSE(window->call().gintUserCancel);
    EXPECT_EQ(window->mousePointer(), forms::MousePointer::Default);
    const forms::Rect& at = window->place();
    // Half a twip may round either way.
    EXPECT_NEAR(at.left, 640 * 15 / 2.0 - at.width / 2.0, 0.5);
    EXPECT_NEAR(at.top, 480 * 15 / 2.0 - at.height / 2.0, 0.5);
    EXPECT_TRUE(window->isShown());
}

// Help is set up with the form's name, then the tips window is created and started with 0 and 0,
// and finally the open animation runs 500 steps.
TEST_F(StartupFixture, InterfaceServicesRunInOrder) {
    start();
    EXPECT_EQ(services.calls, (std::vector<std::string>{"HelpSetup frmQuenlo", "TipsCreateWindow", "TipsStart 0 0",
                                                        "AnimateFormOpen frmQuenlo 500"}));
}

// In Spanish a single TipsStop call takes the place of the two tips calls; help and the animation
// are unchanged.
TEST_F(StartupFixture, SpanishStartStopsTheTipsInstead) {
    dir.write("lang.dat", "\"SPANISH\"\r\n");
    start();
    EXPECT_EQ(services.calls,
              (std::vector<std::string>{"HelpSetup frmQuenlo", "TipsStop", "AnimateFormOpen frmQuenlo 500"}));
}

// The fresh folder holds no modem.cfg: the port stays closed and no box appears. The port panel
// reads closed only after a second of clock.
TEST_F(StartupFixture, NoModemSettingsLeavesThePortClosed) {
    start();
    EXPECT_FALSE(window->MSComm1.portOpen());
    EXPECT_TRUE(rt.boxes().empty());
    rt.advance(1000);
    EXPECT_EQ(window->SSPanel3.caption(), "Port: Closed");
}

// A pty is linked as com2, but the port item is empty, so start-up shows one Error box and opens
// nothing. The window still finishes loading, with the open animation as its last service call.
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
    // Nothing arrives on the pty within 300 ms, so no init string was sent.
    EXPECT_EQ(pty->readFor(300ms), "");
    // The items read before the failure are kept.
    EXPECT_EQ(shared.gvarBaudRate(), std::optional<std::string>("19200"));
    EXPECT_TRUE(window->isShown());
    ASSERT_FALSE(services.calls.empty());
    EXPECT_EQ(services.calls.back(), "AnimateFormOpen frmQuenlo 500");
}

// A damaged modem.cfg, as an editor or a hand may leave it: start-up's box
// keeps the failure's own words first and then says what in modem.cfg is
// wrong; Send, which then has no port or dial command, dials nothing, not
// even on the default port, and says the same under what to fix. A byte-order
// mark before a valid line is nothing: the line works.
TEST_F(StartupFixture, ADamagedModemCfgIsNamedAtStartAndAtSend) {
    // One damaged modem.cfg and the boxes it should produce at start-up and at Send.
    struct Case {
        const char* name;
        std::string modemCfg;
        // Start-up's box: its first line (for a refused baud rate its start,
        // as the list of rates is the system's), then what modem.cfg holds;
        // both empty when start-up shows none.
        std::string startFirst;
        std::string startLine;
        // Send's box; empty when the page is dialled.
        std::string sendBox;
    };
    // The prefix for the dial-mode row, where start-up shows no box and only Send complains.
    const std::string noMode = std::string(res::call::NoDialModeText.en) + "\n\n";
    // Send names what start-up named, the same way.
    const std::string atStart = std::string(res::call::ModemSettingsNotInUseText.en) +
                                "\n\nWhen Tessivar started it could not take modem.cfg into use:\n";
    // Items 5 to 8 of a valid line, shared by the rows that vary only the first four items.
    const std::string tail = R"("0","False","45","")" "\r\n";
    // Example: "five items" stops after the handshaking item, so start-up's read fails with "Input
    // past end of file" and the line says it ends before the send CR item. The 10 MB row, 10 << 20
    // = 10485760 bytes, has no modem.cfg line, so its box is that first sentence alone.
    const Case cases[] = {
        {"byte-order mark before a valid line", "\xEF\xBB\xBF\"2\",\"19200\",\"ATZ\",\"TONE\"," + tail, "", "", ""},
        {"five items", R"("2","19200","ATZ","TONE","0")" "\r\n", "Input past end of file",
         "modem.cfg holds 5 of its 8 items; it ends before the send CR item.",
         atStart + "modem.cfg holds 5 of its 8 items; it ends before the send CR item."},
        {"seven items", R"("2","19200","ATZ","TONE","0","False","45")" "\r\n", "Input past end of file",
         "modem.cfg holds 7 of its 8 items; it ends before the dial prefix item.",
         atStart + "modem.cfg holds 7 of its 8 items; it ends before the dial prefix item."},
        {"empty port item", R"(,"19200","ATZ","TONE",)" + tail, "Invalid port number",
         "modem.cfg: the port item (item 1 of 8) is empty; it must be 1, 2, 3 or 4.",
         atStart + "modem.cfg: the port item (item 1 of 8) is empty; it must be 1, 2, 3 or 4."},
        // A device linked as com9 is there, but the port takes 1 to 4 only.
        {"port 9", R"("9","19200","ATZ","TONE",)" + tail, "Invalid port number",
         "modem.cfg: the port item (item 1 of 8) is \"9\"; it must be 1, 2, 3 or 4.",
         atStart + "modem.cfg: the port item (item 1 of 8) is \"9\"; it must be 1, 2, 3 or 4."},
        {"10 MB", "\"" + std::string(10 << 20, '9'), "modem.cfg is too large to read", "",
         atStart + "modem.cfg is too large to read"},
        {"bad baud rate", R"("2","abc","ATZ","TONE",)" + tail,
         "Invalid serial settings \"abc,e,7,1\": the baud rate must be one of ",
         "modem.cfg: the baud rate item (item 2 of 8) is \"abc\".",
         atStart + "modem.cfg: the baud rate item (item 2 of 8) is \"abc\"."},
        {"bad handshaking code", R"("2","19200","ATZ","TONE","7","False","45","")" "\r\n",
         "Invalid handshaking 7: use 0 (none), 1 (XOn/XOff), 2 (RTS/CTS) or 3 (RTS/CTS and XOn/XOff)",
         "modem.cfg: the handshaking item (item 5 of 8) is \"7\"; it must be 0, 1, 2 or 3.",
         atStart + "modem.cfg: the handshaking item (item 5 of 8) is \"7\"; it must be 0, 1, 2 or 3."},
        {"dial mode in no known word", R"("2","19200","ATZ","TOUCH",)" + tail, "", "",
         noMode + "modem.cfg: the dial mode item (item 4 of 8) is \"TOUCH\"; it must be TONE or PULSE."},
    };
    // An empty lock folder means no lock files are written or checked in these rows.
    serial::SerialPort::setLockFolder({});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets a new pty, and com2 and com9 both link to it. Port 9 would therefore reach
        // a real device if it were accepted.
        pty = std::make_unique<PtyPair>();
        std::filesystem::remove(dir / "com2");
        std::filesystem::create_symlink(pty->slavePath(), dir / "com2");  // the default port
        std::filesystem::remove(dir / "com9");
        std::filesystem::create_symlink(pty->slavePath(), dir / "com9");
        {
            // Written in binary so that the bytes, including the byte-order mark and the CRLF,
            // reach the file unchanged. The block closes the file and the seeding database before
            // start-up opens them.
            std::ofstream(dir / "modem.cfg", std::ios::binary) << c.modemCfg;
            auto d = seedDatabase();
            // The database file persists across rows, so persons and companies are replaced rather
            // than added to.
            d->deleteAll("Persons");
            d->deleteAll("Paging");
            addRow(*d, "Paging", {{"Paging_Co", "Skytel"}, {"Modem_Num", "5551234"}, {"Password", "PW"}});
            addRow(*d, "Persons", {{"Name", "Ana"}, {"Pin", "1234"}, {"Company", "Skytel"}});
        }
        // A fresh shared state per row, so nothing a previous start-up read carries over.
        shared = data::SharedState{};
        rt.clearRecords();
        start();
        if (c.startFirst.empty()) {
            EXPECT_TRUE(rt.boxes().empty());
        } else {
            ASSERT_EQ(rt.boxes().size(), 1u);
            const std::string& text = rt.boxes()[0].request.text;
            // rfind with position 0 returns 0 only when the text begins with startFirst.
            EXPECT_EQ(text.rfind(c.startFirst, 0), 0u) << text;
            if (c.startLine.empty()) {
                // With no modem.cfg line, the box must be exactly the first line.
                EXPECT_EQ(text, c.startFirst);
            }
        }
        if (!c.startLine.empty()) {
            const std::string& text = rt.boxes()[0].request.text;
            const std::string line = "\n\n" + c.startLine;
            // The box must end with a blank line followed by startLine, and be longer than that
            // ending.
            EXPECT_TRUE(text.size() > line.size() && text.compare(text.size() - line.size(), line.size(), line) == 0)
                << text;
            EXPECT_EQ(text.find("\n\n"), text.size() - line.size()) << text;  // the first line is whole
            EXPECT_EQ(rt.boxes()[0].request.title, "Error");
        }
        // Drains the init string or anything else start-up wrote, so the check after Send sees
        // only what Send wrote.
        pty->readFor(300ms);  // whatever start-up sent
        rt.clearRecords();
        sendHelloToTheFirstPerson();
        if (c.sendBox.empty()) {
            EXPECT_TRUE(rt.boxes().empty());
            // The page was dialled: the dial command and number appear among what the pty
            // received.
            EXPECT_NE(pty->readFor(2s, 12).find("ATDT5551234"), std::string::npos);
        } else {
            ASSERT_EQ(rt.boxes().size(), 1u);
            EXPECT_EQ(rt.boxes()[0].request.text, c.sendBox);
            EXPECT_EQ(rt.boxes()[0].request.title, "Error");
            EXPECT_EQ(pty->readFor(300ms), "");
            // A refused Send leaves no countdown timer running and the send command usable again.
            EXPECT_FALSE(window->tmrBefore.enabled());
            EXPECT_TRUE(window->Image4.enabled());
        }
        // Closes the window and the database before the next row rewrites the files.
        window.reset();
        shared.gdbMain.reset();
    }
}

// In the Spanish interface the same boxes speak Spanish throughout.
TEST_F(StartupFixture, ADamagedModemCfgIsNamedInSpanish) {
    // This is the handshaking row of the table above, in Spanish: the failure text and the
    // modem.cfg line are both Spanish, and Send repeats the same line under its Spanish sentences.
    serial::SerialPort::setLockFolder({});
    pty = std::make_unique<PtyPair>();
    std::filesystem::create_symlink(pty->slavePath(), dir / "com2");
    std::ofstream(dir / "lang.dat", std::ios::binary) << "\"SPANISH\"\r\n";
    std::ofstream(dir / "modem.cfg", std::ios::binary) << R"("2","19200","ATZ","TONE","7","False","45","")" "\r\n";
    {
        auto d = seedDatabase();
        addRow(*d, "Paging", {{"Paging_Co", "Skytel"}, {"Modem_Num", "5551234"}, {"Password", "PW"}});
        addRow(*d, "Persons", {{"Name", "Ana"}, {"Pin", "1234"}, {"Company", "Skytel"}});
    }
    start();
    const std::string line = "modem.cfg: el valor de la negociación (valor 5 de 8) es \"7\"; debe ser 0, 1, 2 o 3.";
    ASSERT_EQ(rt.boxes().size(), 1u);
    EXPECT_EQ(rt.boxes()[0].request.text,
              "Negociación no válida 7: use 0 (ninguna), 1 (XOn/XOff), 2 (RTS/CTS) o 3 (RTS/CTS y XOn/XOff)\n\n" +
                  line);
    EXPECT_EQ(rt.boxes()[0].request.title, "Error");
    rt.clearRecords();
    sendHelloToTheFirstPerson();
    ASSERT_EQ(rt.boxes().size(), 1u);
    EXPECT_EQ(rt.boxes()[0].request.text, std::string(res::call::ModemSettingsNotInUseText.es) +
                                              "\n\nAl iniciar, Tessivar no pudo usar modem.cfg:\n" + line);
}

// With working settings, start-up sends the init string followed by a carriage return to the pty,
// builds ATDT from TONE, reads send CR as 0, and shows no box.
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

// Two rows left in the queue, and persons stored out of order.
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
    // The leftover queue rows are removed, while all three persons remain and are listed sorted.
    EXPECT_EQ(rows(*shared.gdbMain, "Queue"), 0);
    EXPECT_EQ(rows(*shared.gdbMain, "Persons"), 3);
    EXPECT_EQ(personItems(), (std::vector<std::string>{"Ana", "Marta", "Zoe"}));
    EXPECT_EQ(window->cboPersons.text(), "User List");
    // Start-up leaves no work recordset open.
    EXPECT_FALSE(shared.grsWork);
}

TEST_F(StartupFixture, ADatabaseLockedByAnotherProgramStillListsThePersons) {
    // The test keeps this connection open, standing for another program on the same file.
    auto other = seedDatabase();
    addRow(*other, "Paging", {{"Paging_Co", "Skytel"}, {"Modem_Num", "5551234"}, {"Password", "PW"}});
    addRow(*other, "Persons", {{"Name", "Ana"}, {"Pin", "1"}, {"Company", "Skytel"}});
    addRow(*other, "Queue", {{"QPin", "1"}, {"QMessage", "left over"}});
    // Another program holds the write lock while the program starts.
    other->beginTrans();
    addRow(*other, "PreDefined", {{"Topic", "t"}, {"Message", "m"}});
    start();
    other->rollback();

    // The page left in the queue is told of in one box, as it is: still in
    // the table, which could not be changed, and never to be sent.
    ASSERT_EQ(rt.boxes().size(), 1u);
    const std::string& text = rt.boxes()[0].request.text;
    EXPECT_NE(text.find("not sent: 1. They stay in the queue's table, which could not be changed: "),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("They will not be sent;"), std::string::npos);
    EXPECT_EQ(text.find("have been removed"), std::string::npos);
    EXPECT_EQ(personItems(), (std::vector<std::string>{"Ana"}));
    EXPECT_FALSE(shared.grsWork);
    // Once the file is free, the next second's look removes it, and says
    // nothing more.
    rt.advance(1000);
    // After the clock advances, the queue is emptied, no new box appears, and the count is zero.
    EXPECT_EQ(rows(*shared.gdbMain, "Queue"), 0);
    EXPECT_EQ(rt.boxes().size(), 1u);
    EXPECT_EQ(window->queue().gintQueueCount(), 0);
}

TEST_F(StartupFixture, MissingFixedTableIsCreated) {
    {
        auto d = seedDatabase();
        addRow(*d, "Paging", {{"Paging_Co", "Skytel"}, {"Modem_Num", "5551234"}, {"Password", "PW"}});
        addRow(*d, "Persons", {{"Name", "Ana"}, {"Pin", "1"}, {"Company", "Skytel"}});
        // The PreDefined table is dropped before start-up, which must create it again without a
        // box.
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
    // Starts with a working modem and consumes the init string, so later pty reads show only what
    // quitting sends. The recorded service calls are cleared so that only quit's calls remain.
    void SetUp() override {
        StartupFixture::SetUp();
        useWorkingModem();
        start();
        // A fatal failure here stops the test before its body runs.
        ASSERT_EQ(pty->readFor(5s, 4), "ATZ\r");
        services.calls.clear();
        // A call under way: the schedule runs.
        window->Timer2.setEnabled(true);
    }
};

// Answering No: requestClose returns false, the question box is shown with Yes/No and default
// button 0, and the window, the Timer2 schedule, the port and the services are all left untouched.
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
    // Records, at each service call, whether quit had already been requested, to show the order of
    // the close effect and the quit.
    services.onCall = [&](const std::string&) { quitAtClose = rt.quitCalled(); };
    rt.setResponder([&](const forms::MessageBoxSpec&) { return forms::Answer::Yes; });
    // The menu's Exit goes through the same question, answered Yes here.
    window->mnuExit.click();
    EXPECT_EQ(services.calls, std::vector<std::string>{"AnimateFormClose frmQuenlo 500"});
    EXPECT_EQ(quitAtClose, std::optional<bool>(false));  // the effect plays first
    EXPECT_TRUE(rt.quitCalled());
    // No unload ran: help is not closed, nothing went to the modem.
    EXPECT_EQ(pty->readFor(300ms), "");
    EXPECT_TRUE(window->MSComm1.portOpen());
}

TEST_F(QuitTest, SpanishQuestionKeepsTheProductTitle) {
    // Switching the interface to Spanish through the menu changes the question but leaves the
    // product title.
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
        // The second message holds a CRLF. In the box its line break becomes a space, and it is
        // cut after 40 characters ("...at thr") with "..." appended.
        addRow(*d, "Queue", {{"QPin", "2"}, {"QMessage", "Call the office about the meeting\r\nat three, not four"}});
    }
    start();
    ASSERT_EQ(rt.boxes().size(), 1u);
    EXPECT_EQ(rt.boxes()[0].request.text,
              "Queued pages of the last run that were not sent: 2. They have been removed from the queue; send "
              "them again if they are still needed.\n\nUnit 1: left over\nUnit 2: Call the office about the "
              "meeting at thr...");
    // An Exclamation box, and the Queue table is empty once start-up is done.
    EXPECT_EQ(rt.boxes()[0].request.icon, forms::BoxIcon::Exclamation);
    EXPECT_EQ(rows(*shared.gdbMain, "Queue"), 0);
}

// A database the program may read but not write (another user's file):
// the box says the page left over stays in the table and will not be sent,
// not that it was removed; and says it once.
TEST_F(StartupFixture, ALeftOverPageInAReadOnlyDatabaseIsToldAsItIs) {
    // The other user must be able to reach the folder, or the case is skipped.
    if (!openToOtherUser(dir.path())) GTEST_SKIP() << "another user cannot reach the temporary folder";
    {
        auto d = seedDatabase();
        addRow(*d, "Queue", {{"QPin", "1"}, {"QMessage", "left over"}});
    }
    // The owner may write, while group and others may only read, so the other user can open the
    // file but cannot change it.
    std::filesystem::permissions(dir / "quenlo1.mdb", std::filesystem::perms::owner_read |
                                                        std::filesystem::perms::owner_write |
                                                        std::filesystem::perms::group_read |
                                                        std::filesystem::perms::others_read);
    // The window runs as another user with its own runtime and state. It is closed at the end of
    // its block, and its box texts are then written to boxes.txt, each followed by "\n--\n", for
    // this process to read.
    const auto status = runAsOtherUser([&] {
        forms::HeadlessRuntime ownRt;
        data::SharedState ownShared;
        {
            app::MainWindow w(ownRt, ownShared);
            w.show();
        }
        std::ofstream out(dir / "boxes.txt", std::ios::binary);
        for (const auto& b : ownRt.boxes()) out << b.request.text << "\n--\n";
        // Returns 0 only if the stream is still good after every write.
        return out ? 0 : 1;
    });
    // An empty status means the code could not run as another user.
    if (!status) GTEST_SKIP() << "needs root to act as another user";
    ASSERT_EQ(*status, 0);
    EXPECT_EQ(dir.read("boxes.txt"),
              "Queued pages of the last run that were not sent: 1. They stay in the queue's table, which could not "
              "be changed: attempt to write a readonly database\n\nThey will not be sent; send them again if they "
              "are still needed.\n\nUnit 1: left over\n--\n");
    // The leftover row stays in the table.
    EXPECT_EQ(rows(*seedDatabase(), "Queue"), 1);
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
        // A lock folder per row, removed when the row ends.
        TempDir locks;
        serial::SerialPort::setLockFolder(locks.path());
        pty = std::make_unique<PtyPair>();
        std::filesystem::remove(dir / "com2");
        // For the missing device, com2 links to a path that does not exist.
        std::filesystem::create_symlink(c.deviceMissing ? dir / "gone" : std::filesystem::path(pty->slavePath()),
                                        dir / "com2");
        data::writeModemConfig(workingConfig(), dir.path());
        // Built on the same folder as the window's port, so it gives the same lock-file path.
        serial::SerialPort probe(dir.path());
        if (!c.deviceMissing) {
            char owner[16];
            // The lock file holds the id right-aligned in ten columns followed by a newline. That
            // makes 11 characters plus the terminator, which fits in 16.
            std::snprintf(owner, sizeof owner, "%10ld\n", static_cast<long>(::getppid()));
            std::ofstream(probe.lockFilePath(), std::ios::binary) << owner;
        }
        rt.clearRecords();
        start();
        // The lock folder is cleared right after start-up, since this row's TempDir is removed at
        // the end of the iteration.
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

// The port's reason speaks the interface language too.
TEST_F(StartupFixture, APortThatCannotBeOpenedIsExplainedInSpanish) {
    serial::SerialPort::setLockFolder({});
    // com2 links to a missing path, so opening the port fails with the does-not-exist reason.
    std::filesystem::create_symlink(dir / "gone", dir / "com2");
    std::ofstream(dir / "lang.dat", std::ios::binary) << "\"SPANISH\"\r\n";
    data::writeModemConfig(workingConfig(), dir.path());
    const serial::SerialPort probe(dir.path());
    start();
    ASSERT_EQ(rt.boxes().size(), 1u);
    // The Spanish sentence, a blank line, then the port's name, the device path the probe gives,
    // and the reason in Spanish.
    EXPECT_EQ(rt.boxes()[0].request.text, std::string(res::call::PortNotAvailable.es) + "\n\nCOM2 (" +
                                              probe.devicePath().string() + ") no existe");
    EXPECT_EQ(rt.boxes()[0].request.title, "Error");
}

// A modem.cfg written by hand with an init string or a dial prefix longer
// than a modem takes: said as that, with the limit, not as a missing port;
// nothing goes to the modem.
TEST_F(StartupFixture, SettingsLongerThanAModemTakesAreNamedWithTheirLimit) {
    // The init string is 300 characters long and the dial prefix 70000. Start-up names only the
    // init string, with its limit of 255 and its first 40 characters, and sends nothing. Send then
    // names the dial prefix, with its limit of 226.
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
              "of the setup window and press Apply.\n\nmodem.cfg: the init string item (item 3 of 8) is \"" +
                  std::string(40, 'S') + "...\" (300 characters).");
    EXPECT_EQ(pty->readFor(300ms), "");

    rt.clearRecords();
    sendHelloToTheFirstPerson();
    ASSERT_EQ(rt.boxes().size(), 1u);
    EXPECT_EQ(rt.boxes()[0].request.text,
              "The dial prefix is 70000 characters long, and a modem takes at most 226. Shorten it on the Modem tab "
              "of the setup window and press Apply.\n\nmodem.cfg: the dial prefix item (item 8 of 8) is \"" +
                  std::string(40, '9') + "...\" (70000 characters).");
    EXPECT_EQ(pty->readFor(300ms), "");
    // The refused Send leaves no timer running and the send command enabled.
    EXPECT_FALSE(window->tmrBefore.enabled());
    EXPECT_TRUE(window->Image4.enabled());
}

}  // namespace
}  // namespace tv::test
