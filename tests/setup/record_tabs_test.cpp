// What the persons tab and the paging companies tab do alike, each case run
// on both tabs from a description of the tab.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "record_tab_fixture.h"
#include "support/records.h"

namespace tv::test {
namespace {

using forms::BoxIcon;
using setup::SetupWindow;

// The persons tab reads the Persons table and shows name, pin and company. Two companies are added
// first, so the company combo has entries to choose from. Its numbered rows get pin "1" and the
// first of those companies.
const RecordTab kPersons{
    "Persons",
    1,
    "Persons",
    {"Name", "Pin", "Company"},
    &data::SharedState::grsPersons,
    {{"Skytel", "5551234", "SKY"}, {"Metro", "5559876", "MET"}},
    [](db::Database& database, const std::string& key) { addPerson(database, key, "pin-" + key, "Skytel"); },
    {"1", "Skytel"},
    "P",
    [](const SetupWindow& w) { return Row{w.txtName.text(), w.txtUnit.text(), w.cboCompany.text()}; },
    {"", "", "Available Companies"},
    &SetupWindow::NextPerson,
    &SetupWindow::PreviousPerson,
    &SetupWindow::CancelPersonEdit,
    [](SetupWindow& w) -> forms::Command3D& { return w.cmdSave; },
    [](SetupWindow& w) -> forms::Command3D& { return w.cmdCount; },
    [](SetupWindow& w) -> forms::Command3D& { return w.cmdSearch; },
    [](SetupWindow& w) -> forms::Command3D& { return w.cmdDelete; },
    [](SetupWindow& w) {
        // The first two boxes are typed as an operator would. The company is picked by its
        // position in the combo's list, found by text through indexOf, rather than typed.
        w.cmdNew.click();
        w.txtName.typeText("Dora");
        w.txtUnit.typeText("77");
        w.cboCompany.choose(indexOf(w.cboCompany, "Metro"));
    },
    {"Ana", "O'Brien", "100% Sure", "Bruno", "bruna"},
    "Please enter the person's name you want to search",
    "Searching Person",
    "There is nobody with the ",
    " name in the database",
    "Person not found",
    {
        {"bru", "Bruno"},  // letter case aside, the first in browse order
        {"O'B", "O'Brien"},  // an apostrophe is a character like any other
        {"100%", "100% Sure"},
        {"1%", ""},  // a pattern character matches only itself
        {"_na", ""},
        {" Ana", ""},  // blanks are kept
        {"   ", "-"},
        {"", "-"},
        {std::nullopt, "-"},
    },
};

// The companies tab reads the Paging table and needs no rows added first. Its numbered rows are
// named C plus six digits, with modem number "1" and password "P".
const RecordTab kCompanies{
    "Companies",
    2,
    "Paging",
    {"Paging_Co", "Modem_Num", "Password"},
    &data::SharedState::grsPaging,
    {},
    [](db::Database& database, const std::string& key) { addCompany(database, key, "tel-" + key, "pw-" + key); },
    {"1", "P"},
    "C",
    [](const SetupWindow& w) { return Row{w.txtPaging.text(), w.txtPhone.text(), w.txtPassword.text()}; },
    {"", "", ""},
    &SetupWindow::NextPagingCompany,
    &SetupWindow::PreviousPagingCompany,
    &SetupWindow::CancelPagingCompanyEdit,
    [](SetupWindow& w) -> forms::Command3D& { return w.cmdSaveP; },
    [](SetupWindow& w) -> forms::Command3D& { return w.cmdCountP; },
    [](SetupWindow& w) -> forms::Command3D& { return w.cmdSearchP; },
    [](SetupWindow& w) -> forms::Command3D& { return w.cmdDeleteP; },
    [](SetupWindow& w) {
        // The three boxes are filled with setText rather than typed key by key.
        w.cmdNewP.click();
        w.txtPaging.setText("Gamma");
        w.txtPhone.setText("5550001");
        w.txtPassword.setText("PW");
    },
    {"Alpha", "O'Hara Paging", "50% Off", "Skytel", "skyline"},
    "Please enter the company's name you want to search",
    "Searching Company",
    "There is no company with the name ",
    " name in the database",
    "Company not found",
    {
        {"sky", "Skytel"},  // letter case aside, the first in browse order
        {"O'H", "O'Hara Paging"},
        {"50%", "50% Off"},
        {"5%", ""},  // a pattern character matches only itself
        {"_lpha", ""},
        {"Sky ", ""},  // blanks are kept
        {"  ", "-"},
        {std::nullopt, "-"},
    },
};

// The fixture of one tab, with the companies it needs.
class TabFixture : public RecordTabFixture {
protected:
    // Runs after SetupFixture::SetUp has opened the database and before any window loads, so the
    // companies are already in the table when the window reads it.
    void prepare(const RecordTab& tab) {
        for (const auto& [name, modem, password] : tab.companies) addCompany(name, modem, password);
    }
    // The first field of the browse set's current row.
    std::string current(const RecordTab& tab) const {
        // browseSet picks the tab's recordset member out of the shared state. A null field reads
        // as "<null>", so a failed comparison shows that case plainly.
        return (shared.*tab.browseSet)->field(tab.fields[0]).value_or("<null>");
    }
};

// The parameter is a pointer to one of the two descriptions above, and each test runs once for
// each of them.
class RecordTabs : public TabFixture, public ::testing::WithParamInterface<const RecordTab*> {
protected:
    // The base SetUp comes first because prepare writes through shared.gdbMain, which that SetUp
    // opens.
    void SetUp() override {
        TabFixture::SetUp();
        prepare(tab());
    }
    const RecordTab& tab() const { return *GetParam(); }
};

// Next, Previous and Cancel on an empty table must leave the boxes at their no-row values and
// raise no message box.
TEST_P(RecordTabs, BrowsingAnEmptyTableDoesNothing) {
    auto& w = windowOn(tab().tab);
    (w.*tab().next)();
    (w.*tab().previous)();
    (w.*tab().cancel)();
    EXPECT_EQ(tab().shown(w), tab().nothingShown);
    EXPECT_TRUE(rt.boxes().empty());
}

// The database went away after the window loaded (a failed reopening):
// Save says so and ends, nothing is written.
TEST_P(RecordTabs, SaveWithoutAnOpenDatabaseSaysSo) {
    auto& w = windowOn(tab().tab);
    tab().typeNewEntry(w);
    // The handle is kept so gdbMain can be restored after the click, before rowsOf reads the table
    // through it.
    const auto kept = shared.gdbMain;
    shared.gdbMain.reset();
    tab().cmdSave(w).click();
    ASSERT_EQ(rt.boxes().size(), 1u);
    EXPECT_EQ(rt.boxes()[0].request.text, "The database quenlo1.mdb is not open.");
    shared.gdbMain = kept;
    EXPECT_TRUE(rowsOf(tab().table, {tab().fields.begin(), tab().fields.end()}).empty());
}

TEST_P(RecordTabs, SearchFindsByBeginningAsData) {
    // The rows are added before any window loads, in the listed order, which is the order browsing
    // follows.
    for (const auto& key : tab().searchedRows) tab().addRow(*shared.gdbMain, key);
    const std::string& second = tab().searchedRows.at(1);
    // Each case loads a new window through windowOn, which clears the recorded boxes, so each
    // case's box counts are its own.
    for (const auto& c : tab().searchCases) {
        SCOPED_TRACE(c.typed.value_or("<cancel>"));
        auto& w = windowOn(tab().tab);
        (w.*tab().next)();  // show the second
        // The responder checks the search prompt, then returns the case's text, or nullopt to act
        // as Cancel.
        rt.setInputResponder([&](const forms::InputBoxSpec& request) {
            EXPECT_EQ(request.prompt, tab().searchPrompt);
            EXPECT_EQ(request.title, tab().searchTitle);
            EXPECT_EQ(request.defaultText, "");
            return c.typed;
        });
        tab().cmdSearch(w).click();
        ASSERT_EQ(rt.inputBoxes().size(), 1u);
        // "-" means the search did nothing and the second row stays shown. "" means the not-found
        // box quotes the typed text and the row stays. Otherwise the found row becomes current.
        // For example, "1%" finds nothing, since % is matched as itself, while "100%" finds "100%
        // Sure".
        if (c.found == "-") {
            EXPECT_TRUE(rt.boxes().empty());
            EXPECT_EQ(current(tab()), second);
            EXPECT_EQ(tab().shown(w)[0], second);
        } else if (c.found.empty()) {
            ASSERT_EQ(rt.boxes().size(), 1u);
            // typed is dereferenced here, and every case expecting the not-found box has a typed
            // value.
            EXPECT_EQ(rt.boxes()[0].request.text, tab().notFoundStart + *c.typed + tab().notFoundEnd);
            EXPECT_EQ(rt.boxes()[0].request.title, tab().notFoundTitle);
            EXPECT_EQ(rt.boxes()[0].request.icon, BoxIcon::Critical);
            EXPECT_EQ(current(tab()), second);
            EXPECT_EQ(tab().shown(w)[0], second);
        } else {
            EXPECT_TRUE(rt.boxes().empty());
            EXPECT_EQ(current(tab()), c.found);
            EXPECT_EQ(tab().shown(w)[0], c.found);
        }
    }
}

// Each test is named after RecordTab::name, so it ends in Persons or Companies.
INSTANTIATE_TEST_SUITE_P(BothTabs, RecordTabs, ::testing::Values(&kPersons, &kCompanies),
                         [](const auto& info) { return info.param->name; });

// ---- count ------------------------------------------------------------------------

struct CountCase {
    // The tab to count on, the number of numbered rows added, the program language, and the
    // expected box text and title.
    const RecordTab* tab;
    int rows;
    std::string language, text, title;
    // Test names show the case, not its bytes.
    friend void PrintTo(const CountCase& c, std::ostream* os) {
        *os << c.tab->name << ", " << c.rows << " rows, " << c.language;
    }
};

class RecordTabCount : public TabFixture, public ::testing::WithParamInterface<CountCase> {};

TEST_P(RecordTabCount, TellsTheTrueNumberAndKeepsTheRowShown) {
    const auto& c = GetParam();
    const RecordTab& t = *c.tab;
    // This fixture has no SetUp of its own, so the tab's companies are added here before the rows.
    prepare(t);
    shared.gstrLanguage = c.language;
    addNumberedRows(t.table, c.rows, t.numberedPrefix, t.fields, t.numberedOthers);
    auto& w = windowOn(t.tab);
    // With rows P000000, P000001, P000002, one Next shows P000001. After counting, another Next
    // must land on P000002, which shows that the count put the position back.
    if (c.rows > 1) (w.*t.next)();
    const Row before = t.shown(w);
    t.cmdCount(w).click();
    ASSERT_EQ(rt.boxes().size(), 1u);
    EXPECT_EQ(rt.boxes()[0].request.text, c.text);
    EXPECT_EQ(rt.boxes()[0].request.title, c.title);
    EXPECT_EQ(rt.boxes()[0].request.icon, BoxIcon::Information);
    EXPECT_EQ(t.shown(w), before);
    if (c.rows > 1) {
        // The position came back.
        (w.*t.next)();
        EXPECT_EQ(current(t), t.numberedPrefix + "000002");
        EXPECT_EQ(t.shown(w)[0], t.numberedPrefix + "000002");
    }
}

// An empty table gets its own text and a different title. With rows present, the number follows
// two blanks.
INSTANTIATE_TEST_SUITE_P(
    Rows, RecordTabCount,
    ::testing::Values(
        CountCase{&kPersons, 0, "ENGLISH", "There are no records in your database", "Tessivar 1.1"},
        CountCase{&kPersons, 0, "SPANISH", "No encontré récords en su base de datos", "Tessivar 1.1"},
        CountCase{&kPersons, 3, "ENGLISH", "There are  3 records in your database", "For your information"},
        CountCase{&kPersons, 3, "SPANISH", "Hay un total de  3 récords en su base de datos", "Para su información"},
        // Past the largest 16-bit number.
        CountCase{&kPersons, 40000, "ENGLISH", "There are  40000 records in your database", "For your information"},
        CountCase{&kCompanies, 0, "ENGLISH", "There are no records in your database", "Tessivar 1.1"},
        CountCase{&kCompanies, 0, "SPANISH", "No encontr ningún récord en su base de datos", "Tessivar 1.1"},
        CountCase{&kCompanies, 3, "ENGLISH", "There are  3 records in your database", "For your information"},
        CountCase{&kCompanies, 3, "SPANISH", "Encontré  3 récords en su base de datos", "Para su información"},
        // One past the largest 16-bit number.
        CountCase{&kCompanies, 32768, "ENGLISH", "There are  32768 records in your database",
                  "For your information"}));

}  // namespace
}  // namespace tv::test
