// The groups tab: creating, removing, filling and emptying group tables, the
// one-company rule, and the lists showing what the tables hold.
#include <ostream>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "groups_fixture.h"

namespace tv::test {
namespace {

using Rows = std::vector<MemberRow>;
using Strings = std::vector<std::string>;

// The four fixture persons in alphabetical order, the way List1 shows them when the chosen group
// has no members; it is compared whole, so adding a person to the fixture changes every test that
// uses it.
const Strings kEveryone{"Ana", "Bruno", "Carla", "Dario"};  // List1's sorted order

// ---- CreateGroup ---------------------------------------------------------------

struct CreateCase {
    // Printed in place of the struct's bytes, and turned into the test name by the generator at
    // the end of the instantiation.
    const char* label;
    // These are made with addGroup, so they carry the member fields; the table snapshot in the
    // test is taken after them, so only a table the click makes shows up as a difference.
    Strings existing;  // tables made before the window loads
    std::string typed;
    // The table name is "GROUP" in capitals followed by the trimmed text, with the letter case as
    // typed, e.g. "sales" gives "GROUPsales".
    std::string table;  // the table the name stands for
    // The exact text of the single information box the click must raise, whether the table was
    // made or refused.
    std::string box;
    // When true, the expected table list gains `table`; when false, the set of tables must stay as
    // it was.
    bool created;
    // Test names show the case, not its bytes.
    friend void PrintTo(const CreateCase& c, std::ostream* os) { *os << c.label; }
};

// Each CreateCase runs on a fresh fixture, with the fixture's persons and companies already
// stored.
class CreateGroupTest : public GroupsFixture, public ::testing::WithParamInterface<CreateCase> {};

TEST_P(CreateGroupTest, NamesTheTableGROUPAndTheTrimmedNameComparedWithEveryTableLetterCaseAside) {
    const auto& c = GetParam();
    for (const auto& t : c.existing) addGroup(t);
    // The snapshot is taken after the cases' own tables are made, so only the table the click
    // makes differs from it.
    const auto before = tables();
    auto& w = windowOn(3);
    w.List2.addItem("stale");
    // The text reaches the box as typed, surrounding blanks included; trimming is left to the
    // window.
    w.txtGroupName.typeText(c.typed);

    // Clicking the button, instead of calling CreateGroup, also checks that SSCommand6 is the
    // create command.
    w.SSCommand6.click();

    // Exactly one box is raised, both when the table is created and when the name clashes.
    ASSERT_EQ(rt.boxes().size(), 1u);
    EXPECT_EQ(rt.boxes()[0].request.text, c.box);
    EXPECT_EQ(rt.boxes()[0].request.title, "Tessivar 1.1");
    EXPECT_EQ(rt.boxes()[0].request.icon, forms::BoxIcon::Information);
    auto expected = before;
    if (c.created) expected.push_back(c.table);
    // Both sides are sorted, because only the set of tables is checked, not the order the database
    // lists them in.
    EXPECT_EQ(sorted(tables()), sorted(expected));
    if (c.created) {
        // The new table has the three member fields in this order; rowsOf and the member commands
        // read them by these names.
        EXPECT_EQ(db().openRecordset(c.table)->fieldNames(),
                  (Strings{"GroupPerson", "GroupPersonPin", "GroupModemNumber"}));
    }

    // The combo holds exactly the group tables (capital "GROUP"), under its prompt.
    Strings groups;
    // rfind at position 0 is a prefix test and is case-sensitive, so "GroupSales" and "group1"
    // stay out of the combo, although they still count as clashes in the cases below.
    for (const auto& t : tables())
        if (t.rfind("GROUP", 0) == 0) groups.push_back(t);
    EXPECT_EQ(w.Combo5.items(), groups);
    // The combo is refilled with nothing chosen: its index is -1 and its text is the prompt.
    EXPECT_EQ(w.Combo5.listIndex(), -1);
    EXPECT_EQ(w.Combo5.text(), "Your Groups");
    // With no group chosen, List1 goes back to every person.
    EXPECT_EQ(w.List1.items(), kEveryone);
    EXPECT_TRUE(w.List2.items().empty());
    Strings tops;
    // The top-level (level 1) items of the tree must be exactly the group tables, which shows the
    // tree was rebuilt after the click.
    for (const auto& item : w.Outline1.items())
        if (item.level == 1) tops.push_back(item.text);
    EXPECT_EQ(tops, groups);
    // The name box keeps what was typed.
    EXPECT_EQ(w.txtGroupName.text(), c.typed);
    // The pointer is back to the default after the work.
    EXPECT_EQ(w.mousePointer(), forms::MousePointer::Default);
}

// Worked example: "  Sales Team  " trims to "Sales Team" and becomes "GROUPSales Team". "   " is
// not empty, so the name check passes, but it trims to nothing and makes a table called just
// "GROUP". "sales" clashes with the existing "GROUPSales" because names compare without regard to
// letter case, yet the box names the new spelling "GROUPsales".
INSTANTIATE_TEST_SUITE_P(
    Names, CreateGroupTest,
    ::testing::Values(
        CreateCase{"plain", {}, "Sales", "GROUPSales", "Group GROUPSales successfully created", true},
        CreateCase{"blanks trimmed", {}, "  Sales Team  ", "GROUPSales Team", "Group GROUPSales Team successfully created",
                   true},
        CreateCase{"blanks only", {}, "   ", "GROUP", "Group GROUP successfully created", true},
        CreateCase{"lower case name", {"GROUPSales"}, "sales", "GROUPsales", "Group GROUPsales already exists in database",
                   false},
        // A table that is no group still takes the name.
        CreateCase{"mixed-case table", {"GroupSales", "group1"}, "Sales", "GROUPSales",
                   "Group GROUPSales already exists in database", false},
        CreateCase{"beside mixed-case tables", {"GroupSales", "group1"}, "sales1", "GROUPsales1",
                   "Group GROUPsales1 successfully created", true}),
    [](const auto& info) {
        std::string name = info.param.label;
        // This gives test names like "blanks_trimmed" and "mixed_case_table", since gtest allows
        // only letters, digits and underscores. The cast to unsigned char is there because
        // std::isalnum is undefined for negative char values.
        std::replace_if(name.begin(), name.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); },
                        '_');
        return name;
    });

TEST_F(GroupsFixture, CreateGroupWithoutANameAsksForOneAndCreatesNothing) {
    const auto before = tables();
    auto& w = windowOn(3);
    // The name box is empty, so CreateGroup stops at its first check.
    w.CreateGroup();
    ASSERT_EQ(rt.boxes().size(), 1u);
    EXPECT_EQ(rt.boxes()[0].request.text, "You must type the name of this group");
    EXPECT_EQ(rt.boxes()[0].request.icon, forms::BoxIcon::Critical);
    // Focus goes back to the name box so the operator can type the name.
    EXPECT_EQ(w.activeControl(), &w.txtGroupName);
    EXPECT_EQ(tables(), before);
}

// With Persons emptied, CreateGroup refuses to make a table but still rebuilds the tree from the
// tables as they are now.
TEST_F(GroupsFixture, CreateGroupWithNoPersonsCreatesNoTableButRebuildsTheView) {
    db().deleteAll("Persons");
    addGroup("GROUPOld");
    const auto before = tables();
    shared.gstrLanguage = "SPANISH";
    auto& w = windowOn(3);
    // This table is added after the window loaded, so only a rebuild can show it.
    addGroup("GROUPLate", {{"Zed", "9", "1"}});  // behind the window's back
    w.txtGroupName.typeText("New");

    w.CreateGroup();

    ASSERT_EQ(rt.boxes().size(), 1u);
    EXPECT_EQ(rt.boxes()[0].request.text, "No hay personas para añadir a los grupos ahora mismo");
    EXPECT_EQ(rt.boxes()[0].request.title, "Grupo no fue creado");
    EXPECT_EQ(rt.boxes()[0].request.icon, forms::BoxIcon::Exclamation);
    // The tables are the ones before, plus GROUPLate; "GROUPNew" is not among them.
    EXPECT_EQ(sorted(tables()), sorted([&] { auto t = before; t.push_back("GROUPLate"); return t; }()));
    // The combo still holds only what the load put in it.
    EXPECT_EQ(w.Combo5.items(), (Strings{"GROUPOld"}));  // not refilled
    // The 5 items are GROUPLate, Zed, Zed's PIN and Modem leaves, and GROUPOld; the tree is
    // ordered by name, so GROUPLate comes first.
    ASSERT_EQ(w.Outline1.itemCount(), 5);
    EXPECT_EQ(w.Outline1.itemText(0), "GROUPLate");
    EXPECT_EQ(w.Outline1.itemText(1), "Zed");
}

// When start-up could not open the database the window still opens (after
// its load's "Error" box); the group commands then end as they do for any
// database failure, without a box of their own.
TEST_F(GroupsFixture, WithoutAnOpenDatabaseCreateAndRemoveGroupEndQuietly) {
    // The shared database is dropped before the window loads, so the load runs without one.
    shared.gdbMain.reset();
    auto& w = windowOn(3);
    w.txtGroupName.typeText("Team");
    w.CreateGroup();
    // The create adds no box of its own.
    EXPECT_TRUE(rt.boxes().empty());
    EXPECT_EQ(w.mousePointer(), forms::MousePointer::Default);

    rt.setResponder([](const forms::MessageBoxSpec&) { return forms::Answer::Yes; });
    w.DeleteGroup();
    // DeleteGroup still asks first, then says no group was chosen, since the combo could not be
    // filled.
    EXPECT_EQ(boxTexts(), (Strings{"Are you sure you want to delete this group?", "You must select a group to remove"}));
    // With no database there is nothing to read, so the tree stays empty.
    EXPECT_EQ(w.Outline1.itemCount(), 0);
}

// ---- names are data --------------------------------------------------------------

TEST_F(GroupsFixture, GroupAndPersonNamesWithQuotesBracketsApostrophesAndSemicolonsAreJustNames) {
    // A person name mixing an apostrophe, double quotes, brackets, a semicolon and comment dashes.
    const std::string odd = "D'Arcy \"Boss\" [x]; --";
    addPerson(odd, "77", "Skytel");
    // Each group name holds characters that would matter if spliced into SQL text or into a
    // bracketed table name; each must end up as a table named exactly "GROUP" plus the name.
    const Strings names{"O'Brien", "a\"b", "x]y[z", "s; DROP TABLE Persons; --", "q'); DELETE FROM Persons; --",
                        "`tick`"};
    auto& w = windowOn(3);

    for (const auto& name : names) {
        SCOPED_TRACE(name);
        const auto before = tables();
        // The names have no surrounding blanks, so trimming leaves them whole.
        w.txtGroupName.setText(name);
        w.CreateGroup();
        auto expected = before;
        expected.push_back("GROUP" + name);
        EXPECT_EQ(sorted(tables()), sorted(expected));

        chooseGroup(w, "GROUP" + name);
        select(w.List1, odd);
        // Adding, removing and adding the odd person back checks that each command finds the row
        // by its stored name.
        w.AddMember();
        select(w.List1, "Ana");
        w.AddMember();
        EXPECT_EQ(rowsOf("GROUP" + name), (Rows{{odd, "77", "5551234"}, {"Ana", "1001", "5551234"}}));
        select(w.List2, odd);
        w.RemoveMember();
        EXPECT_EQ(rowsOf("GROUP" + name), (Rows{{"Ana", "1001", "5551234"}}));
        select(w.List1, odd);
        w.AddMember();
    }
    // Four fixture persons plus the odd one: the statement-like names did not change Persons.
    EXPECT_EQ(db().openRecordset("Persons")->recordCount(), 5);

    shared.gstrDeletedPerson = odd;
    w.RemovePersonFromGroups();
    // Only the odd person's rows went; each group keeps Ana.
    for (const auto& name : names) EXPECT_EQ(rowsOf("GROUP" + name), (Rows{{"Ana", "1001", "5551234"}})) << name;

    rt.setResponder([](const forms::MessageBoxSpec&) { return forms::Answer::Yes; });
    for (const auto& name : names) {
        chooseGroup(w, "GROUP" + name);
        w.DeleteGroup();
    }
    // After every group is dropped, only the four base tables remain.
    EXPECT_EQ(tables(), (Strings{"Paging", "Persons", "PreDefined", "Queue"}));
    EXPECT_EQ(db().openRecordset("Persons")->recordCount(), 5);
}

// ---- adding members --------------------------------------------------------------

// While a box of the groups tab is up, the program goes on (a call's timers
// run): a person stored meanwhile by anybody must show in the person list
// afterwards, not be hidden by names kept from before the box.
TEST_F(GroupsFixture, APersonStoredWhileABoxIsUpShowsInTheListAfterwards) {
    addGroup("GROUPMetro", {{"Dario", "1004", "5559876"}});
    auto& w = windowOn(3);
    int stored = 0;
    // Each box stores a new person while it is up, the way other work can go on during a box.
    rt.setResponder([&](const forms::MessageBoxSpec&) {
        addPerson("Walk In " + std::to_string(++stored), "9", "Skytel");
        return forms::Answer::Ok;
    });
    // The group is created (its box), and Ana refused by the group of
    // another company (its box).
    w.txtGroupName.typeText("Fresh");
    w.SSCommand6.click();
    chooseGroup(w, "GROUPMetro");
    select(w.List1, "Ana");
    w.AddMember();
    // Two boxes came up: the creation box, and the refusal of Ana (Skytel, 5551234) for a group
    // whose first member has Metro's 5559876.
    ASSERT_EQ(stored, 2);
    chooseGroup(w, "GROUPFresh");
    // A count of exactly 1 checks that each walk-in is neither missing nor listed twice.
    for (const char* name : {"Walk In 1", "Walk In 2"})
        EXPECT_EQ(std::count(w.List1.items().begin(), w.List1.items().end(), name), 1) << name;
}

TEST_F(GroupsFixture, AddMemberKeepsAGroupToTheFirstMembersModemNumber) {
    struct Case {
        const char* label;
        Rows rows;  // the group before
        std::string person;
        bool accepted;
    };
    // The first row's modem number decides: Bruno's Beeper shares Skytel's 5551234, and "5551234 "
    // with a trailing blank differs from "5551234".
    const std::vector<Case> cases{
        {"an empty group takes any company", {}, "Dario", true},
        {"another number is refused", {{"Zed", "1", "5559876"}}, "Ana", false},
        {"another company with the same number is taken", {{"Zed", "1", "5551234"}}, "Bruno", true},
        {"numbers compare exactly", {{"Zed", "1", "5551234 "}}, "Ana", false},
        {"the first row decides", {{"Zed", "1", "5559876"}, {"Yul", "2", "5551234"}}, "Ana", false},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        std::vector<std::vector<std::string>> rows;
        for (const auto& r : cases[i].rows) rows.push_back({r.person, r.pin, r.modem});
        // Each case gets its own table, GROUPcase0 to GROUPcase4, made before the window loads so
        // that all of them are in the combo.
        addGroup("GROUPcase" + std::to_string(i), rows);
    }
    auto& w = windowOn(3);

    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.label);
        const std::string table = "GROUPcase" + std::to_string(i);
        chooseGroup(w, table);
        select(w.List1, c.person);
        const auto list1 = w.List1.items();
        const auto list2 = w.List2.items();
        // Only the boxes from this click are counted.
        rt.clearRecords();

        // SSCommand10 is the command that adds one member.
        w.SSCommand10.click();

        auto person = db().openRecordset("Persons", "Name", c.person);
        auto company = db().openRecordset("Paging", "Paging_Co", *person->field("Company"));
        Rows expected = c.rows;
        if (c.accepted) {
            // The expected row is taken from the database: the pin from Persons, and the modem
            // number from the person's company in Paging, e.g. Bruno, then Beeper, then 5551234.
            expected.push_back({c.person, *person->field("Pin"), *company->field("Modem_Num")});
            EXPECT_TRUE(rt.boxes().empty());
            EXPECT_EQ(std::count(w.List1.items().begin(), w.List1.items().end(), c.person), 0);
            // An accepted person leaves List1 and is appended at the end of List2.
            EXPECT_EQ(w.List2.items().back(), c.person);
        } else {
            ASSERT_EQ(rt.boxes().size(), 1u);
            EXPECT_EQ(rt.boxes()[0].request.text, "All member in the group must belong to the same paging company");
            EXPECT_EQ(rt.boxes()[0].request.title, "Tessivar v1.1");
            EXPECT_EQ(rt.boxes()[0].request.icon, forms::BoxIcon::Information);
            EXPECT_EQ(w.List1.items(), list1);
            EXPECT_EQ(w.List2.items(), list2);
        }
        EXPECT_EQ(rowsOf(table), expected);
        // The add ends its transaction on both paths.
        EXPECT_EQ(db().transactionDepth(), 0);
    }
}

TEST_F(GroupsFixture, AddMemberRefusesSomebodyAlreadyInTheGroupWithoutABox) {
    addPerson("ANA", "9999", "Skytel");  // the same name to the database
    addGroup("GROUPTeam");
    auto& w = windowOn(3);
    chooseGroup(w, "GROUPTeam");
    select(w.List1, "Ana");
    w.AddMember();
    // Ana's row is stored with her own pin, not the pin of "ANA" (9999).
    ASSERT_EQ(rowsOf("GROUPTeam"), (Rows{{"Ana", "1001", "5551234"}}));

    // The persons tab refills "Persons available" while the group stays chosen.
    w.List1.addItem("Ana");
    for (const char* again : {"Ana", "ANA"}) {
        SCOPED_TRACE(again);
        select(w.List1, again);
        const auto list1 = w.List1.items();
        w.AddMember();
        // A repeat, in either spelling, is refused silently: no box, no row, and both lists as
        // they were.
        EXPECT_TRUE(rt.boxes().empty());
        EXPECT_EQ(rowsOf("GROUPTeam"), (Rows{{"Ana", "1001", "5551234"}}));
        EXPECT_EQ(w.List1.items(), list1);
        EXPECT_EQ(w.List2.items(), (Strings{"Ana"}));
        EXPECT_EQ(db().transactionDepth(), 0);
    }
}

TEST_F(GroupsFixture, AddMemberOfAPersonWithoutAKnownCompanyStoresNothingAndMovesNothing) {
    // "Ghost" is not a company in Paging.
    addPerson("Eve", "5005", "Ghost");
    addGroup("GROUPTeam");
    auto& w = windowOn(3);
    chooseGroup(w, "GROUPTeam");
    select(w.List1, "Eve");
    w.AddMember();
    EXPECT_TRUE(rowsOf("GROUPTeam").empty());
    // Eve stays in List1 in her sorted place, and List2 stays empty.
    EXPECT_EQ(w.List1.items(), (Strings{"Ana", "Bruno", "Carla", "Dario", "Eve"}));
    EXPECT_TRUE(w.List2.items().empty());
    EXPECT_EQ(db().transactionDepth(), 0);
}

TEST_F(GroupsFixture, AddAllMembersListsOnlyWhatTheGroupTableHolds) {
    addPerson("Eve", "5005", "Ghost");                               // no such company: rolled back
    addPerson("Maximilian Alexander Longname", "6006", "Skytel");  // longer than the field
    addGroup("GROUPAll", {{"Carla", "1003", "5551234"}});
    auto& w = windowOn(3);
    chooseGroup(w, "GROUPAll");

    // The first run answers No, so nothing is added and only the question is raised.
    rt.setResponder([](const forms::MessageBoxSpec&) { return forms::Answer::No; });
    w.AddAllMembers();
    ASSERT_EQ(rt.boxes().size(), 1u);
    EXPECT_EQ(rt.boxes()[0].request.text,
              "Are you sure that all the persons in your database belong to the same paging company?");
    EXPECT_EQ(rt.boxes()[0].request.title, "Tessivar v1.1");
    EXPECT_EQ(rt.boxes()[0].request.buttons, forms::BoxButtons::YesNo);
    // Button 0, the first one, is the default; the next run relies on it being Yes.
    EXPECT_EQ(rt.boxes()[0].request.defaultButton, 0);
    EXPECT_EQ(rowsOf("GROUPAll").size(), 1u);

    rt.setResponder({});  // the default button: Yes
    // SSCommand9 is the command that adds every person.
    w.SSCommand9.click();

    // Only the group's company goes in (Skytel and Beeper share its modem
    // number); Dario of Metro is left out and the box says so; Carla stays once.
    const Rows rows{{"Carla", "1003", "5551234"}, {"Ana", "1001", "5551234"}, {"Bruno", "1002", "5551234"}};
    // Carla stays first and only once; Ana and Bruno follow in List1 order. Eve's row is rolled
    // back and Longname's is not stored, so the "Not added" count of 1 is Dario alone.
    EXPECT_EQ(rowsOf("GROUPAll"), rows);
    EXPECT_EQ(w.List2.items(), (Strings{"Carla", "Ana", "Bruno"}));
    // List1 keeps everybody whose row did not make it into the table.
    EXPECT_EQ(w.List1.items(), (Strings{"Dario", "Eve", "Maximilian Alexander Longname"}));
    EXPECT_EQ(db().transactionDepth(), 0);
    // GROUPAll plus three members, each with its name, PIN and Modem items: 1 + 9 = 10.
    ASSERT_EQ(w.Outline1.itemCount(), 1 + 3 * 3);
    EXPECT_EQ(w.Outline1.itemText(1), "Carla");
    // The three boxes are: the question answered No, the question answered Yes, and the report.
    ASSERT_EQ(rt.boxes().size(), 3u);
    EXPECT_EQ(rt.boxes()[2].request.text, "Not added: 1 person(s) of another paging company than the group's");
    EXPECT_EQ(rt.boxes()[2].request.icon, forms::BoxIcon::Information);
}

TEST_F(GroupsFixture, AddAllMembersToAnEmptyGroupTakesTheCompanyOfTheFirstPersonListed) {
    addGroup("GROUPNew");
    auto& w = windowOn(3);
    // The group is empty, so the first person listed sets the modem number.
    chooseGroup(w, "GROUPNew");
    w.SSCommand9.click();
    // Ana (Skytel) is listed first: Skytel and Beeper share the number, Metro does not.
    EXPECT_EQ(rowsOf("GROUPNew"),
              (Rows{{"Ana", "1001", "5551234"}, {"Bruno", "1002", "5551234"}, {"Carla", "1003", "5551234"}}));
    EXPECT_EQ(w.List1.items(), (Strings{"Dario"}));
    // The question, then the report that names Dario.
    ASSERT_EQ(rt.boxes().size(), 2u);
    EXPECT_EQ(rt.boxes()[1].request.text, "Not added: 1 person(s) of another paging company than the group's");
}

// ---- commands that need a chosen group or a selection ------------------------------

TEST_F(GroupsFixture, MemberCommandsWithoutAChosenGroupSayWhatIsMissing) {
    using Command = void (setup::SetupWindow::*)();
    struct Case {
        Command command;
        const char* language;
        std::string text;
    };
    // Each command needs a chosen group; the texts depend on the language, and the two Spanish
    // RemoveMember texts differ from the RemoveAllMembers one.
    const std::vector<Case> cases{
        {&setup::SetupWindow::AddAllMembers, "ENGLISH", "You must select a group before adding members to it"},
        {&setup::SetupWindow::AddMember, "SPANISH", "Debe seleccionar un grupo antes de añadirle miembros"},
        {&setup::SetupWindow::RemoveMember, "ENGLISH", "You must select a group before removing members from it"},
        {&setup::SetupWindow::RemoveMember, "SPANISH", "Debe seleccionar un grupo antes de removerles miembros"},
        {&setup::SetupWindow::RemoveAllMembers, "SPANISH", "Debe seleccionar un grupo antes de removerle miembros"},
    };
    addGroup("GROUPTeam", {{"Ana", "1001", "5551234"}});
    auto& w = windowOn(3);
    // Both lists get a selection, so the only thing missing is the chosen group.
    w.List1.setListIndex(0);
    w.List2.addItem("Ana");
    w.List2.setListIndex(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        shared.gstrLanguage = c.language;
        rt.clearRecords();
        (w.*c.command)();
        ASSERT_EQ(rt.boxes().size(), 1u);
        EXPECT_EQ(rt.boxes()[0].request.text, c.text);
        EXPECT_EQ(rt.boxes()[0].request.title, "Tessivar 1.1");
        EXPECT_EQ(rt.boxes()[0].request.icon, forms::BoxIcon::Critical);
        // None of the refused commands touched the table.
        EXPECT_EQ(rowsOf("GROUPTeam").size(), 1u);
    }
}

// ---- removing members -----------------------------------------------------------

TEST_F(GroupsFixture, RemoveMemberMovesOneBackAndTheLastLeavesAnEmptyGroup) {
    addGroup("GROUPTeam", {{"Ana", "1001", "5551234"}, {"Carla", "1003", "5551234"}});
    auto& w = windowOn(3);
    chooseGroup(w, "GROUPTeam");
    ASSERT_EQ(w.List2.items(), (Strings{"Ana", "Carla"}));

    w.RemoveMember();  // nothing selected
    EXPECT_EQ(rowsOf("GROUPTeam").size(), 2u);

    select(w.List2, "Carla");
    // SSCommand11 is the command that removes one member.
    w.SSCommand11.click();
    EXPECT_EQ(rowsOf("GROUPTeam"), (Rows{{"Ana", "1001", "5551234"}}));
    // Carla returns to List1 in sorted order.
    EXPECT_EQ(w.List1.items(), (Strings{"Bruno", "Carla", "Dario"}));
    EXPECT_EQ(w.List2.items(), (Strings{"Ana"}));

    select(w.List2, "Ana");
    w.RemoveMember();
    EXPECT_TRUE(rowsOf("GROUPTeam").empty());
    // Removing the last member keeps the empty table.
    EXPECT_TRUE(db().tableExists("GROUPTeam"));
    EXPECT_EQ(w.List1.items(), kEveryone);
    // The rebuilt tree shows the group with nothing under it.
    EXPECT_EQ(w.Outline1.items(), (std::vector<forms::Outline::Item>{{"GROUPTeam", 1, 0, false}}));
    EXPECT_TRUE(rt.boxes().empty());
}

TEST_F(GroupsFixture, RemoveAllMembersEmptiesTheGroupOnlyWhenItsListShowsMembers) {
    addGroup("GROUPTeam");
    auto& w = windowOn(3);
    chooseGroup(w, "GROUPTeam");
    addGroup("GROUPOther");
    // Rows are written directly, so the lists do not know about them.
    auto rs = db().openRecordset("GROUPTeam");  // rows behind the lists' back
    rs->addNew();
    rs->setField("GroupPerson", "Ana");
    rs->setField("GroupModemNumber", "5551234");
    rs->update();

    w.RemoveAllMembers();  // "Members of this group" is empty: nothing happens
    EXPECT_EQ(rowsOf("GROUPTeam").size(), 1u);
    // GROUPOther, which was added after load, is missing from the tree, which shows no rebuild
    // took place.
    EXPECT_EQ(w.Outline1.items(), (std::vector<forms::Outline::Item>{{"GROUPTeam", 1, 0, false}}));  // not rebuilt

    // Choosing again shows Ana from the table; adding Bruno gives List2 two entries for
    // SSCommand12 (remove all) to clear.
    chooseGroup(w, "GROUPTeam");
    select(w.List1, "Bruno");
    w.AddMember();
    w.SSCommand12.click();
    EXPECT_TRUE(rowsOf("GROUPTeam").empty());
    EXPECT_EQ(w.List1.items(), kEveryone);
    EXPECT_TRUE(w.List2.items().empty());
    // The rebuild now lists GROUPOther as well.
    EXPECT_EQ(w.Outline1.items(),
              (std::vector<forms::Outline::Item>{{"GROUPOther", 1, 0, false}, {"GROUPTeam", 1, 0, false}}));
    EXPECT_TRUE(rt.boxes().empty());
}

TEST_F(GroupsFixture, ShowGroupMembersListsMembersInTableOrderAndComparesNamesExactly) {
    addGroup("GROUPTeam", {{"Dario", "1004", "5559876"}, {"ana", "1001", "5551234"}});
    addGroup("GROUPEmpty");
    auto& w = windowOn(3);
    chooseGroup(w, "GROUPTeam");
    // Members are listed in table order, Dario before "ana".
    EXPECT_EQ(w.List2.items(), (Strings{"Dario", "ana"}));
    // Dario leaves List1, but Ana stays, because "ana" matches her only when letter case is
    // ignored.
    EXPECT_EQ(w.List1.items(), (Strings{"Ana", "Bruno", "Carla"}));
    chooseGroup(w, "GROUPEmpty");
    EXPECT_TRUE(w.List2.items().empty());
    EXPECT_EQ(w.List1.items(), kEveryone);
}

// "Persons available" comes from the names the window keeps; a person that
// another connection (another program) added or removed since is seen at the
// next pick all the same, as are names equal but for letter case.
TEST_F(GroupsFixture, ShowGroupMembersSeesPersonsChangedByAnotherProgram) {
    // This person differs from Ana only in letter case.
    addPerson("ana", "1005", "Skytel");
    addGroup("GROUPTeam", {{"Carla", "1003", "5551234"}});
    auto& w = windowOn(3);
    chooseGroup(w, "GROUPTeam");
    // Carla is a member, so she is not in List1.
    EXPECT_EQ(w.List1.items(), (Strings{"Ana", "ana", "Bruno", "Dario"}));

    // A member moved in this window leaves the kept names standing.
    select(w.List1, "Bruno");
    w.AddMember();
    chooseGroup(w, "GROUPTeam");
    EXPECT_EQ(w.List1.items(), (Strings{"Ana", "ana", "Dario"}));

    // A second connection stands in for another program.
    auto other = db::Database::open(shared.gdbMain->path());
    addRow(*other, "Persons", {{"Name", "Aaron"}, {"Pin", "1006"}, {"Company", "Skytel"}});
    other->deleteWhere("Persons", "Name", "Dario");
    chooseGroup(w, "GROUPTeam");
    // Aaron appears and Dario is gone at the next pick.
    EXPECT_EQ(w.List1.items(), (Strings{"Aaron", "Ana", "ana"}));
    // Members are in table order: Carla, then Bruno, who was added later.
    EXPECT_EQ(w.List2.items(), (Strings{"Carla", "Bruno"}));
}

// ---- removing a group ------------------------------------------------------------

TEST_F(GroupsFixture, DeleteGroupAsksWithNoAsTheDefaultAndKeepsTheGroupOnNo) {
    addGroup("GROUPTeam", {{"Ana", "1001", "5551234"}});
    auto& w = windowOn(3);
    chooseGroup(w, "GROUPTeam");
    // Kept to check that a No leaves the same connection in place.
    const auto database = shared.gdbMain;

    // SSCommand13 is the delete command; with no responder set, the default answer is taken and
    // recorded as No.
    w.SSCommand13.click();  // the default answer

    ASSERT_EQ(rt.boxes().size(), 1u);
    const auto& q = rt.boxes()[0];
    EXPECT_EQ(q.request.text, "Are you sure you want to delete this group?");
    EXPECT_EQ(q.request.title, "Tessivar 1.1");
    EXPECT_EQ(q.request.icon, forms::BoxIcon::Question);
    EXPECT_EQ(q.request.buttons, forms::BoxButtons::YesNo);
    EXPECT_EQ(q.answer, forms::Answer::No);
    EXPECT_TRUE(db().tableExists("GROUPTeam"));
    EXPECT_EQ(shared.gdbMain, database);
    EXPECT_EQ(w.List2.items(), (Strings{"Ana"}));
}

TEST_F(GroupsFixture, DeleteGroupWithoutAChosenGroupSaysSoAfterTheQuestion) {
    addGroup("GROUPTeam", {{"Ana", "1001", "5551234"}});
    auto& w = windowOn(3);
    // List1 is cleared so the test can see it refilled.
    w.List1.clear();
    w.List2.addItem("stale");
    rt.setResponder([](const forms::MessageBoxSpec&) { return forms::Answer::Yes; });
    w.DeleteGroup();
    EXPECT_EQ(boxTexts(), (Strings{"Are you sure you want to delete this group?", "You must select a group to remove"}));
    EXPECT_EQ(rt.boxes()[1].request.icon, forms::BoxIcon::Critical);
    EXPECT_TRUE(db().tableExists("GROUPTeam"));
    // Even when the delete is refused, both lists are reset: List1 to everybody, List2 emptied.
    EXPECT_EQ(w.List1.items(), kEveryone);
    EXPECT_TRUE(w.List2.items().empty());
}

TEST_F(GroupsFixture, DeleteGroupDropsTheTableAndReopensTheDatabaseLeavingTheBrowseSetsUsable) {
    addGroup("GROUPTeam", {{"Ana", "1001", "5551234"}});
    addGroup("GROUPKeep");
    auto& w = windowOn(3);
    chooseGroup(w, "GROUPTeam");
    const auto before = shared.gdbMain;
    // These browse sets belong to the connection that is about to be replaced.
    const auto persons = shared.grsPersons;
    const auto companies = shared.grsPaging;
    rt.setResponder([](const forms::MessageBoxSpec&) { return forms::Answer::Yes; });

    w.DeleteGroup();

    EXPECT_EQ(boxTexts(), (Strings{"Are you sure you want to delete this group?", "Group sucessfully deleted"}));
    EXPECT_EQ(rt.boxes()[1].request.icon, forms::BoxIcon::Exclamation);
    // Dropping the table replaces the connection object.
    EXPECT_NE(shared.gdbMain, before);
    EXPECT_FALSE(db().tableExists("GROUPTeam"));
    EXPECT_EQ(w.Combo5.items(), (Strings{"GROUPKeep"}));
    EXPECT_EQ(w.Combo5.text(), "Your Groups");
    EXPECT_EQ(w.Outline1.items(), (std::vector<forms::Outline::Item>{{"GROUPKeep", 1, 0, false}}));
    EXPECT_EQ(w.List1.items(), kEveryone);
    EXPECT_TRUE(w.List2.items().empty());

    // The tabs' browse sets were opened on the earlier connection.
    ASSERT_TRUE(persons && companies);
    persons->moveFirst();
    persons->moveNext();
    // The persons were stored in the order Ana, Bruno, Dario, Carla, so the second is Bruno; the
    // last company stored is Metro.
    EXPECT_EQ(persons->field("Name"), "Bruno");
    companies->moveLast();
    EXPECT_EQ(companies->field("Paging_Co"), "Metro");
}

}  // namespace
}  // namespace tv::test

namespace tv::test {
namespace {

// Add (one member) that cannot store the person because a row it needs is
// not there says why in a box; nothing is stored and nothing moves.
TEST_F(GroupsFixture, AddMemberSaysWhyWhenThePersonOrTheCompanyIsNotThere) {
    struct Case {
        const char* name;
        const char* person;
        const char* box;
    };
    const Case cases[] = {
        {"company unknown", "Eve",
         "The paging company \"Ghost\" of Eve is not among the paging companies, so Eve was not added to the "
         "group. Add the company on the Paging Companies tab, or choose another company for Eve on the Users tab."},
        {"person gone", "Carla",
         "Carla was not found among the persons (it may have been deleted meanwhile), so it was not added to the "
         "group."},
    };
    addPerson("Eve", "5005", "Ghost");
    addGroup("GROUPTeam");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh window on the groups tab.
        auto& w = windowOn(3);
        chooseGroup(w, "GROUPTeam");
        select(w.List1, c.person);
        // Another program deletes the person after the list was filled.
        if (std::string(c.person) == "Carla")
            db::Database::open(dir / "quenlo1.mdb")->deleteWhere("Persons", "Name", "Carla");
        const auto listed = w.List1.items();
        w.AddMember();
        // A single box gives the reason, as laid out in the case.
        ASSERT_EQ(rt.boxes().size(), 1u);
        EXPECT_EQ(rt.boxes()[0].request.text, c.box);
        EXPECT_EQ(rt.boxes()[0].request.title, "Tessivar v1.1");
        EXPECT_TRUE(rowsOf("GROUPTeam").empty());
        // Nothing moves: List1 is as it was, and List2 stays empty.
        EXPECT_EQ(w.List1.items(), listed);
        EXPECT_TRUE(w.List2.items().empty());
        // The add's transaction is ended even though nothing was stored.
        EXPECT_EQ(db().transactionDepth(), 0);
    }
}

}  // namespace
}  // namespace tv::test
