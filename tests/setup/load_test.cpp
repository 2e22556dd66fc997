// The setup window's load: the modem tab from modem.cfg, the record tabs and
// the groups from the database, the Spanish captions, the failure rule, and
// the opening on a tab.
#include <ostream>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "setup/setup_fixture.h"

namespace tv::test {
namespace {

using SetupLoad = SetupFixture;

// Builds a config whose items all differ from the tab's design texts (Com 2, 19200, ATZ, TONE,
// RTS/CTS, 45), so a test can tell whether the load copied memory onto tab 0 or left the design in
// place.
data::ModemConfig someConfig() {
    data::ModemConfig c;
    c.CommPort = "3";
    c.BaudRate = "9600";
    c.InitString = "AT&F";
    c.DialMode = "PULSE";
    c.Handshaking = "1";
    c.SendCR = "False";
    c.TimeOut = "20";
    c.DialPrefix = "9,";
    return c;
}

// With no modem.cfg in the fixture's directory, the load shows no box and keeps the design texts
// on tab 0, and only the dial prefix comes from memory. The shared config and the send-CR flag are
// compared afterwards to prove the load wrote nothing back.
TEST_F(SetupLoad, WithoutModemCfgTabZeroKeepsItsDesignAndMemoryIsUntouched) {
    shared.modem = someConfig();
    // The flag is 0 while chkCR is expected at 1, so without a file the check box keeps its design
    // value and is not driven from this flag.
    shared.gintSendCR = 0;
    auto& w = loadWindow();

    EXPECT_TRUE(rt.boxes().empty());
    EXPECT_EQ(w.Combo1.text(), "Com 2");
    EXPECT_EQ(w.Combo2.text(), "19200");
    EXPECT_EQ(w.txtInit.text(), "ATZ");
    EXPECT_EQ(w.Combo3.text(), "TONE");
    EXPECT_EQ(w.Combo4.text(), "RTS/CTS");
    EXPECT_EQ(w.txtTimeOut.text(), "45");
    EXPECT_EQ(w.chkCR.value(), 1);
    // The prefix held in memory is shown even without a file.
    EXPECT_EQ(w.txtPrefix.text(), "9,");
    // Memory must equal a fresh someConfig(): the load neither cleared nor overwrote any item when
    // the file was absent.
    EXPECT_EQ(shared.modem, someConfig());
    EXPECT_EQ(shared.gintSendCR, 0);

    // The lists are filled, in order, and leave the texts alone.
    EXPECT_EQ(w.Combo1.items(), (std::vector<std::string>{"Com 1", "Com 2", "Com 3", "Com 4"}));
    EXPECT_EQ(w.Combo2.items(), (std::vector<std::string>{"300", "1200", "9600", "19200"}));
    EXPECT_EQ(w.Combo3.items(), (std::vector<std::string>{"TONE", "PULSE"}));
    EXPECT_EQ(w.Combo4.items(),
              (std::vector<std::string>{"No handshaking", "XOn/XOff", "RTS/CTS", "RTS/XOn/XOff"}));
    EXPECT_EQ(w.Combo4.text(), "RTS/CTS");

    // Reaching the last step of the load plays music.mid from the fixture's directory exactly
    // once, and the pointer is Default afterwards.
    ASSERT_EQ(music.played.size(), 1u);
    EXPECT_EQ(music.played[0], dir / "music.mid");
    EXPECT_EQ(w.mousePointer(), forms::MousePointer::Default);
}

// The file name is matched with its letter case: MODEM.CFG is not read, so tab 0 keeps its design
// and the CommPort item stays without a value.
TEST_F(SetupLoad, ModemCfgUnderAnotherLetterCaseIsNotThere) {
    dir.write("MODEM.CFG", "\"1\",\"300\",\"X\",\"PULSE\",\"0\",\"False\",\"10\",\"\"\r\n");
    auto& w = loadWindow();
    EXPECT_EQ(w.Combo1.text(), "Com 2");
    EXPECT_EQ(w.Combo2.text(), "19200");
    EXPECT_FALSE(shared.modem.CommPort.has_value());
}

// Pairs one modem.cfg line with what the load must show for it: the seven texts of tab 0, the
// check box value and the send-CR flag.
struct ShownCase {
    const char* name;
    std::string line;
    std::string combo1, combo2, init, combo3, combo4, timeOut, prefix;
    int chk;
    std::int16_t sendCR;  // gintSendCR after the load; it starts at 7 to show "unchanged"
    // Test names show the case, not its bytes.
    friend void PrintTo(const ShownCase& c, std::ostream* os) { *os << c.name; }
};

class ModemCfgShown : public SetupFixture, public ::testing::WithParamInterface<ShownCase> {};

// Each case writes its line, loads, and compares tab 0 with the expected texts. Memory is checked
// against parseModemConfig's own result for the same line, so this test pins what the window shows
// from the items, not how the line is split.
TEST_P(ModemCfgShown, ItemsGoToMemoryAndTabZero) {
    const auto& c = GetParam();
    writeModemCfg(c.line);
    // Neither -1 nor 0, the two values True and False give in these cases, so a case that expects
    // 7 proves the load left the flag alone.
    shared.gintSendCR = 7;
    auto& w = loadWindow();

    // Streaming the first box's text makes a failure name the error the load reported.
    EXPECT_TRUE(rt.boxes().empty()) << (rt.boxes().empty() ? "" : rt.boxes()[0].request.text);
    EXPECT_EQ(w.Combo1.text(), c.combo1);
    EXPECT_EQ(w.Combo2.text(), c.combo2);
    EXPECT_EQ(w.txtInit.text(), c.init);
    EXPECT_EQ(w.Combo3.text(), c.combo3);
    EXPECT_EQ(w.Combo4.text(), c.combo4);
    EXPECT_EQ(w.txtTimeOut.text(), c.timeOut);
    EXPECT_EQ(w.txtPrefix.text(), c.prefix);
    EXPECT_EQ(w.chkCR.value(), c.chk);
    EXPECT_EQ(shared.gintSendCR, c.sendCR);

    data::ModemConfig expected;
    data::parseModemConfig(c.line, expected);
    EXPECT_EQ(shared.modem, expected);
}

// Ports 1 to 4 show as Com 1 to Com 4, and handshaking items 0 to 3 pick Combo4's entries in list
// order: 0 No handshaking (Other), 1 XOn/XOff (ByteOrderMark), 2 RTS/CTS (Design), 3 RTS/XOn/XOff
// (LowerCaseTrue). True ticks chkCR and sets the flag to -1; False clears it and sets 0. The baud
// rate, init string, dial mode, time-out and prefix are copied as read, blanks included (" 9, ").
INSTANTIATE_TEST_SUITE_P(
    Files, ModemCfgShown,
    ::testing::Values(
        ShownCase{"Design", "\"2\",\"19200\",\"ATZ\",\"TONE\",\"2\",\"True\",\"45\",\"\"\r\n", "Com 2", "19200", "ATZ",
                  "TONE", "RTS/CTS", "45", "", 1, -1},
        ShownCase{"Other", "\"4\",\"1200\",\"AT&F\",\"PULSE\",\"0\",\"False\",\"9\",\" 9, \"\r\n", "Com 4", "1200",
                  "AT&F", "PULSE", "No handshaking", "9", " 9, ", 0, 0},
        // A port outside 1-4 and a handshaking outside 0-3 leave the built-in texts.
        ShownCase{"PortSeven", "\"7\",\"300\",\"ATZ\",\"TONE\",\"9\",\"True\",\"45\",\"\"\r\n", "Com 2", "300", "ATZ",
                  "TONE", "RTS/CTS", "45", "", 1, -1},
        // Only "True" and "False" exactly change the flag and the box.
        ShownCase{"LowerCaseTrue", "\"1\",\"9600\",\"ATZ\",\"tone\",\"3\",\"true\",\"45\",\"\"\r\n", "Com 1", "9600",
                  "ATZ", "tone", "RTS/XOn/XOff", "45", "", 1, 7},
        // Unset items (never chosen) show as empty texts where shown as read.
        ShownCase{"UnsetItems", ",,,,,,,\r\n", "Com 2", "", "", "", "RTS/CTS", "", "", 1, 7},
        // An editor's byte-order mark before the line is nothing.
        ShownCase{"ByteOrderMark", "\xEF\xBB\xBF\"3\",\"9600\",\"ATZ\",\"PULSE\",\"1\",\"False\",\"20\",\"8\"\r\n",
                  "Com 3", "9600", "ATZ", "PULSE", "XOn/XOff", "20", "8", 0, 0},
        // A baud rate no port takes is shown as read; Apply is where it is refused.
        ShownCase{"BadBaudRate", "\"2\",\"abc\",\"ATZ\",\"TONE\",\"2\",\"True\",\"45\",\"\"\r\n", "Com 2", "abc",
                  "ATZ", "TONE", "RTS/CTS", "45", "", 1, -1}),
    [](const auto& info) { return std::string(info.param.name); });

// The Spanish window says in Spanish where modem.cfg ends.
TEST_F(SetupLoad, FiveItemsAreNamedInSpanish) {
    // The line stops after the fifth item, handshaking, yet Combo4 still shows XOn/XOff for its
    // item 1: the items read before the end reach the tab, and one Error box counts them (5 of 8)
    // and names the first missing one.
    shared.gstrLanguage = "SPANISH";
    writeModemCfg("\"3\",\"1200\",\"ATX\",\"PULSE\",\"1\"\r\n");
    auto& w = loadWindow();
    EXPECT_EQ(w.Combo4.text(), "XOn/XOff");
    ASSERT_EQ(rt.boxes().size(), 1u);
    EXPECT_EQ(rt.boxes()[0].request.title, "Error");
    EXPECT_EQ(rt.boxes()[0].request.text,
              "Se leyó más allá del final del archivo\n\nmodem.cfg tiene 5 de sus 8 valores; termina antes del valor "
              "del envío de CR.");
}

// With seven of eight items the load stops on the missing prefix. It shows one Critical box with
// only an OK button, skips every later step (lists, record tabs, groups, prefix, music) and keeps
// the seven items in memory and on tab 0. The edit mode is not set to View either.
TEST_F(SetupLoad, SevenItemsFailWithOneErrorBoxAndKeepWhatWasRead) {
    addCompany("Skytel", "5551234", "SECRET");
    addPerson("Ana", "1234", "Skytel");
    addGroup("GROUPSales");
    // The short file never reaches this item, so it must survive the failed load.
    shared.modem.DialPrefix = "8,";
    state.gstrEditMode = setup::EntryMode::AddCompany;
    writeModemCfg("\"3\",\"1200\",\"ATX\",\"PULSE\",\"1\",\"False\",\"30\"\r\n");

    int tabShown = -1;
    // openOn opens the window on the given tab and runs the callback while it is shown; tabShown
    // proves a failed load still opens on tab 2.
    ASSERT_TRUE(openOn(2, [&](setup::SetupWindow& w) {
        tabShown = w.SSTab1.currentTab();
        // The seven items are in memory and on the tab.
        EXPECT_EQ(w.Combo1.text(), "Com 3");
        EXPECT_EQ(w.Combo2.text(), "1200");
        EXPECT_EQ(w.txtInit.text(), "ATX");
        EXPECT_EQ(w.Combo4.text(), "XOn/XOff");
        EXPECT_EQ(w.chkCR.value(), 0);
        EXPECT_EQ(w.txtTimeOut.text(), "30");
        // Nothing after the failing step.
        EXPECT_EQ(w.Combo1.itemCount(), 0);
        EXPECT_EQ(w.cboCompany.itemCount(), 0);
        EXPECT_EQ(w.txtName.text(), "");
        EXPECT_EQ(w.txtPaging.text(), "");
        EXPECT_EQ(w.Combo5.itemCount(), 0);
        EXPECT_EQ(w.Outline1.itemCount(), 0);
        EXPECT_EQ(w.txtPrefix.text(), "");
        EXPECT_EQ(w.mousePointer(), forms::MousePointer::Default);
    }));
    EXPECT_EQ(tabShown, 2);
    ASSERT_EQ(rt.boxes().size(), 1u);
    EXPECT_EQ(rt.boxes()[0].request.title, "Error");
    EXPECT_EQ(rt.boxes()[0].request.icon, forms::BoxIcon::Critical);
    EXPECT_EQ(rt.boxes()[0].request.buttons, forms::BoxButtons::Ok);
    EXPECT_EQ(rt.boxes()[0].request.text,
              "Input past end of file\n\nmodem.cfg holds 7 of its 8 items; it ends before the dial prefix item.");
    EXPECT_EQ(shared.modem.CommPort, "3");
    EXPECT_EQ(shared.modem.TimeOut, "30");
    EXPECT_EQ(shared.modem.DialPrefix, "8,");  // the eighth item was never read
    // The sixth item, False, set the flag to 0 before the failure.
    EXPECT_EQ(shared.gintSendCR, 0);
    EXPECT_EQ(state.gstrEditMode, setup::EntryMode::AddCompany);
    EXPECT_TRUE(music.played.empty());

    // The file was let go: Apply rewrites it whole, once the operator agrees
    // to replace a file that could not be read.
    rt.clearRecords();
    auto& w = loadWindow();
    // Drops the load's Error box so that only Apply's boxes are counted.
    rt.clearRecords();
    rt.setResponder([](const forms::MessageBoxSpec&) { return forms::Answer::No; });
    w.ApplyModemSettings();
    ASSERT_EQ(rt.boxes().size(), 1u);
    EXPECT_EQ(rt.boxes()[0].request.buttons, forms::BoxButtons::YesNo);
    EXPECT_EQ(modemCfg(), "\"3\",\"1200\",\"ATX\",\"PULSE\",\"1\",\"False\",\"30\"\r\n");
    rt.clearRecords();
    // With Yes, Apply goes on: the question comes first, then the saved box. The file is rewritten
    // with all eight items, and the prefix is written as "" because txtPrefix was left empty, not
    // as the 8, still in memory.
    rt.setResponder([](const forms::MessageBoxSpec&) { return forms::Answer::Yes; });
    w.ApplyModemSettings();
    ASSERT_EQ(boxTexts(), (std::vector<std::string>{
                              "modem.cfg could not be read when this window opened, so these are not its settings. "
                              "Replace it with them?",
                              "Modem configuration has been saved"}));
    EXPECT_EQ(modemCfg(), "\"3\",\"1200\",\"ATX\",\"PULSE\",\"1\",\"False\",\"30\",\"\"\r\n");
}

// Companies and persons are added in an order that differs from their sorted order, so sorting and
// first-row choice can be told apart.
TEST_F(SetupLoad, RecordTabsShowTheFirstRowsAndTheModeIsView) {
    addCompany("Skytel", "5551234", "SECRET");
    addCompany("Metro", "5559876", "METROPW");
    addCompany("Alfa", "5550000", "A");
    addPerson("Dario", "4567", "Metro");
    addPerson("ana", "1234", "Skytel");
    addPerson("Bruno", "2345", "Skytel");
    state.gstrEditMode = setup::EntryMode::AddCompany;
    auto& w = loadWindow();

    EXPECT_TRUE(rt.boxes().empty());
    // A completed load sets the mode to View, whatever mode it found.
    EXPECT_EQ(state.gstrEditMode, setup::EntryMode::View);
    // The company list sorts itself; the person list too.
    EXPECT_EQ(w.cboCompany.items(), (std::vector<std::string>{"Alfa", "Metro", "Skytel"}));
    EXPECT_EQ(w.List1.items(), (std::vector<std::string>{"ana", "Bruno", "Dario"}));
    // The first person and the first company in table order.
    EXPECT_EQ(w.txtName.text(), "Dario");
    EXPECT_EQ(w.txtUnit.text(), "4567");
    EXPECT_EQ(w.cboCompany.text(), "Metro");
    // The company tab shows the first Paging row, the first company added, while cboCompany shows
    // the first person's company; the two tabs are fed from separate sets.
    EXPECT_EQ(w.txtPaging.text(), "Skytel");
    EXPECT_EQ(w.txtPhone.text(), "5551234");
    EXPECT_EQ(w.txtPassword.text(), "SECRET");
    EXPECT_EQ(w.txtPassword.passwordChar(), '*');  // the password is held as stored but never shown
    // The browse sets stay open; the list set is closed.
    ASSERT_TRUE(shared.grsPersons && shared.grsPaging);
    EXPECT_TRUE(shared.grsPersons->isOpen());
    EXPECT_TRUE(shared.grsPaging->isOpen());
    EXPECT_EQ(shared.grsPaging->field("Paging_Co"), "Skytel");
    EXPECT_FALSE(shared.grsWork->isOpen());
    // The view state.
    EXPECT_FALSE(w.txtName.enabled());
    EXPECT_FALSE(w.cboCompany.enabled());
    EXPECT_FALSE(w.cmdSave.enabled());
    EXPECT_FALSE(w.cmdSaveP.enabled());
    EXPECT_TRUE(w.cmdEdit.enabled());
}

// With no persons, cboCompany keeps a prompt whose text follows gstrLanguage, while the company
// tab still shows the first Paging row. Each pass reloads the window over the same database.
TEST_F(SetupLoad, EmptyPersonsLeavesThePromptInEitherLanguage) {
    addCompany("Skytel", "5551234", "SECRET");
    for (const char* language : {"ENGLISH", "SPANISH"}) {
        shared.gstrLanguage = language;
        auto& w = loadWindow();
        EXPECT_EQ(w.txtName.text(), "");
        EXPECT_EQ(w.txtUnit.text(), "");
        EXPECT_EQ(w.cboCompany.text(),
                  std::string(language) == "ENGLISH" ? "Available Companies" : "Compañias disponibles");
        EXPECT_EQ(w.txtPaging.text(), "Skytel");
        EXPECT_EQ(state.gstrEditMode, setup::EntryMode::View);
    }
    EXPECT_TRUE(rt.boxes().empty());
}

// With a person, cboCompany shows that person's company in Spanish as well, so the prompt stays
// only when Persons has no row.
TEST_F(SetupLoad, SpanishWithPersonsShowsTheFirstPersonsCompanyNotThePrompt) {
    addCompany("Skytel", "5551234", "SECRET");
    addPerson("Ana", "1234", "Skytel");
    shared.gstrLanguage = "SPANISH";
    auto& w = loadWindow();
    EXPECT_EQ(w.cboCompany.text(), "Skytel");
}

// Empty tables raise no box: every text box and both lists stay empty, and the mode still becomes
// View.
TEST_F(SetupLoad, BothTablesEmptyLeaveEveryBoxEmpty) {
    auto& w = loadWindow();
    EXPECT_TRUE(rt.boxes().empty());
    for (const auto* box : {&w.txtName, &w.txtUnit, &w.txtPaging, &w.txtPhone, &w.txtPassword})
        EXPECT_EQ(box->text(), "") << box->name();
    EXPECT_EQ(w.cboCompany.itemCount(), 0);
    EXPECT_EQ(w.List1.itemCount(), 0);
    EXPECT_EQ(state.gstrEditMode, setup::EntryMode::View);
    // An empty Paging leaves the work set open.
    ASSERT_TRUE(shared.grsWork);
    EXPECT_TRUE(shared.grsWork->isOpen());
}

// In Spanish the tabs, labels, buttons, check box, panel and group combo get Spanish captions,
// while text boxes keep their built-in contents. The Apply pictures switch sets: Image4, Image5
// and Label17 show, and Image2 and Image3 hide.
TEST_F(SetupLoad, SpanishCaptionsAndApplyPictures) {
    shared.gstrLanguage = "SPANISH";
    auto& w = loadWindow();

    EXPECT_EQ(w.caption(), "Tessivar v1.1 - Configuración");
    EXPECT_EQ(w.SSTab1.tabCaption(0), "Modem");
    EXPECT_EQ(w.SSTab1.tabCaption(1), "Usuarios");
    EXPECT_EQ(w.SSTab1.tabCaption(2), "Compañias");
    EXPECT_EQ(w.SSTab1.tabCaption(3), "Grupos");
    EXPECT_EQ(w.SSTab1.tabCaption(4), "Vistazo a grupos");

    // Each label is paired with its expected caption, and a failure streams the label's name to
    // say which caption differs.
    const std::vector<std::pair<const forms::Label*, std::string>> labels{
        {&w.Label1, "Puerto:"},           {&w.Label2, "Baudios:"},
        {&w.Label3, "Inicialización:"},   {&w.Label4, "Método discado:"},
        {&w.Label5, "Negociación:"},      {&w.Label6, "Nombre persona:"},
        {&w.Label7, "Número unidad:"},    {&w.Label8, "Compañia de mensajes:"},
        {&w.Label9, "Nombre compañia:"},  {&w.Label10, "Número de modem:"},
        {&w.Label11, "Tiempo:"},          {&w.Label12, "Nombre grupo:"},
        {&w.Label13, "Grupos disponibles:"}, {&w.Label14, "Personas disponibles:"},
        {&w.Label15, "Miembros de este grupo:"}, {&w.Label16, "Código de acceso:"},
        {&w.Label18, "Prefijo:"}};
    for (const auto& [label, text] : labels) EXPECT_EQ(label->caption(), text) << label->name();

    const std::vector<std::pair<const forms::Command3D*, std::string>> commands{
        {&w.SSCommand1, "&Aplica"},
        {&w.SSCommand2, "&Regresar menú principal"},
        {&w.cmdNew, "&Nuevo usuario"},
        {&w.cmdSave, "&Guardar usuario"},
        {&w.cmdCount, "&Contar usuarios"},
        {&w.cmdSearch, "&Buscar usuario"},
        {&w.cmdDelete, "B&orrar usuario"},
        {&w.cmdEdit, "&Editar usuario"},
        {&w.cmdCancel, "Cancelar"},
        {&w.cmdNewP, "&Nueva compañia"},
        {&w.cmdSaveP, "&Guardar compañia"},
        {&w.cmdCountP, "&Contar compañias"},
        {&w.cmdSearchP, "&Buscar compañia"},
        {&w.cmdDeleteP, "B&orrar compañia"},
        {&w.cmdEditP, "&Editar compañia de mensajes"},
        {&w.SSCommand3, "Cancelar"},
        {&w.SSCommand6, "&Crear nuevo grupo"},
        {&w.SSCommand13, "&Remover grupo"},
        // The arrows read the same in both languages.
        {&w.SSCommand8, "<"},
        {&w.SSCommand7, ">"},
        {&w.SSCommand4, "<"},
        {&w.SSCommand5, ">"},
        {&w.SSCommand9, ">>"},
        {&w.SSCommand10, ">"},
        {&w.SSCommand11, "<"},
        {&w.SSCommand12, "<<"}};
    for (const auto& [command, text] : commands) EXPECT_EQ(command->caption(), text) << command->name();

    EXPECT_EQ(w.chkCR.caption(), "Enviar CR");
    EXPECT_EQ(w.SSPanel1.caption(), "segundos");
    EXPECT_EQ(w.Combo5.text(), "Grupos existentes");
    // Text boxes keep their built-in texts.
    EXPECT_EQ(w.txtInit.text(), "ATZ");
    EXPECT_EQ(w.txtTimeOut.text(), "45");

    EXPECT_FALSE(w.Image2.visible());
    EXPECT_FALSE(w.Image3.visible());
    EXPECT_TRUE(w.Image4.visible());
    EXPECT_TRUE(w.Image5.visible());
    EXPECT_TRUE(w.Label17.visible());
}

// In English the captions stay at their design values; Image2 and Image3 show, while Image4,
// Image5, Label17 and the SSCommand1 button are hidden.
TEST_F(SetupLoad, EnglishKeepsTheDesignTextsAndItsOwnApplyPictures) {
    auto& w = loadWindow();
    EXPECT_EQ(w.caption(), "Tessivar v1.1 - Setup Mode");
    EXPECT_EQ(w.SSTab1.tabCaption(1), "Users");
    EXPECT_EQ(w.SSCommand2.caption(), "&Back to Main Menu");
    EXPECT_EQ(w.cboCompany.text(), "Available Companies");
    EXPECT_EQ(w.Combo5.text(), "Your Groups");
    EXPECT_TRUE(w.Image2.visible());
    EXPECT_TRUE(w.Image3.visible());
    EXPECT_FALSE(w.Image4.visible());
    EXPECT_FALSE(w.Image5.visible());
    EXPECT_FALSE(w.Label17.visible());
    EXPECT_FALSE(w.SSCommand1.visible());
}

// Only the two tables named with an upper-case GROUP prefix count as groups. Combo5 lists them,
// keeps its caption text and has no selection (-1). The tree puts each group at level 1, each
// member at level 2, and a PIN leaf and a Modem leaf at level 3. A member with an empty modem
// number still gets "Modem #:".
TEST_F(SetupLoad, GroupTablesFillTheComboAndTheTreeInTheDatabasesOrder) {
    addGroup("GROUPSales", {{"Ana", "1234", "5551234"}, {"Bruno", "2345", ""}});
    addGroup("GROUPAdmin");
    addGroup("Groupies", {{"Carla", "3456", "5559876"}});  // not a group: mixed case

    auto& w = loadWindow();
    EXPECT_TRUE(rt.boxes().empty());
    EXPECT_EQ(w.Combo5.items(), (std::vector<std::string>{"GROUPAdmin", "GROUPSales"}));
    EXPECT_EQ(w.Combo5.text(), "Your Groups");
    EXPECT_EQ(w.Combo5.listIndex(), -1);

    using O = forms::Outline;
    const std::vector<O::Item> expected{
        {"GROUPAdmin", 1, O::ClosedFolder, false},  // no rows: a lone top item
        {"GROUPSales", 1, O::ClosedFolder, false},
        {"Ana", 2, O::ClosedFolder, false},
        {"PIN #:1234", 3, O::Leaf, false},
        {"Modem #:5551234", 3, O::Leaf, false},
        {"Bruno", 2, O::ClosedFolder, false},
        {"PIN #:2345", 3, O::Leaf, false},
        {"Modem #:", 3, O::Leaf, false},
    };
    EXPECT_EQ(w.Outline1.items(), expected);
}

TEST_F(SetupLoad, ANullFieldStopsTheLoadAtItsStep) {
    addCompany("Skytel", "5551234", "SECRET");
    {
        // The row is written through a dynaset by hand so that its Pin field stays null.
        auto rs = shared.gdbMain->openRecordset("Persons", db::Type::Dynaset);
        rs->addNew();
        rs->setField("Name", "Ana");
        rs->setField("Company", "Skytel");
        rs->update();  // no Pin
    }
    addGroup("GROUPSales");
    // A mode other than View, so the test can show the failure came before the step that sets
    // View.
    state.gstrEditMode = setup::EntryMode::EditPerson;
    auto& w = loadWindow();

    ASSERT_EQ(rt.boxes().size(), 1u);
    EXPECT_EQ(rt.boxes()[0].request.title, "Error");
    EXPECT_EQ(rt.boxes()[0].request.text, "Invalid use of Null");
    EXPECT_EQ(w.mousePointer(), forms::MousePointer::Default);
    // Steps before it are done, the rest not.
    EXPECT_EQ(w.cboCompany.items(), std::vector<std::string>{"Skytel"});
    EXPECT_EQ(w.txtName.text(), "Ana");
    EXPECT_EQ(state.gstrEditMode, setup::EntryMode::EditPerson);
    EXPECT_EQ(w.txtPaging.text(), "");
    EXPECT_EQ(w.Combo5.itemCount(), 0);
    EXPECT_TRUE(music.played.empty());
}

// Without a database the load shows one Error box, yet the window still opens on the requested
// tab; seen proves the callback ran.
TEST_F(SetupLoad, NoDatabaseStillOpensTheWindowAfterTheErrorBox) {
    shared.gdbMain.reset();
    bool seen = false;
    EXPECT_TRUE(openOn(1, [&](setup::SetupWindow& w) {
        seen = true;
        EXPECT_EQ(w.SSTab1.currentTab(), 1);
    }));
    EXPECT_TRUE(seen);
    ASSERT_EQ(rt.boxes().size(), 1u);
    EXPECT_EQ(rt.boxes()[0].request.title, "Error");
}

// The parameter is the tab index, 0 through 4 from Range(0, 5).
class OpensOnTab : public SetupFixture, public ::testing::WithParamInterface<int> {};

// With data in every part, the load runs to its end whatever the opening tab, and the window is
// shown modally. After openOn returns, the modal log holds frmSetup once and no form stays loaded.
TEST_P(OpensOnTab, AfterAFullLoad) {
    addCompany("Skytel", "5551234", "SECRET");
    addPerson("Ana", "1234", "Skytel");
    addGroup("GROUPSales", {{"Ana", "1234", "5551234"}});
    writeModemCfg("\"1\",\"9600\",\"ATZ\",\"TONE\",\"2\",\"True\",\"45\",\"9,\"\r\n");
    const int tab = GetParam();

    ASSERT_TRUE(openOn(tab, [&](setup::SetupWindow& w) {
        EXPECT_EQ(w.SSTab1.currentTab(), tab);
        EXPECT_TRUE(w.isShown());
        EXPECT_TRUE(w.isModal());
        // The load ran to its end whatever the tab.
        EXPECT_EQ(w.Combo1.text(), "Com 1");
        EXPECT_EQ(w.txtName.text(), "Ana");
        EXPECT_EQ(w.txtPaging.text(), "Skytel");
        // 4 items: the group, its one member, and that member's PIN leaf and Modem leaf.
        EXPECT_EQ(w.Outline1.itemCount(), 4);
        EXPECT_EQ(w.txtPrefix.text(), "9,");
        EXPECT_EQ(music.played.size(), 1u);
    }));
    EXPECT_TRUE(rt.boxes().empty());
    EXPECT_EQ(rt.modalLog(), std::vector<std::string>{"frmSetup"});
    // The window is gone: nothing of it stays loaded.
    EXPECT_TRUE(rt.forms().empty());
}

INSTANTIATE_TEST_SUITE_P(Tabs, OpensOnTab, ::testing::Range(0, 5));

// Back (SSCommand2) unloads and hides the window without saving: Paging still has one row. The
// edit mode the companies tab left stays until the next load sets View and shows the first Paging
// row again.
TEST_F(SetupLoad, BackClosesWithoutSavingAndTheModeWaitsForTheNextLoad) {
    addCompany("Skytel", "5551234", "SECRET");
    ASSERT_TRUE(openOn(2, [&](setup::SetupWindow& w) {
        w.cmdNewP.click();
        state.gstrEditMode = setup::EntryMode::AddCompany;  // as the companies tab leaves it
        w.txtPaging.setText("Nueva");
        w.SSCommand2.click();
        EXPECT_FALSE(w.isLoaded());
        EXPECT_FALSE(w.isShown());
    }));
    EXPECT_EQ(state.gstrEditMode, setup::EntryMode::AddCompany);
    EXPECT_TRUE(rt.forms().empty());
    {
        auto rs = shared.gdbMain->openRecordset("Paging", db::Type::Dynaset);
        EXPECT_EQ(rs->recordCount(), 1);
    }

    ASSERT_TRUE(openOn(2, [&](setup::SetupWindow& w) { EXPECT_EQ(w.txtPaging.text(), "Skytel"); }));
    EXPECT_EQ(state.gstrEditMode, setup::EntryMode::View);
}

// Each opening reopens the browse sets, so grsPersons is a different object. The send-CR flag is
// read again from the file's True (-1), undoing the 0 set between the two openings.
TEST_F(SetupLoad, EachOpeningReplacesTheBrowseSetsAndResetsTheSendCRFlagFromTheFile) {
    writeModemCfg("\"2\",\"19200\",\"ATZ\",\"TONE\",\"2\",\"True\",\"45\",\"\"\r\n");
    ASSERT_TRUE(openOn(0));
    const auto firstPersons = shared.grsPersons;
    shared.gintSendCR = 0;  // the operator toggled CR:OFF on the main window
    ASSERT_TRUE(openOn(0));
    EXPECT_NE(shared.grsPersons, firstPersons);
    EXPECT_EQ(shared.gintSendCR, -1);
}

// The window's left is the first screen field times the third, halved, minus half its width: 1024
// × 15 / 2 = 7680, minus width / 2. Its top is 768 × 15 / 2 = 5760, minus height / 2. The client
// size is fixed at 6690 × 5595, with a single fixed border and no control box, minimise or
// maximise button.
TEST_F(SetupLoad, WindowShapeAndCentring) {
    rt.setScreen(forms::ScreenInfo{1024, 768, 15, 15, 16, 1});
    auto& w = loadWindow();
    EXPECT_EQ(w.clientSize(), (forms::Size{6690, 5595}));
    EXPECT_FALSE(w.controlBox());
    EXPECT_FALSE(w.minButton());
    EXPECT_FALSE(w.maxButton());
    EXPECT_EQ(w.borderStyle(), forms::BorderStyle::FixedSingle);
    EXPECT_EQ(w.place().left, 1024 * 15 / 2 - w.place().width / 2);
    EXPECT_EQ(w.place().top, 768 * 15 / 2 - w.place().height / 2);
}

}  // namespace
}  // namespace tv::test
