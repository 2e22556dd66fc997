// The persons tab, and its data-entry mode beside the companies tab's.
#include <ostream>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "record_tab_fixture.h"

namespace tv::setup {
namespace {

using forms::Answer;
using forms::BoxButtons;
using forms::BoxIcon;
using test::Row;

// Fixture for the persons tab: each test starts with the companies Skytel and Metro stored, and
// the helpers below read the window's boxes, the Persons table and group tables so that tests can
// compare plain rows.
class PersonsTab : public test::RecordTabFixture {
protected:
    // Runs the base setup, then stores two companies so the company box has entries to pick;
    // addPersons assigns Skytel, so it must exist first.
    void SetUp() override {
        SetupFixture::SetUp();
        addCompany("Skytel", "5551234", "SKY");
        addCompany("Metro", "5559876", "MET");
    }

    // Each name gets pin "pin-" plus the name and company Skytel, so "Ana" is stored as Ana,
    // pin-Ana, Skytel, the row NewAndEditOpenTheEntryState expects when editing.
    void addPersons(const std::vector<std::string>& names) {
        for (const auto& n : names) addPerson(n, "pin-" + n, "Skytel");
    }

    // Tab index 1 is the persons tab; tests call this once per case so each case starts from a
    // freshly loaded window.
    SetupWindow& open() { return windowOn(1); }

    // Name, unit, company: the same column order persons() reads, so a shown row and a stored row
    // compare directly.
    Row shown() const { return {window->txtName.text(), window->txtUnit.text(), window->cboCompany.text()}; }

    // Every Persons row in table order; back() is the last stored row.
    std::vector<Row> persons() { return rowsOf("Persons", {"Name", "Pin", "Company"}); }

    // GroupPerson of every row in one group table, in stored order, so delete tests can see who
    // remains in each group.
    std::vector<std::string> members(const std::string& group) {
        std::vector<std::string> out;
        auto rs = shared.gdbMain->openRecordset(group, db::Type::Table);
        for (; !rs->eof(); rs->moveNext()) out.push_back(*rs->field("GroupPerson"));
        return out;
    }

    // The company is picked only when one is given; an empty company leaves the box unpicked,
    // which SaveChecksInOrder uses for its missing-company case.
    void typeNewPerson(const std::string& name, const std::string& unit, const std::string& company) {
        auto& w = *window;
        w.cmdNew.click();
        w.txtName.typeText(name);
        w.txtUnit.typeText(unit);
        if (!company.empty()) w.cboCompany.choose(test::indexOf(w.cboCompany, company));
    }

    // A click on a button of another tab: the operator turns to it and back.
    void clickOnTab(int tab, forms::Command3D& button) {
        window->SSTab1.selectTab(tab);
        button.click();
        // Turning back to tab 1 keeps the persons tab in front, so later clicks and shown() refer
        // to it.
        window->SSTab1.selectTab(1);
    }

    // Enabled: New, Edit, Save, Search, Count, Delete, then the three boxes.
    std::vector<bool> enabledStates() const {
        const auto& w = *window;
        return enabledOf({&w.cmdNew, &w.cmdEdit, &w.cmdSave, &w.cmdSearch, &w.cmdCount, &w.cmdDelete, &w.txtName,
                          &w.txtUnit, &w.cboCompany});
    }
    // View mode: New, Edit, Search, Count and Delete on, Save and the three boxes off.
    static std::vector<bool> viewState() { return {true, true, false, true, true, true, false, false, false}; }
};

// ---- each tab's own mode ----------------------------------------------------------

TEST_F(PersonsTab, EachTabAnswersOnlyItsOwnModes) {
    // Both tabs get records to move between, so a move that went ahead would show up as a changed
    // current record below.
    addPersons({"Ana", "Bruno"});
    addCompany("Zeta", "5550000", "ZET");
    using Command = void (SetupWindow::*)();
    // Each case enters one tab's entry mode, then presses a browse or count command of that same
    // tab, which must be refused with the given warning.
    const struct {
        Command enter;  // sets the mode
        Command press;
        std::string box;  // "" for none
    } cases[] = {
        {&SetupWindow::NewPerson, &SetupWindow::NextPerson, "You are currently adding an user, finish first"},
        {&SetupWindow::EditPerson, &SetupWindow::PreviousPerson, "You are currently editing an user, finish first"},
        {&SetupWindow::NewPerson, &SetupWindow::CountPersons, "You are currently adding an user, finish first"},
        {&SetupWindow::EditPerson, &SetupWindow::CountPersons, "You are currently editing an user, finish first"},
        {&SetupWindow::NewPagingCompany, &SetupWindow::NextPagingCompany,
         "You are currently adding a paging company, finish first"},
        {&SetupWindow::EditPagingCompany, &SetupWindow::NextPagingCompany,
         "You are currently editing a paging company, finish first"},
        {&SetupWindow::EditPagingCompany, &SetupWindow::PreviousPagingCompany,
         "You are currently editing an company, finish first"},
        {&SetupWindow::NewPagingCompany, &SetupWindow::CountPagingCompanies,
         "You are currently adding a company, finish first"},
        {&SetupWindow::EditPagingCompany, &SetupWindow::CountPagingCompanies,
         "You are currently editing an company, finish first"},
    };
    // open() per case reloads the window, so a mode set in one case does not carry into the next.
    for (const auto& c : cases) {
        auto& w = open();
        const Row person = shown();
        const std::string company = w.txtPaging.text();
        (w.*c.enter)();
        // Captured after entering, so the later comparison proves the refused command changed
        // neither tab's mode.
        const auto modes = std::pair(w.gstrEditMode(), w.gstrCompanyEditMode());
        (w.*c.press)();
        SCOPED_TRACE("then " + c.box);
        if (c.box.empty()) {
            EXPECT_TRUE(rt.boxes().empty());
        } else {
            // Exactly one box, the refusal, titled Careful with the exclamation icon.
            ASSERT_EQ(rt.boxes().size(), 1u);
            EXPECT_EQ(rt.boxes()[0].request.text, c.box);
            EXPECT_EQ(rt.boxes()[0].request.title, "Careful");
            EXPECT_EQ(rt.boxes()[0].request.icon, BoxIcon::Exclamation);
        }
        EXPECT_EQ(std::pair(w.gstrEditMode(), w.gstrCompanyEditMode()), modes);
        // Nothing moved: after New the boxes are empty, so compare the sets.
        EXPECT_EQ(*shared.grsPersons->field("Name"), "Ana");
        EXPECT_EQ(*shared.grsPaging->field("Paging_Co"), "Skytel");
    }
}

// Persons and companies keep separate modes (gstrEditMode and gstrCompanyEditMode); entry on one
// tab must neither block nor be ended by the other.
TEST_F(PersonsTab, OneTabsEntryLeavesTheOtherTabWorking) {
    addPersons({"Ana", "Bruno"});
    auto& w = open();
    // The companies tab's entry does not stop this tab's moves and count.
    clickOnTab(2, w.cmdNewP);
    // With the companies tab adding, moving and counting here still work; the only box raised is
    // the count itself.
    w.NextPerson();
    EXPECT_EQ(shown()[0], "Bruno");
    w.CountPersons();
    ASSERT_EQ(rt.boxes().size(), 1u);
    EXPECT_EQ(rt.boxes()[0].request.text, "There are  2 records in your database");

    // A person typed while the companies tab is adding is saved, not dropped;
    // the companies tab is still adding.
    rt.clearRecords();
    typeNewPerson("Dora", "77", "Metro");
    // New on the companies tab comes after the person is typed, so both entries are open together
    // when Save is pressed.
    clickOnTab(2, w.cmdNewP);
    w.cmdSave.click();
    ASSERT_EQ(rt.boxes().size(), 1u);
    EXPECT_EQ(rt.boxes()[0].request.text, "Dora was included in your database.");
    EXPECT_EQ(persons().back(), (Row{"Dora", "77", "Metro"}));
    EXPECT_EQ(w.gstrEditMode(), EntryMode::View);
    EXPECT_EQ(w.gstrCompanyEditMode(), EntryMode::AddCompany);
    // The companies tab's Save stays enabled because its add mode outlived the person's save.
    EXPECT_TRUE(w.cmdSaveP.enabled());

    // Cancel here ends this tab's entry only.
    w.cmdNew.click();
    w.cmdCancel.click();
    EXPECT_EQ(w.gstrEditMode(), EntryMode::View);
    EXPECT_EQ(w.gstrCompanyEditMode(), EntryMode::AddCompany);
    EXPECT_EQ(enabledStates(), viewState());
}

// Dropping Persons before open() makes the window's load fail, so no persons set is opened and
// Save must report that rather than write.
TEST_F(PersonsTab, SaveWithoutTheRowsOfAFailedLoadSaysSo) {
    addPersons({"Ana"});
    // A database the load cannot read: the persons set is never opened.
    shared.gdbMain->dropTable("Persons");
    auto& w = open();
    w.cmdEdit.click();
    w.txtName.typeText("Dora");
    w.txtUnit.typeText("77");
    w.cmdSave.click();
    ASSERT_EQ(rt.boxes().size(), 1u);
    EXPECT_EQ(rt.boxes()[0].request.title, "Error");
    EXPECT_EQ(rt.boxes()[0].request.text, "Nothing was saved: the database could not be read when this window opened.");
}

// ---- browsing ------------------------------------------------------------------

TEST_F(PersonsTab, BrowsingStopsAtBothEnds) {
    addPersons({"Ana", "Bruno", "Carla"});
    auto& w = open();
    EXPECT_EQ(shown()[0], "Ana");
    // SSCommand8 moves back and SSCommand7 forward; pressing past either end leaves the current
    // person in place.
    w.SSCommand8.click();  // "<" on the first
    EXPECT_EQ(shown()[0], "Ana");
    // Three forward presses from Ana give Bruno, Carla, then Carla again because the last person
    // is already shown.
    for (const char* expected : {"Bruno", "Carla", "Carla"}) {
        w.SSCommand7.click();
        EXPECT_EQ(shown()[0], expected);
    }
    w.SSCommand8.click();
    EXPECT_EQ(shown()[0], "Bruno");
    EXPECT_TRUE(rt.boxes().empty());
}

// ---- new, edit, save -------------------------------------------------------------

TEST_F(PersonsTab, NewAndEditOpenTheEntryState) {
    addPersons({"Ana"});
    auto& w = open();
    // New blanks the boxes but leaves the record set on Ana; the company box shows its prompt
    // until a company is picked.
    w.cmdNew.click();
    EXPECT_EQ(w.gstrEditMode(), EntryMode::AddPerson);
    EXPECT_EQ(shown(), (Row{"", "", "Available Companies"}));
    // Add mode: only New, Save and the three boxes are enabled.
    EXPECT_EQ(enabledStates(), (std::vector<bool>{true, false, true, false, false, false, true, true, true}));
    EXPECT_EQ(*shared.grsPersons->field("Name"), "Ana");  // the browse position stays

    // Cancel returns to view so Edit can start; Edit loads the current row into the boxes and,
    // unlike New, also disables New.
    w.cmdCancel.click();
    w.cmdEdit.click();
    EXPECT_EQ(w.gstrEditMode(), EntryMode::EditPerson);
    EXPECT_EQ(shown(), (Row{"Ana", "pin-Ana", "Skytel"}));
    EXPECT_EQ(enabledStates(), (std::vector<bool>{false, false, true, false, false, false, true, true, true}));
}

// Checks run name, unit, then company, stopping at the first failure: a blank name is reported
// even with unit and company filled, and a one-space name passes the name check, so the empty unit
// is reported instead.
TEST_F(PersonsTab, SaveChecksInOrder) {
    addPersons({"Ana"});
    const struct {
        std::string name, unit, company;
        std::string message;
        const char* focus;
    } cases[] = {
        {"", "", "", "Please type the person's name", "txtName"},
        {"", "12", "Metro", "Please type the person's name", "txtName"},
        {" ", "", "Metro", "Please type the person's unit number", "txtUnit"},
        {"Dora", "12", "", "You have to select the Paging Company", "cboCompany"},
    };
    // Each case must raise one critical box, focus the offending box, keep add mode and Save,
    // restore the pointer and write nothing beyond Ana.
    for (const auto& c : cases) {
        auto& w = open();
        typeNewPerson(c.name, c.unit, c.company);
        w.cmdSave.click();
        ASSERT_EQ(rt.boxes().size(), 1u) << c.message;
        EXPECT_EQ(rt.boxes()[0].request.text, c.message);
        EXPECT_EQ(rt.boxes()[0].request.title, "Be careful");
        EXPECT_EQ(rt.boxes()[0].request.icon, BoxIcon::Critical);
        ASSERT_NE(w.activeControl(), nullptr);
        EXPECT_EQ(w.activeControl()->name(), c.focus);
        EXPECT_EQ(w.gstrEditMode(), EntryMode::AddPerson);
        EXPECT_TRUE(w.cmdSave.enabled());
        EXPECT_EQ(w.mousePointer(), forms::MousePointer::Default);
        EXPECT_EQ(persons().size(), 1u);
    }
}

TEST_F(PersonsTab, SavingANewPersonStoresItAndRefreshesEveryList) {
    addPersons({"Ana", "Bruno"});
    auto& w = open();
    // List2 gets an item first so the test can show that a save empties it.
    w.List2.addItem("a member on show");
    typeNewPerson(" Dora ", " 77 ", "Metro");
    w.cmdSave.click();

    // Name and unit as typed, blanks kept.
    EXPECT_EQ(persons().back(), (Row{" Dora ", " 77 ", "Metro"}));
    ASSERT_EQ(rt.boxes().size(), 1u);
    // The name is inserted as typed before " was included", hence two spaces after " Dora ".
    EXPECT_EQ(rt.boxes()[0].request.text, " Dora  was included in your database.");
    EXPECT_EQ(rt.boxes()[0].request.title, "Record successfully commited");
    EXPECT_EQ(rt.boxes()[0].request.icon, BoxIcon::Exclamation);
    EXPECT_EQ(w.gstrEditMode(), EntryMode::View);
    EXPECT_EQ(enabledStates(), viewState());
    EXPECT_EQ(w.mousePointer(), forms::MousePointer::Default);

    // The main window's person box holds all three names and is back on its "User List" prompt;
    // List1 here also holds three, while List2 is emptied.
    EXPECT_EQ(main->cboPersons.items(), (std::vector<std::string>{" Dora ", "Ana", "Bruno"}));
    EXPECT_EQ(main->cboPersons.text(), "User List");
    EXPECT_EQ(w.List1.itemCount(), 3);
    EXPECT_EQ(w.List2.itemCount(), 0);

    // The new person is current and last.
    EXPECT_EQ(*shared.grsPersons->field("Name"), " Dora ");
    // NextPerson leaves Dora shown, proving she is the last row as well as the current one.
    w.NextPerson();
    EXPECT_EQ(shown()[0], " Dora ");
}

TEST_F(PersonsTab, EditingKeepsTheEditedPersonCurrent) {
    addPersons({"Ana", "Bruno", "Carla"});
    auto& w = open();
    w.NextPerson();
    w.cmdEdit.click();
    w.txtUnit.setText("999");
    w.cboCompany.setText("  Metro ");  // typed, not picked: editing needs no pick
    w.cmdSave.click();

    // The stored company is "Metro" without the padding typed into the box, while the box itself
    // keeps the padding.
    EXPECT_EQ(persons()[1], (Row{"Bruno", "999", "Metro"}));
    ASSERT_EQ(rt.boxes().size(), 1u);
    EXPECT_EQ(rt.boxes()[0].request.text, "Changes to Bruno were commited in your database.");
    EXPECT_EQ(rt.boxes()[0].request.title, "Changes successfully commited");
    EXPECT_EQ(w.cboCompany.text(), "  Metro ");  // the boxes keep what was typed
    EXPECT_EQ(*shared.grsPersons->field("Name"), "Bruno");
    w.NextPerson();
    EXPECT_EQ(shown()[0], "Carla");
}

TEST_F(PersonsTab, AFailingSaveRollsBackAndKeepsTheEntry) {
    // A file whose Persons table limits names, as the database may.
    shared.gdbMain->dropTable("Persons");
    // Name limited to 10 characters, so the insert below fails in the database rather than in the
    // entry checks.
    shared.gdbMain->createTable({"Persons", {{"Name", 10}, {"Pin", 0}, {"Company", 0}}, {}});
    auto& w = open();
    typeNewPerson("A name longer than ten", "1", "Metro");
    w.cmdSave.click();

    ASSERT_EQ(rt.boxes().size(), 1u);
    EXPECT_EQ(rt.boxes()[0].request.title, "Error");
    EXPECT_EQ(rt.boxes()[0].request.icon, BoxIcon::Critical);
    EXPECT_FALSE(rt.boxes()[0].request.text.empty());
    // The failure leaves no open transaction and no row, and keeps add mode and the typed name so
    // the operator can correct it.
    EXPECT_EQ(shared.gdbMain->transactionDepth(), 0);
    EXPECT_TRUE(persons().empty());
    EXPECT_EQ(w.gstrEditMode(), EntryMode::AddPerson);
    EXPECT_TRUE(w.cmdSave.enabled());
    EXPECT_EQ(w.txtName.text(), "A name longer than ten");
    EXPECT_EQ(w.mousePointer(), forms::MousePointer::Default);

    // Corrected, it saves, and the row is committed: another connection sees it.
    w.txtName.setText("Short");
    // No New is needed: add mode survived the failed save.
    w.cmdSave.click();
    EXPECT_EQ(rt.boxes().back().request.text, "Short was included in your database.");
    // A second connection to the same file sees the row, so the retry committed instead of leaving
    // it in an open transaction.
    auto other = db::Database::open(dir / "quenlo1.mdb");
    EXPECT_EQ(other->openRecordset("Persons")->recordCount(), 1);
}

TEST_F(PersonsTab, SavingWorksAfterRemovingAGroupOpenedTheDatabaseAgain) {
    addPersons({"Ana"});
    auto& w = open();
    // As removing a group does: a new connection, the browse set stays on the old one.
    auto earlier = shared.gdbMain;
    shared.gdbMain = db::Database::open(dir / "quenlo1.mdb");
    typeNewPerson("Dora", "77", "Metro");
    w.cmdSave.click();
    ASSERT_EQ(rt.boxes().size(), 1u);
    EXPECT_EQ(rt.boxes()[0].request.text, "Dora was included in your database.");
    EXPECT_EQ(persons().size(), 2u);
    EXPECT_EQ(main->cboPersons.itemCount(), 2);
    EXPECT_EQ(earlier->transactionDepth(), 0);
    EXPECT_EQ(shared.gdbMain->transactionDepth(), 0);
}

// With no persons stored, Edit has no current row; the save ends in an Error box, no open
// transaction, edit mode kept and no row added.
TEST_F(PersonsTab, EditingWithNobodyShownFailsWithTheEngineDescription) {
    auto& w = open();
    w.cmdEdit.click();
    w.txtName.typeText("Nobody");
    w.txtUnit.typeText("1");
    w.cmdSave.click();
    ASSERT_EQ(rt.boxes().size(), 1u);
    EXPECT_EQ(rt.boxes()[0].request.title, "Error");
    EXPECT_EQ(shared.gdbMain->transactionDepth(), 0);
    EXPECT_EQ(w.gstrEditMode(), EntryMode::EditPerson);
    EXPECT_TRUE(persons().empty());
}

// ---- delete ----------------------------------------------------------------------

using test::DeleteCase;

// DeleteCase gives position (NextPerson calls from the first person), deleted (that name) and
// shownAfter (the neighbour expected afterwards).
class PersonsDelete : public PersonsTab, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(PersonsDelete, ShowsTheNeighbourAndLeavesEveryGroup) {
    const auto& c = GetParam();
    addPersons({"Ana", "Bruno", "Carla"});
    // The deleted person sits in two groups, once beside another member, so only that person's
    // group rows may vanish.
    addGroup("GROUPSales", {{c.deleted, "1", "5551234"}, {"Zed", "2", "5551234"}});
    addGroup("GROUPAdmin", {{c.deleted, "1", "5551234"}});
    auto& w = open();
    for (int i = 0; i < c.position; ++i) w.NextPerson();
    w.cmdDelete.click();

    // The confirmation question is the only box; the checks below show the delete went ahead
    // without the test setting an answer.
    ASSERT_EQ(rt.boxes().size(), 1u);
    EXPECT_EQ(rt.boxes()[0].request.text, "Are you sure you want to delete " + c.deleted + "'s record from the database?");
    EXPECT_EQ(rt.boxes()[0].request.title, "Tessivar 1.1");
    EXPECT_EQ(rt.boxes()[0].request.buttons, BoxButtons::YesNo);
    EXPECT_EQ(rt.boxes()[0].request.defaultButton, 0);
    // The deleted name is also kept in shared.gstrDeletedPerson.
    EXPECT_EQ(shared.gstrDeletedPerson, c.deleted);
    EXPECT_EQ(shown()[0], c.shownAfter);
    EXPECT_EQ(*shared.grsPersons->field("Name"), c.shownAfter);
    EXPECT_EQ(persons().size(), 2u);
    EXPECT_EQ(main->cboPersons.itemCount(), 2);
    EXPECT_EQ(w.List1.itemCount(), 2);
    EXPECT_EQ(members("GROUPSales"), (std::vector<std::string>{"Zed"}));
    EXPECT_TRUE(members("GROUPAdmin").empty());
}

// Deleting the first shows the next (Bruno); deleting the middle or last shows the one before (Ana
// after Bruno, Bruno after Carla).
INSTANTIATE_TEST_SUITE_P(FirstMiddleLast, PersonsDelete,
                         ::testing::Values(DeleteCase{0, "Ana", "Bruno"}, DeleteCase{1, "Bruno", "Ana"},
                                           DeleteCase{2, "Carla", "Bruno"}));

TEST_F(PersonsTab, DeletingTheOnlyPersonEmptiesEveryList) {
    // A name with an apostrophe must still be matched in Persons and in the group table.
    addPersons({"O'Neil"});
    addGroup("GROUPSales", {{"O'Neil", "1", "5551234"}});
    auto& w = open();
    // An entry added to the main person box after opening must be cleared by the delete too.
    main->cboPersons.addItem("O'Neil");
    w.cmdDelete.click();

    EXPECT_EQ(rt.boxes().size(), 1u);  // the question alone
    EXPECT_TRUE(persons().empty());
    EXPECT_EQ(shown(), (Row{"", "", "Available Companies"}));
    EXPECT_EQ(w.List1.itemCount(), 0);
    EXPECT_EQ(w.List2.itemCount(), 0);
    EXPECT_EQ(main->cboPersons.itemCount(), 0);
    EXPECT_EQ(main->cboPersons.text(), "User List");
    EXPECT_TRUE(members("GROUPSales").empty());

    // Nobody is left to delete.
    rt.clearRecords();
    // With no rows left, Delete raises only the "nobody" box and asks nothing.
    w.cmdDelete.click();
    ASSERT_EQ(rt.boxes().size(), 1u);
    EXPECT_EQ(rt.boxes()[0].request.text, "There is nobody to delete");
    EXPECT_EQ(rt.boxes()[0].request.title, "Tessivar v1.1");
}

TEST_F(PersonsTab, AnsweringNoDeletesNothing) {
    addPersons({"Ana"});
    addGroup("GROUPSales", {{"Ana", "1", "5551234"}});
    auto& w = open();
    // Answering No leaves the row, its group membership and the shown person unchanged.
    answerQuestions(Answer::No);
    w.cmdDelete.click();
    EXPECT_EQ(persons().size(), 1u);
    EXPECT_EQ(members("GROUPSales"), (std::vector<std::string>{"Ana"}));
    EXPECT_EQ(shown()[0], "Ana");
}

// ---- the person lists after each change --------------------------------------------

// Both person lists follow each save and delete without reading every person
// again; what they show must be what filling them afresh from the file gives,
// in the same order, also where names compare equal (letter case aside) and
// where an older database holds the same name twice.
TEST_F(PersonsTab, EveryChangeLeavesTheListsAsAFreshFillWould) {
    // Stored order matters among equal names: "ana" is stored after "Ana".
    for (const auto& [name, pin] : std::vector<std::pair<std::string, std::string>>{
             {"Ana", "1"}, {"bruno", "2"}, {"ana", "3"}, {"Bruno", "4"}, {"Bruno", "5"},
             {"Carla", "6"}, {"\xc3\x81nne", "7"}, {"anA", "8"}})
        addPerson(name, pin, "Skytel");
    // The group holds one of the equal names and one copy of a name stored twice, so deletes of
    // those must touch only matching group rows.
    addGroup("GROUPSales", {{"ana", "3", "5551234"}, {"Bruno", "4", "5551234"}});
    auto& w = open();
    answerQuestions(Answer::Yes);

    // Reference list: every Name in table order added to a new ItemList, which both person lists
    // must equal after each step.
    const auto freshFill = [&] {
        forms::ItemList list;
        auto rs = shared.gdbMain->openRecordset("Persons", db::Type::Table);
        for (; !rs->eof(); rs->moveNext()) list.add(*rs->field("Name"), true);
        return list.items();
    };
    // Names repeat, so rows are found by name and pin; moveFirst plus PreviousPerson shows the
    // first row, then up to 20 NextPerson calls scan forward before the asserts.
    const auto goTo = [&](const std::string& name, const std::string& pin) {
        shared.grsPersons->moveFirst();
        w.PreviousPerson();  // shows the first
        for (int i = 0; i < 20 && (shown()[0] != name || shown()[1] != pin); ++i) w.NextPerson();
        ASSERT_EQ(shown()[0], name);
        ASSERT_EQ(shown()[1], pin);
    };
    const auto repin = [&](const std::string& name, const std::string& pin, const std::string& newPin) {
        goTo(name, pin);
        w.cmdEdit.click();
        w.txtUnit.setText(newPin);
        w.cmdSave.click();
    };
    const auto rename = [&](const std::string& name, const std::string& pin, const std::string& newName) {
        goTo(name, pin);
        w.cmdEdit.click();
        w.txtName.setText(newName);
        w.cmdSave.click();
    };
    const auto remove = [&](const std::string& name, const std::string& pin) {
        goTo(name, pin);
        w.cmdDelete.click();
    };
    // Steps depend on earlier ones: "AARDVARK" renames the row that became "aardvark", and
    // removing Bruno with pin 55 needs the earlier repin.
    const std::vector<std::pair<std::string, std::function<void()>>> steps{
        {"a new person",
         [&] {
             typeNewPerson("BRUNO X", "9", "Skytel");
             w.cmdSave.click();
         }},
        {"a new accented person", [&] {
             typeNewPerson("\xc3\xa1ron", "10", "Metro");
             w.cmdSave.click();
         }},
        {"the pin of one of equal names", [&] { repin("ana", "3", "33"); }},
        {"the pin of a name stored twice", [&] { repin("Bruno", "5", "55"); }},
        {"a rename before the equal names", [&] { rename("Carla", "6", "aardvark"); }},
        {"a rename in letter case only", [&] { rename("aardvark", "6", "AARDVARK"); }},
        {"a delete among equal names", [&] { remove("Ana", "1"); }},
        {"a delete of a name stored twice", [&] { remove("Bruno", "4"); }},
        {"the last of a name stored twice", [&] { remove("Bruno", "55"); }},
    };
    for (const auto& [what, step] : steps) {
        SCOPED_TRACE(what);
        step();
        const auto fresh = freshFill();
        // After every step the main box must match the fresh fill, show its prompt with nothing
        // selected, and List1 must match too while List2 stays empty.
        EXPECT_EQ(main->cboPersons.items(), fresh);
        EXPECT_EQ(main->cboPersons.text(), "User List");
        EXPECT_EQ(main->cboPersons.listIndex(), -1);
        EXPECT_EQ(w.List1.items(), fresh);
        EXPECT_EQ(w.List2.itemCount(), 0);
    }
    EXPECT_EQ(persons().size(), 7u);  // eight, two added, three deleted
}

}  // namespace
}  // namespace tv::setup
