// The paging companies tab.
#include <ostream>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "record_tab_fixture.h"

namespace tv::setup {
namespace {

using forms::Answer;
using forms::BoxButtons;
using forms::BoxIcon;
using test::Row;

// Fixture for the companies tab; each test opens the window on tab 2 and checks the three boxes,
// the shared Paging recordset, the Paging table and the message boxes recorded by rt.
class CompaniesTab : public test::RecordTabFixture {
protected:
    // Each company gets a phone and password derived from its name, e.g. "Alpha" stores
    // "tel-Alpha" and "pw-Alpha", so tests can predict every box from the name alone.
    void addCompanies(const std::vector<std::string>& names) {
        for (const auto& n : names) addCompany(n, "tel-" + n, "pw-" + n);
    }

    SetupWindow& open() { return windowOn(2); }

    // The order is name, phone, password, the same column order as companies(), so a displayed Row
    // compares directly with a stored one.
    Row shown() const { return {window->txtPaging.text(), window->txtPhone.text(), window->txtPassword.text()}; }
    // Reads the current row of the window's shared recordset; "<null>" stands in for an absent
    // value so the comparison fails readably instead of on an empty optional.
    std::string current() const { return shared.grsPaging->field("Paging_Co").value_or("<null>"); }

    // Reads the table itself, so these rows show what was committed rather than what the boxes
    // show.
    std::vector<Row> companies() { return rowsOf("Paging", {"Paging_Co", "Modem_Num", "Password"}); }

    // Sets the texts only; nothing is saved until a test clicks Save.
    void typeEntry(const std::string& name, const std::string& phone, const std::string& password) {
        auto& w = *window;
        w.txtPaging.setText(name);
        w.txtPhone.setText(phone);
        w.txtPassword.setText(password);
    }

    // Enabled: Save, New, Edit, Search, Count, Delete, then the three boxes.
    std::vector<bool> enabledStates() const {
        const auto& w = *window;
        // The order here must match viewState() and every literal vector the tests compare
        // against.
        return enabledOf({&w.cmdSaveP, &w.cmdNewP, &w.cmdEditP, &w.cmdSearchP, &w.cmdCountP, &w.cmdDeleteP, &w.txtPaging,
                          &w.txtPhone, &w.txtPassword});
    }
    // Browsing state: Save off, the other five buttons on, all three boxes locked.
    static std::vector<bool> viewState() { return {false, true, true, true, true, true, false, false, false}; }
};

// ---- browsing ------------------------------------------------------------------

TEST_F(CompaniesTab, BrowsingStopsAtBothEndsAndShowsFieldsAsStored) {
    // " Beta " keeps its blanks to show that browsing displays stored values untrimmed.
    addCompanies({"Alpha", " Beta ", "Gamma"});
    auto& w = open();
    EXPECT_EQ(shown(), (Row{"Alpha", "tel-Alpha", "pw-Alpha"}));
    // Checking current() shows that "<" on the first row leaves the recordset on Alpha rather than
    // before the start.
    w.SSCommand4.click();  // "<" on the first
    EXPECT_EQ(current(), "Alpha");
    w.SSCommand5.click();
    EXPECT_EQ(shown(), (Row{" Beta ", "tel- Beta ", "pw- Beta "}));  // not trimmed
    w.SSCommand5.click();
    // The third ">" is on Gamma, the last row; the box still shows Gamma and no message box
    // appears.
    w.SSCommand5.click();  // ">" on the last
    EXPECT_EQ(shown()[0], "Gamma");
    EXPECT_TRUE(rt.boxes().empty());
}

// ---- new, edit, cancel, save -----------------------------------------------------

TEST_F(CompaniesTab, NewProposesTheDefaultPasswordEachTime) {
    addCompanies({"Alpha", "Beta"});
    auto& w = open();
    // Moving to Beta first lets the Cancel below prove it restores the company shown before New,
    // not the first one.
    w.NextPagingCompany();
    w.cmdNewP.click();
    EXPECT_EQ(w.gstrCompanyEditMode(), EntryMode::AddCompany);
    EXPECT_EQ(shown(), (Row{"", "", "A"}));  // no settings file: the built-in letter
    // After New only Save and New stay on, and the three boxes open for typing.
    EXPECT_EQ(enabledStates(), (std::vector<bool>{true, true, false, false, false, false, true, true, true}));
    EXPECT_EQ(current(), "Beta");  // the browse set is not touched

    // From the settings file, read afresh at each New.
    dir.write("tessivar.ini", "DefaultCompanyPassword=Q\r\n");
    // Typing before the second New shows that New clears name and phone again and refills the
    // password from the file just written.
    typeEntry("typed", "typed", "typed");
    w.cmdNewP.click();
    EXPECT_EQ(shown(), (Row{"", "", "Q"}));

    // Cancel shows again the company shown before New.
    w.SSCommand3.click();
    EXPECT_EQ(w.gstrCompanyEditMode(), EntryMode::View);
    EXPECT_EQ(shown()[0], "Beta");
    EXPECT_EQ(enabledStates(), viewState());
}

TEST_F(CompaniesTab, EditKeepsTheTextsAndTurnsNewOff) {
    addCompanies({"Alpha"});
    auto& w = open();
    w.cmdEditP.click();
    EXPECT_EQ(w.gstrCompanyEditMode(), EntryMode::EditCompany);
    EXPECT_EQ(shown(), (Row{"Alpha", "tel-Alpha", "pw-Alpha"}));
    EXPECT_EQ(enabledStates(), (std::vector<bool>{true, false, false, false, false, false, true, true, true}));
}

// Each case fails one check; the second and third cases show the name is checked before phone and
// password even when those are filled.
TEST_F(CompaniesTab, SaveChecksInOrder) {
    const struct {
        std::string name, phone, password;
        std::string message;
        const char* focus;
    } cases[] = {
        {"", "", "", "Please type the company name", "txtPaging"},
        {"", "1", "P", "Please type the company name", "txtPaging"},
        {"   ", "1", "P", "Please type the company name", "txtPaging"},  // stored trimmed: no name at all
        {"Co", "", "", "Please type the company's modem phone number", "txtPhone"},
        {"Co", "1", "", "You must supply a password to login to the Paging Company", "txtPassword"},
    };
    // Every case starts a fresh New, so a refused save must leave the mode at AddCompany and write
    // nothing.
    for (const auto& c : cases) {
        auto& w = open();
        w.cmdNewP.click();
        typeEntry(c.name, c.phone, c.password);
        w.cmdSaveP.click();
        // The streamed message names the failing case if the box count is wrong.
        ASSERT_EQ(rt.boxes().size(), 1u) << c.message;
        EXPECT_EQ(rt.boxes()[0].request.text, c.message);
        EXPECT_EQ(rt.boxes()[0].request.title, "Be careful");
        EXPECT_EQ(rt.boxes()[0].request.icon, BoxIcon::Critical);
        ASSERT_NE(w.activeControl(), nullptr);
        EXPECT_EQ(w.activeControl()->name(), c.focus);
        EXPECT_EQ(w.gstrCompanyEditMode(), EntryMode::AddCompany);
        EXPECT_TRUE(companies().empty());
    }
}

TEST_F(CompaniesTab, SavingANewCompanyMakesItCurrentAndLast) {
    addCompanies({"Alpha", "Gamma"});
    auto& w = open();
    // Text typed in the persons tab's combo must survive the list being refilled after the save.
    w.cboCompany.setText("typed on the persons tab");
    w.cmdNewP.click();
    // The name is stored trimmed, as a person's company is; the number and
    // the password as typed.
    typeEntry("  Acme ", " 555 ", " pw ");
    w.cmdSaveP.click();

    // back() is checked because the new company is expected as the last stored row.
    EXPECT_EQ(companies().back(), (Row{"Acme", " 555 ", " pw "}));
    ASSERT_EQ(rt.boxes().size(), 1u);
    EXPECT_EQ(rt.boxes()[0].request.text, "Acme was included in your database.");
    EXPECT_EQ(rt.boxes()[0].request.title, "Record successfully commited");
    EXPECT_EQ(rt.boxes()[0].request.icon, BoxIcon::Exclamation);
    EXPECT_EQ(w.gstrCompanyEditMode(), EntryMode::View);
    EXPECT_EQ(enabledStates(), viewState());
    EXPECT_EQ(shown(), (Row{"Acme", " 555 ", " pw "}));
    EXPECT_EQ(current(), "Acme");
    // Stepping forward leaves Acme current, confirming it is the last company in browse order.
    w.NextPagingCompany();
    EXPECT_EQ(current(), "Acme");

    // The persons tab's list now offers it; the text there stays.
    EXPECT_EQ(w.cboCompany.items(), (std::vector<std::string>{"Acme", "Alpha", "Gamma"}));
    EXPECT_EQ(w.cboCompany.text(), "typed on the persons tab");
}

TEST_F(CompaniesTab, SavingAChangeKeepsTheCompanyCurrent) {
    addCompanies({"Alpha", "Beta", "Gamma"});
    auto& w = open();
    w.NextPagingCompany();
    w.cmdEditP.click();
    w.txtPhone.setText("999");
    w.cmdSaveP.click();
    // Row 1 is Beta; only the phone changed, name and password are kept.
    EXPECT_EQ(companies()[1], (Row{"Beta", "999", "pw-Beta"}));
    ASSERT_EQ(rt.boxes().size(), 1u);
    EXPECT_EQ(rt.boxes()[0].request.text, "Changes to Beta were commited in your database.");
    EXPECT_EQ(rt.boxes()[0].request.title, "Changes successfully commited");
    // The next company after the saved Beta is Gamma, so the edited row stays in its place in
    // browse order.
    w.NextPagingCompany();
    EXPECT_EQ(current(), "Gamma");
}

TEST_F(CompaniesTab, SaveIsNotStoppedByThePersonsTabsEntry) {
    addCompanies({"Alpha"});
    auto& w = open();
    w.cmdNewP.click();
    typeEntry("Delta", "1", "P");
    // Putting the persons tab into AddPerson checks that the companies save does not look at that
    // tab's mode.
    w.NewPerson();  // the persons tab keeps its own mode
    w.cmdSaveP.click();
    ASSERT_EQ(rt.boxes().size(), 1u);
    EXPECT_EQ(rt.boxes()[0].request.text, "Delta was included in your database.");
    EXPECT_EQ(companies().size(), 2u);
    EXPECT_EQ(w.gstrEditMode(), EntryMode::AddPerson);
    EXPECT_EQ(w.gstrCompanyEditMode(), EntryMode::View);
}

TEST_F(CompaniesTab, SaveWithoutTheRowsOfAFailedLoadSaysSo) {
    // With no Persons table the window's load fails, so Save must report the error instead of
    // writing.
    shared.gdbMain->dropTable("Persons");  // the load stops before it opens the companies
    auto& w = open();
    w.cmdNewP.click();
    typeEntry("Delta", "1", "P");
    w.cmdSaveP.click();
    ASSERT_EQ(rt.boxes().size(), 1u);
    EXPECT_EQ(rt.boxes()[0].request.title, "Error");
    EXPECT_EQ(rt.boxes()[0].request.text, "Nothing was saved: the database could not be read when this window opened.");
}

TEST_F(CompaniesTab, AFailingSaveRollsBackAndKeepsTheEntry) {
    addCompanies({"Alpha"});
    auto& w = open();
    w.cmdNewP.click();
    typeEntry("ALPHA", "1", "P");  // the name is taken, letter case aside
    w.cmdSaveP.click();

    ASSERT_EQ(rt.boxes().size(), 1u);
    EXPECT_EQ(rt.boxes()[0].request.title, "Error");
    EXPECT_EQ(rt.boxes()[0].request.icon, BoxIcon::Critical);
    EXPECT_FALSE(rt.boxes()[0].request.text.empty());
    // Depth 0 means the failed save rolled its transaction back and left none open.
    EXPECT_EQ(shared.gdbMain->transactionDepth(), 0);
    EXPECT_EQ(companies().size(), 1u);
    EXPECT_EQ(w.gstrCompanyEditMode(), EntryMode::AddCompany);
    EXPECT_TRUE(w.cmdSaveP.enabled());
    // The refused entry stays in the boxes, still in AddCompany, so it can be corrected and saved
    // again.
    EXPECT_EQ(shown(), (Row{"ALPHA", "1", "P"}));

    // Cancel shows the stored company, not the refused entry.
    w.SSCommand3.click();
    EXPECT_EQ(shown()[0], "Alpha");

    // Corrected, it saves, and the row is committed: another connection sees it.
    w.cmdNewP.click();
    typeEntry("Beta", "1", "P");
    w.cmdSaveP.click();
    EXPECT_EQ(rt.boxes().back().request.text, "Beta was included in your database.");
    // A second connection to the same file counts two rows, proving Beta was committed and not
    // left inside a transaction.
    auto other = db::Database::open(dir / "quenlo1.mdb");
    EXPECT_EQ(other->openRecordset("Paging")->recordCount(), 2);
}

// The Spanish window gives the database's failure in Spanish.
TEST_F(CompaniesTab, AFailingSaveSpeaksSpanishInTheSpanishWindow) {
    addCompanies({"Alpha"});
    // The language is set before the window opens.
    shared.gstrLanguage = "SPANISH";
    auto& w = open();
    w.cmdNewP.click();
    typeEntry("ALPHA", "1", "P");
    w.cmdSaveP.click();
    ASSERT_EQ(rt.boxes().size(), 1u);
    EXPECT_EQ(rt.boxes()[0].request.title, "Error");
    // Only the first 82 characters are compared, so the rest of the engine's message is left
    // unchecked.
    EXPECT_EQ(rt.boxes()[0].request.text.substr(0, 82),
              "Los cambios pedidos en la tabla no se hicieron porque crearían valores duplicados");
}

TEST_F(CompaniesTab, EditingWithNoCompanyFailsWithTheEngineDescription) {
    // No company exists, so Edit has no current row to change and the save fails in the engine.
    auto& w = open();
    w.cmdEditP.click();
    typeEntry("Delta", "1", "P");
    w.cmdSaveP.click();
    ASSERT_EQ(rt.boxes().size(), 1u);
    EXPECT_EQ(rt.boxes()[0].request.title, "Error");
    EXPECT_EQ(shared.gdbMain->transactionDepth(), 0);
    EXPECT_TRUE(companies().empty());
    EXPECT_EQ(w.gstrCompanyEditMode(), EntryMode::EditCompany);
    EXPECT_TRUE(w.cmdSaveP.enabled());
}

// ---- delete ----------------------------------------------------------------------

using test::DeleteCase;

// Parameterised by DeleteCase: how many steps forward, which company is deleted, and which is
// shown afterwards.
class CompaniesDelete : public CompaniesTab, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(CompaniesDelete, ShowsTheNeighbour) {
    const auto& c = GetParam();
    addCompanies({"Alpha", "Beta", "Gamma"});
    auto& w = open();
    for (int i = 0; i < c.position; ++i) w.NextPagingCompany();
    w.cmdDeleteP.click();
    ASSERT_EQ(rt.boxes().size(), 1u);
    EXPECT_EQ(rt.boxes()[0].request.text, "Are you sure you want to delete " + c.deleted + "'s record from the database?");
    EXPECT_EQ(rt.boxes()[0].request.title, "Tessivar 1.1");
    EXPECT_EQ(rt.boxes()[0].request.icon, BoxIcon::Question);
    EXPECT_EQ(rt.boxes()[0].request.buttons, BoxButtons::YesNo);
    // Default button 0 is the first of Yes/No.
    EXPECT_EQ(rt.boxes()[0].request.defaultButton, 0);
    EXPECT_EQ(shown()[0], c.shownAfter);
    EXPECT_EQ(current(), c.shownAfter);
    EXPECT_EQ(companies().size(), 2u);
    EXPECT_EQ(w.cboCompany.itemCount(), 2);
}

// Deleting the first company shows the next one (Beta); deleting the middle or the last shows the
// one before it (Alpha, Beta).
INSTANTIATE_TEST_SUITE_P(FirstMiddleLast, CompaniesDelete,
                         ::testing::Values(DeleteCase{0, "Alpha", "Beta"}, DeleteCase{1, "Beta", "Alpha"},
                                           DeleteCase{2, "Gamma", "Beta"}));

TEST_F(CompaniesTab, DeleteOfACompanyThatPersonsNameIsRefused) {
    // The company and the person's company are both stored with blanks, yet the refusal names
    // "Skytel" trimmed.
    addCompany(" Skytel ", "5551234", "SKY");
    addCompanies({"Metro"});
    addPerson("Ana", "1", " Skytel ");
    auto& w = open();
    // Removing an item leaves one entry; the count of 1 checked below shows a refused delete does
    // not refill the list.
    w.cboCompany.removeItem(w.cboCompany.itemCount() - 1);  // to see that the list is not refilled
    w.cmdDeleteP.click();

    // The first box is the confirmation question, the second the refusal.
    ASSERT_EQ(rt.boxes().size(), 2u);
    EXPECT_EQ(rt.boxes()[1].request.text,
              "You can not delete this company because there are users in your database that belong to Skytel");
    EXPECT_EQ(rt.boxes()[1].request.title, "Delete not allowed");
    EXPECT_EQ(rt.boxes()[1].request.icon, BoxIcon::Critical);
    EXPECT_EQ(companies().size(), 2u);
    EXPECT_EQ(current(), " Skytel ");
    EXPECT_EQ(shown()[0], " Skytel ");
    EXPECT_EQ(w.cboCompany.itemCount(), 1);
}

TEST_F(CompaniesTab, DeletingTheOnlyCompanyEmptiesTheBoxesAndLeavesTheList) {
    addCompanies({"Alpha"});
    auto& w = open();
    w.cmdDeleteP.click();
    EXPECT_EQ(rt.boxes().size(), 1u);  // the question alone
    EXPECT_TRUE(companies().empty());
    EXPECT_EQ(shown(), (Row{"", "", ""}));
    // The combo still offers Alpha: deleting the last company does not refill the list.
    EXPECT_EQ(w.cboCompany.items(), (std::vector<std::string>{"Alpha"}));

    // Clearing the records lets the second delete be checked on its own box.
    rt.clearRecords();
    w.cmdDeleteP.click();
    ASSERT_EQ(rt.boxes().size(), 1u);
    EXPECT_EQ(rt.boxes()[0].request.text, "There is not any Paging Company to delete");
    EXPECT_EQ(rt.boxes()[0].request.title, "Tessivar 1.1");
}

TEST_F(CompaniesTab, AnsweringNoStillRefillsTheCompanyList) {
    addCompanies({"Alpha"});
    auto& w = open();
    // Added after the window opened, so only a refill of the list can make it appear.
    addCompany("Added elsewhere", "1", "P");
    // The delete question is answered No, yet the list is still rebuilt from the table.
    answerQuestions(Answer::No);
    w.cmdDeleteP.click();
    EXPECT_EQ(companies().size(), 2u);
    EXPECT_EQ(current(), "Alpha");
    EXPECT_EQ(w.cboCompany.items(), (std::vector<std::string>{"Added elsewhere", "Alpha"}));
}

}  // namespace
}  // namespace tv::setup
