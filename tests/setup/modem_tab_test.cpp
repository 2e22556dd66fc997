// The modem tab's Apply: memory, the main window's serial port and modem.cfg,
// step by step, with what stays done when a step fails; the picture buttons.
#include <ostream>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "setup/setup_fixture.h"
#include "app/setup_link.h"

namespace tv::test {
namespace {

// The line Apply writes from the design texts: each item quoted, separated by commas, with an
// empty prefix and a closing CR LF.
constexpr const char* kDesignLine = "\"2\",\"19200\",\"ATZ\",\"TONE\",\"2\",\"True\",\"45\",\"\"\r\n";
// The same line with port 4, 9600 baud and handshaking 1, which Apply writes after
// typeCom4OverAnOpenCom1.
constexpr const char* kCom4Line = "\"4\",\"9600\",\"ATZ\",\"TONE\",\"1\",\"True\",\"45\",\"\"\r\n";

class ModemTab : public SetupFixture {
protected:
    // Com 4 at 9600 with XOn/XOff typed into the tab of a window loaded
    // while the port is open on Com 1.
    setup::SetupWindow& typeCom4OverAnOpenCom1() {
        // mainLink is virtual (ModemTabInACall overrides it), so this helper drives either the
        // fixture's main window or the real one.
        auto& port = mainLink().port;  // the main window's
        port.setCommPort(1);
        port.setPortOpen(true);
        auto& w = loadWindow();
        w.Combo1.setText("Com 4");
        // The blanks around 9600 show that the baud rate is trimmed: kCom4Line holds "9600".
        w.Combo2.setText(" 9600 ");
        w.Combo4.setText("XOn/XOff");
        return w;
    }
};

// With no file at start, Apply writes kDesignLine and opens the port on 2 with "19200,e,7,1" and
// RTS/CTS. It sets the dial command ATDT for TONE and the flag -1 for the ticked box, then shows
// one Information box.
TEST_F(ModemTab, DesignValuesApplied) {
    auto& w = loadWindow();
    auto& port = main->MSComm1;
    ASSERT_FALSE(port.portOpen());  // no modem.cfg at start-up: the port was never opened

    w.ApplyModemSettings();

    ASSERT_EQ(rt.boxes().size(), 1u);
    EXPECT_EQ(rt.boxes()[0].request.text, "Modem configuration has been saved");
    EXPECT_EQ(rt.boxes()[0].request.title, "Setup commited");
    EXPECT_EQ(rt.boxes()[0].request.icon, forms::BoxIcon::Information);
    EXPECT_EQ(rt.boxes()[0].request.buttons, forms::BoxButtons::Ok);
    EXPECT_EQ(modemCfg(), kDesignLine);

    EXPECT_TRUE(port.portOpen());
    EXPECT_EQ(port.commPort(), 2);
    EXPECT_EQ(port.settings(), "19200,e,7,1");
    EXPECT_EQ(port.handshaking(), serial::kRtsCts);
    EXPECT_EQ(shared.gstrDialCommand, "ATDT");
    EXPECT_EQ(shared.gstrInitString, "ATZ");
    EXPECT_EQ(shared.gintSendCR, -1);
    EXPECT_EQ(w.mousePointer(), forms::MousePointer::Default);
    // The fields keep what they show.
    EXPECT_EQ(w.txtTimeOut.text(), "45");
}

// The setup window over the real main window, whose call it must not cut.
class ModemTabInACall : public ModemTab {
protected:
    // A real MainWindow is built on the fixture's runtime and shared state. TearDown resets the
    // setup window, then the main window, then the base fixture, the reverse of creation.
    void SetUp() override {
        ModemTab::SetUp();
        mainWindow = std::make_unique<app::MainWindow>(rt, shared);
    }
    void TearDown() override {
        window.reset();
        mainWindow.reset();
        ModemTab::TearDown();
    }
    setup::MainWindowLink mainLink() override { return app::setupLinkOf(*mainWindow); }

    std::unique_ptr<app::MainWindow> mainWindow;
};

// Apply during a call saves the settings but leaves the call's port alone;
// they reach the port once the call has ended.
TEST_F(ModemTabInACall, ApplyInACallLeavesTheLineUpUntilTheCallEnds) {
    auto& port = mainWindow->MSComm1;
    auto& w = typeCom4OverAnOpenCom1();
    // While the main window counts as busy, Apply saves kCom4Line but leaves the port open on Com
    // 1 with DTR up and the old settings. HangUp then closes it, and the new port, settings and
    // XOn/XOff are in place.
    mainWindow->tmrBefore.setEnabled(true);  // dialling

    w.ApplyModemSettings();

    EXPECT_EQ(boxTexts(), std::vector<std::string>{"Modem configuration has been saved"});
    EXPECT_EQ(modemCfg(), kCom4Line);
    EXPECT_TRUE(port.portOpen());
    EXPECT_TRUE(port.dtr());
    EXPECT_EQ(port.commPort(), 1);
    EXPECT_EQ(port.settings(), "19200,e,7,1");

    mainWindow->HangUp();
    EXPECT_FALSE(port.portOpen());
    EXPECT_EQ(port.commPort(), 4);
    EXPECT_EQ(port.settings(), "9600,e,7,1");
    EXPECT_EQ(port.handshaking(), serial::kXonXoff);
}

// Start-up found modem.cfg's port wrong, and Send says so; once Apply took
// good settings into use, Send dials.
TEST_F(ModemTabInACall, ApplyTakesBackWhatStartUpFoundWrong) {
    // Port 9 in the file is refused when Send is tried, in a box that quotes the "9". An Apply
    // with Com 2 puts a valid port into use, so the next Send shows no box and starts dialling.
    writeModemCfg("\"9\",\"19200\",\"ATZ\",\"TONE\",\"0\",\"False\",\"45\",\"\"\r\n");
    addCompany("Skytel", "5551234", "PW");
    addPerson("Ana", "1234", "Skytel");
    mainWindow->StartMainWindow();
    // Clears the records, picks the first person, types a message and sends, then returns the
    // texts of the boxes shown.
    const auto send = [&] {
        rt.clearRecords();
        mainWindow->cboPersons.choose(0);
        mainWindow->txtMessage.setText("Hello");
        mainWindow->SendPage();
        return boxTexts();
    };
    const auto refused = send();
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_NE(refused[0].find("is \"9\"; it must be 1, 2, 3 or 4."), std::string::npos) << refused[0];

    auto& w = loadWindow();
    w.Combo1.setText("Com 2");
    w.Combo4.setText("None");
    w.ApplyModemSettings();
    // Unloads the setup window so that Send runs on the main window alone.
    window.reset();
    EXPECT_TRUE(send().empty());
    EXPECT_TRUE(mainWindow->tmrBefore.enabled());  // dialling
}

// An open port is closed and opened again: it ends open on Com 4, with 9600 and XOn/XOff, and the
// file holds kCom4Line.
TEST_F(ModemTab, AnOpenPortIsClosedAndOpenedAgainWithTheNewSettings) {
    auto& port = main->MSComm1;
    auto& w = typeCom4OverAnOpenCom1();

    w.ApplyModemSettings();

    EXPECT_EQ(boxTexts(), std::vector<std::string>{"Modem configuration has been saved"});
    EXPECT_TRUE(port.portOpen());
    EXPECT_EQ(port.commPort(), 4);
    EXPECT_EQ(port.settings(), "9600,e,7,1");
    EXPECT_EQ(port.handshaking(), serial::kXonXoff);
    EXPECT_EQ(modemCfg(), kCom4Line);
}

struct TypedCase {
    const char* name;
    // Edits tab 0 of the loaded window before Apply runs.
    std::function<void(setup::SetupWindow&)> type;
    std::string line;           // modem.cfg after Apply
    std::string dialCommand;    // gstrDialCommand after Apply (it starts as "ATDP")
    int handshaking;            // the port's after Apply
    std::string timeOutBox;     // txtTimeOut after Apply
    // Test names show the case, not its bytes.
    friend void PrintTo(const TypedCase& c, std::ostream* os) { *os << c.name; }
};

class TypedTexts : public SetupFixture, public ::testing::WithParamInterface<TypedCase> {};

// No modem.cfg at start: the port and handshaking items were never set.
TEST_P(TypedTexts, AreTakenByTheirRules) {
    const auto& c = GetParam();
    // Starting from "ATDP" lets an "ATDT" result prove that the TONE dial mode was applied.
    shared.gstrDialCommand = "ATDP";
    auto& w = loadWindow();
    c.type(w);

    w.ApplyModemSettings();

    EXPECT_EQ(boxTexts(), std::vector<std::string>{"Modem configuration has been saved"});
    EXPECT_EQ(modemCfg(), c.line);
    EXPECT_EQ(shared.gstrDialCommand, c.dialCommand);
    EXPECT_EQ(main->MSComm1.handshaking(), c.handshaking);
    EXPECT_EQ(w.txtTimeOut.text(), c.timeOutBox);
    EXPECT_TRUE(main->MSComm1.portOpen());
}

// "COM2" matches no list entry, so the port item is written empty (the line opens with a comma)
// while the port still uses 2. An unlisted handshaking text is written empty and gives handshaking
// 0. An emptied time-out writes "30" yet the box stays empty, while letters are written as typed.
// The dial mode is trimmed and its case kept, and PULSE gives ATDP. The init string is trimmed,
// but the prefix keeps its blanks.
INSTANTIATE_TEST_SUITE_P(
    Fields, TypedTexts,
    ::testing::Values(
        TypedCase{"PortInCapitals", [](auto& w) { w.Combo1.setText("COM2"); },
                  ",\"19200\",\"ATZ\",\"TONE\",\"2\",\"True\",\"45\",\"\"\r\n", "ATDT", 2, "45"},
        TypedCase{"HandshakingOutsideTheList", [](auto& w) { w.Combo4.setText("none"); },
                  "\"2\",\"19200\",\"ATZ\",\"TONE\",,\"True\",\"45\",\"\"\r\n", "ATDT", 0, "45"},
        TypedCase{"TimeOutEmptied", [](auto& w) { w.txtTimeOut.setText(""); },
                  "\"2\",\"19200\",\"ATZ\",\"TONE\",\"2\",\"True\",\"30\",\"\"\r\n", "ATDT", 2, ""},
        TypedCase{"TimeOutLetters", [](auto& w) { w.txtTimeOut.setText("ab"); },
                  "\"2\",\"19200\",\"ATZ\",\"TONE\",\"2\",\"True\",\"ab\",\"\"\r\n", "ATDT", 2, "ab"},
        TypedCase{"DialModeInLowerCase", [](auto& w) { w.Combo3.setText(" tone "); },
                  "\"2\",\"19200\",\"ATZ\",\"tone\",\"2\",\"True\",\"45\",\"\"\r\n", "ATDT", 2, "45"},
        TypedCase{"PulseAndTrimmedInit",
                  [](auto& w) {
                      w.Combo3.setText("PULSE");
                      w.txtInit.setText("  AT&F  ");
                  },
                  "\"2\",\"19200\",\"AT&F\",\"PULSE\",\"2\",\"True\",\"45\",\"\"\r\n", "ATDP", 2, "45"},
        TypedCase{"PrefixKeepsItsBlanks", [](auto& w) { w.txtPrefix.setText(" 9, "); },
                  "\"2\",\"19200\",\"ATZ\",\"TONE\",\"2\",\"True\",\"45\",\" 9, \"\r\n", "ATDT", 2, "45"},
        TypedCase{"SendCROff", [](auto& w) { w.chkCR.setValue(0); },
                  "\"2\",\"19200\",\"ATZ\",\"TONE\",\"2\",\"False\",\"45\",\"\"\r\n", "ATDT", 2, "45"}),
    [](const auto& info) { return std::string(info.param.name); });

// Once a file was read, an unlisted handshaking text keeps the file's item "3" in memory and on
// the port (RTS/XOn/XOff); the file's False gives the flag 0.
TEST_F(ModemTab, HandshakingOutsideTheListKeepsTheItemReadFromTheFile) {
    writeModemCfg("\"2\",\"19200\",\"ATZ\",\"TONE\",\"3\",\"False\",\"45\",\"\"\r\n");
    auto& w = loadWindow();
    w.Combo4.setText("none");
    w.ApplyModemSettings();
    EXPECT_EQ(shared.modem.Handshaking, "3");
    EXPECT_EQ(main->MSComm1.handshaking(), serial::kRtsCtsXonXoff);
    EXPECT_EQ(shared.gintSendCR, 0);
}

// The port refuses "abc", and Apply stops there with one Critical Error box. Steps done before it
// stay done: the port item and port number 3, the baud item, and the port closed. The settings,
// the init item, gstrInitString and the file are untouched.
TEST_F(ModemTab, ABaudRateThePortRefusesLeavesTheEarlierStepsDone) {
    writeModemCfg(kDesignLine);
    auto& port = main->MSComm1;
    port.setPortOpen(true);
    shared.gstrInitString = "old";
    auto& w = loadWindow();
    w.Combo1.setText("Com 3");
    w.Combo2.setText("abc");
    w.txtInit.setText("ATX");

    w.ApplyModemSettings();

    ASSERT_EQ(rt.boxes().size(), 1u);
    EXPECT_EQ(rt.boxes()[0].request.title, "Error");
    EXPECT_EQ(rt.boxes()[0].request.icon, forms::BoxIcon::Critical);
    EXPECT_FALSE(rt.boxes()[0].request.text.empty());
    EXPECT_EQ(w.mousePointer(), forms::MousePointer::Default);
    // Done before the failure.
    EXPECT_EQ(shared.modem.CommPort, "3");
    EXPECT_EQ(port.commPort(), 3);
    EXPECT_EQ(shared.modem.BaudRate, "abc");
    EXPECT_FALSE(port.portOpen());
    // Not done.
    EXPECT_EQ(port.settings(), "19200,e,7,1");
    EXPECT_EQ(shared.modem.InitString, "ATZ");
    EXPECT_EQ(shared.gstrInitString, "old");
    EXPECT_EQ(modemCfg(), kDesignLine);
}

// The Spanish window gives the port's refusal in Spanish.
TEST_F(ModemTab, ABaudRateThePortRefusesIsSaidInSpanish) {
    shared.gstrLanguage = "SPANISH";
    auto& w = loadWindow();
    w.Combo2.setText("abc");
    w.ApplyModemSettings();
    ASSERT_EQ(rt.boxes().size(), 1u);
    EXPECT_EQ(rt.boxes()[0].request.title, "Error");
    // The message opens with the settings string the port was given, "abc,e,7,1", quoted.
    const std::string start = "Configuración de la línea serie no válida \"abc,e,7,1\": los baudios deben ser uno de ";
    EXPECT_EQ(rt.boxes()[0].request.text.substr(0, start.size()), start) << rt.boxes()[0].request.text;
}

// The refusal comes before the file step, so a first run leaves no modem.cfg behind.
TEST_F(ModemTab, ABaudRateRefusedOnAFirstRunWritesNoFile) {
    auto& w = loadWindow();
    w.Combo2.setText("abc");
    w.ApplyModemSettings();
    ASSERT_EQ(rt.boxes().size(), 1u);
    EXPECT_EQ(rt.boxes()[0].request.title, "Error");
    EXPECT_FALSE(modemCfgExists());
}

TEST_F(ModemTab, APortThatCannotOpenFailsAfterTheFileIsWritten) {
    // Points com2 in the fixture's directory at a missing path so that opening the port fails. The
    // file is already written by then, and the time-out and dial command are set, so opening is
    // the last step.
    std::filesystem::remove(dir / "com2");
    std::filesystem::create_symlink(dir / "no-such-device", dir / "com2");
    auto& w = loadWindow();

    w.ApplyModemSettings();

    ASSERT_EQ(rt.boxes().size(), 1u);
    EXPECT_EQ(rt.boxes()[0].request.title, "Error");
    EXPECT_EQ(modemCfg(), kDesignLine);
    EXPECT_FALSE(main->MSComm1.portOpen());
    EXPECT_EQ(shared.modem.TimeOut, "45");
    EXPECT_EQ(shared.gstrDialCommand, "ATDT");
}

TEST_F(ModemTab, SpanishConfirmation) {
    shared.gstrLanguage = "SPANISH";
    auto& w = loadWindow();
    w.ApplyModemSettings();
    ASSERT_EQ(rt.boxes().size(), 1u);
    EXPECT_EQ(rt.boxes()[0].request.text, "Configuración del modem ha sido guardada");
    EXPECT_EQ(rt.boxes()[0].request.title, "Configuración");
}

// SSCommand1's click handler is still set to Apply, whether or not the button is shown.
TEST_F(ModemTab, HiddenApplyButtonApplies) {
    auto& w = loadWindow();
    ASSERT_NE(w.SSCommand1.onClick, nullptr);
    w.SSCommand1.onClick();
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"Modem configuration has been saved"});
}

TEST_F(ModemTab, ApplyPicturesPressAndReleaseWithTheLeftButtonOnly) {
    for (const char* language : {"ENGLISH", "SPANISH"}) {
        SCOPED_TRACE(language);
        shared.gstrLanguage = language;
        rt.clearRecords();
        auto& w = loadWindow();
        const bool english = std::string(language) == "ENGLISH";
        // English pairs Image3 (up) with Image2 (pressed); Spanish pairs Image4 with Image5.
        forms::Picture& up = english ? w.Image3 : w.Image4;
        forms::Picture& pressed = english ? w.Image2 : w.Image5;

        // Other buttons do nothing; the picture does not move.
        up.mouseDown(forms::MouseButton::Right, 10, 10);
        EXPECT_TRUE(up.visible());
        w.mouseUp(forms::MouseButton::Right, 10, 10);
        EXPECT_TRUE(up.visible());
        EXPECT_TRUE(rt.boxes().empty());

        up.mouseDown(forms::MouseButton::Left, 10, 10);
        EXPECT_FALSE(up.visible());
        EXPECT_TRUE(pressed.visible());
        EXPECT_TRUE(rt.boxes().empty());
        // The release reaches the pressed picture wherever the pointer is.
        w.mouseUp(forms::MouseButton::Left, 99999, 99999);
        // Releasing the left button restores the up picture and runs Apply: one Information box,
        // and the port opens.
        EXPECT_TRUE(up.visible());
        ASSERT_EQ(rt.boxes().size(), 1u);
        EXPECT_EQ(rt.boxes()[0].request.icon, forms::BoxIcon::Information);
        EXPECT_TRUE(main->MSComm1.portOpen());
    }
}

}  // namespace
}  // namespace tv::test

namespace tv::test {
namespace {

// Every item differs from the design, the prefix included, so a write-back of design texts would
// show.
constexpr const char* kOperatorsLine = "\"1\",\"9600\",\"ATX3\",\"PULSE\",\"1\",\"False\",\"20\",\"9,\"\r\n";

// The load fails on the database after reading the file and filling the lists. Tab 0 still shows
// the file's items, and Apply writes the same line back without treating the file as unreadable.
TEST_F(ModemTab, AFailedDatabaseStillShowsTheFilesSettingsAndApplyKeepsThem) {
    writeModemCfg(kOperatorsLine);
    shared.gdbMain->dropTable("Persons");  // the load fails on the database first
    auto& w = loadWindow();
    ASSERT_EQ(rt.boxes().size(), 1u);
    EXPECT_EQ(rt.boxes()[0].request.title, "Error");
    EXPECT_EQ(w.Combo1.text(), "Com 1");
    EXPECT_EQ(w.Combo2.text(), "9600");
    EXPECT_EQ(w.txtInit.text(), "ATX3");
    EXPECT_EQ(w.Combo3.text(), "PULSE");
    EXPECT_EQ(w.Combo4.text(), "XOn/XOff");
    EXPECT_EQ(w.chkCR.value(), 0);
    EXPECT_EQ(w.txtTimeOut.text(), "20");
    EXPECT_EQ(w.Combo1.itemCount(), 4);  // the lists are there to pick from

    rt.clearRecords();
    w.ApplyModemSettings();
    EXPECT_EQ(modemCfg(), kOperatorsLine);
}

TEST_F(ModemTab, AFileThatCouldNotBeReadIsReplacedOnlyWhenTheOperatorSaysSo) {
    // There, but unreadable: a link to nothing.
    std::filesystem::create_symlink(dir / "gone.cfg", dir / "modem.cfg");
    // A link to a missing file makes the load fail with an Error box. Apply then asks a Question
    // whose default button is No, and a No leaves the link, and the port closed, as they were.
    auto& w = loadWindow();
    ASSERT_EQ(rt.boxes().size(), 1u);
    EXPECT_EQ(rt.boxes()[0].request.title, "Error");
    rt.clearRecords();
    rt.setResponder([](const forms::MessageBoxSpec&) { return forms::Answer::No; });
    w.ApplyModemSettings();
    ASSERT_EQ(rt.boxes().size(), 1u);
    EXPECT_EQ(rt.boxes()[0].request.icon, forms::BoxIcon::Question);
    EXPECT_EQ(rt.boxes()[0].request.defaultButton, 1);  // No
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "modem.cfg"));
    EXPECT_FALSE(main->MSComm1.portOpen());
}

TEST_F(ModemTab, AFileTheUserMayNotWriteIsKeptWithAnErrorBox) {
    // A read-only file and a file with no permissions at all. With none the load cannot read it,
    // so the Yes responder answers Apply's question; either way Apply ends on a "Permission
    // denied" Error box.
    for (const auto mode : {std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                std::filesystem::perms::others_read,
                            std::filesystem::perms::none}) {
        SCOPED_TRACE(static_cast<int>(mode));
        writeModemCfg(kOperatorsLine);
        std::filesystem::permissions(dir / "modem.cfg", mode);
        auto& w = loadWindow();
        rt.clearRecords();
        rt.setResponder([](const forms::MessageBoxSpec&) { return forms::Answer::Yes; });
        w.Combo2.setText("19200");
        w.ApplyModemSettings();
        ASSERT_FALSE(rt.boxes().empty());
        EXPECT_EQ(rt.boxes().back().request.title, "Error");
        EXPECT_EQ(rt.boxes().back().request.text, "Cannot write modem.cfg: Permission denied");
        // Access is given back before the file is read, compared with the line first written, and
        // then removed so the next mode starts clean.
        std::filesystem::permissions(dir / "modem.cfg", std::filesystem::perms::owner_all);
        EXPECT_EQ(modemCfg(), kOperatorsLine);
        std::filesystem::remove(dir / "modem.cfg");
    }
}

}  // namespace
}  // namespace tv::test

namespace tv::test {
namespace {

// An init string or a dial prefix longer than a modem takes is refused with
// a box that names the field and its limit; nothing changes: not the items,
// not the port, not modem.cfg.
TEST_F(ModemTab, SettingsLongerThanAModemTakesAreRefusedBeforeAnythingChanges) {
    struct Case {
        const char* name;
        std::string init;
        std::string prefix;
        const char* box;
    };
    // The limits are 255 characters for the init string and 226 for the prefix; each case goes one
    // or many characters over.
    const Case cases[] = {
        {"init string", std::string(256, 'S'), "",
         "The init string is 256 characters long, and a modem takes at most 255. Shorten it on the Modem tab of "
         "the setup window and press Apply."},
        {"dial prefix", "ATZ", std::string(100000, '9'),
         "The dial prefix is 100000 characters long, and a modem takes at most 226. Shorten it on the Modem tab "
         "of the setup window and press Apply."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeModemCfg(kDesignLine);
        auto& w = typeCom4OverAnOpenCom1();
        rt.clearRecords();
        // The checks run before any step: memory, the file and the port open on Com 1 must all be
        // as they were.
        const data::ModemConfig before = shared.modem;
        w.txtInit.setText(c.init);
        w.txtPrefix.setText(c.prefix);
        w.ApplyModemSettings();
        ASSERT_EQ(rt.boxes().size(), 1u);
        EXPECT_EQ(rt.boxes()[0].request.title, "Error");
        EXPECT_EQ(rt.boxes()[0].request.text, c.box);
        EXPECT_EQ(shared.modem, before);
        EXPECT_EQ(modemCfg(), kDesignLine);
        EXPECT_TRUE(main->MSComm1.portOpen());
        EXPECT_EQ(main->MSComm1.commPort(), 1);
        // Closes the port so each case starts from the same closed state.
        main->MSComm1.setPortOpen(false);
    }
    // At the limits both are taken.
    auto& w = loadWindow();
    rt.clearRecords();
    // Exactly at both limits, Apply goes through to the saved box.
    w.txtInit.setText(std::string(255, 'S'));
    w.txtPrefix.setText(std::string(226, '9'));
    w.ApplyModemSettings();
    ASSERT_EQ(rt.boxes().size(), 1u);
    EXPECT_EQ(rt.boxes()[0].request.text, "Modem configuration has been saved");
}

}  // namespace
}  // namespace tv::test
