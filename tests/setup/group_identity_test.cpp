// A group pages the persons as they are stored now: a person's rows in the
// groups follow their edits and leave with them, a company's members follow
// its new modem number, and names identify one person each.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "groups_fixture.h"

namespace tv::test {
namespace {

using Rows = std::vector<MemberRow>;
using Strings = std::vector<std::string>;

class GroupIdentity : public GroupsFixture {
protected:
    // The persons tab showing `name` (browsing from the first person).
    setup::SetupWindow& personsTabOn(const std::string& name) {
        auto& w = windowOn(1);
        for (int i = 0; i < 10 && w.txtName.text() != name; ++i) w.NextPerson();
        EXPECT_EQ(w.txtName.text(), name);
        return w;
    }

    static void chooseCompany(setup::SetupWindow& w, const std::string& company) {
        const auto& items = w.cboCompany.items();
        const auto at = std::find(items.begin(), items.end(), company);
        ASSERT_NE(at, items.end()) << company;
        w.cboCompany.choose(static_cast<int>(at - items.begin()));
    }

    long personsCalled(const std::string& name) { return db().openRecordset("Persons", "Name", name)->recordCount(); }
};

TEST_F(GroupIdentity, EditingAPersonRewritesTheirRowsInEveryGroupAndDeletingRemovesThem) {
    addGroup("GROUPSky", {{"Carla", "1003", "5551234"}, {"Ana", "1001", "5551234"}});
    addGroup("GROUPAna", {{"Ana", "1001", "5551234"}});
    addGroup("GROUPMetro", {{"Dario", "1004", "5559876"}});
    auto& w = personsTabOn("Ana");

    w.cmdEdit.click();
    w.txtName.setText("Anabel");
    w.txtUnit.setText("2001");
    w.cmdSave.click();
    ASSERT_EQ(rt.boxes().size(), 1u);
    EXPECT_EQ(rt.boxes()[0].request.text, "Changes to Anabel were commited in your database.");

    EXPECT_EQ(rowsOf("GROUPSky"), (Rows{{"Carla", "1003", "5551234"}, {"Anabel", "2001", "5551234"}}));
    EXPECT_EQ(rowsOf("GROUPAna"), (Rows{{"Anabel", "2001", "5551234"}}));
    EXPECT_EQ(rowsOf("GROUPMetro"), (Rows{{"Dario", "1004", "5559876"}}));
    // The tree shows the person as now stored.
    bool shown = false;
    for (int i = 0; i < w.Outline1.itemCount(); ++i) shown = shown || w.Outline1.itemText(i) == "Anabel";
    EXPECT_TRUE(shown);

    // Deleted after the rename, the person leaves every group.
    w.cmdDelete.click();
    EXPECT_EQ(rowsOf("GROUPSky"), (Rows{{"Carla", "1003", "5551234"}}));
    EXPECT_TRUE(rowsOf("GROUPAna").empty());
    EXPECT_EQ(rowsOf("GROUPMetro").size(), 1u);
}

TEST_F(GroupIdentity, APersonCannotMoveToAnotherCompanysNumberWhileInAGroupWithOthers) {
    addGroup("GROUPSky", {{"Ana", "1001", "5551234"}, {"Carla", "1003", "5551234"}});
    addGroup("GROUPAlone", {{"Ana", "1001", "5551234"}});
    auto& w = personsTabOn("Ana");
    w.cmdEdit.click();
    chooseCompany(w, "Metro");
    w.cmdSave.click();

    ASSERT_EQ(rt.boxes().size(), 1u);
    EXPECT_EQ(rt.boxes()[0].request.text,
              "Ana belongs to groups of another paging company; remove this person from them first: GROUPSky");
    EXPECT_EQ(rt.boxes()[0].request.title, "Be careful");
    EXPECT_EQ(w.gstrEditMode(), setup::EntryMode::EditPerson);
    auto ana = db().openRecordset("Persons", "Name", "Ana");
    EXPECT_EQ(ana->field("Company"), "Skytel");
    EXPECT_EQ(rowsOf("GROUPAlone"), (Rows{{"Ana", "1001", "5551234"}}));

    // Out of the shared group, the move goes through and the rows follow it.
    db().deleteWhere("GROUPSky", "GroupPerson", "Ana");
    w.cmdSave.click();
    EXPECT_EQ(rowsOf("GROUPAlone"), (Rows{{"Ana", "1001", "5559876"}}));
}

TEST_F(GroupIdentity, AMemberOfAnOlderMixedGroupStillEditsWithinTheirCompany) {
    addGroup("GROUPMixed", {{"Ana", "1001", "5551234"}, {"Dario", "1004", "5559876"}});
    auto& w = personsTabOn("Ana");
    w.cmdEdit.click();
    w.txtUnit.setText("1111");
    w.cmdSave.click();
    EXPECT_EQ(rt.boxes().at(0).request.text, "Changes to Ana were commited in your database.");
    EXPECT_EQ(rowsOf("GROUPMixed"), (Rows{{"Ana", "1111", "5551234"}, {"Dario", "1004", "5559876"}}));
}

TEST_F(GroupIdentity, ANewCompanyModemNumberReachesItsMembersRows) {
    addGroup("GROUPSky", {{"Ana", "1001", "5551234"}, {"Carla", "1003", "5551234"}});
    addGroup("GROUPMetro", {{"Dario", "1004", "5559876"}});
    auto& w = windowOn(2);  // Skytel is the first company
    ASSERT_EQ(w.txtPaging.text(), "Skytel");
    w.cmdEditP.click();
    w.txtPhone.setText("5550000");
    w.cmdSaveP.click();

    EXPECT_EQ(rowsOf("GROUPSky"), (Rows{{"Ana", "1001", "5550000"}, {"Carla", "1003", "5550000"}}));
    EXPECT_EQ(rowsOf("GROUPMetro"), (Rows{{"Dario", "1004", "5559876"}}));
}

TEST_F(GroupIdentity, RowsOfAnOlderDatabasesNamesakesAreToldApartByPin) {
    addPerson("Ana", "7777", "Skytel");  // an older database's second Ana
    addGroup("GROUPSky", {{"Ana", "7777", "5551234"}});
    auto& w = personsTabOn("Ana");  // the first Ana, pin 1001, in no group

    // Both namesakes still edit as before; the pair stays.
    w.cmdEdit.click();
    w.txtUnit.setText("1111");
    w.cmdSave.click();
    EXPECT_EQ(personsCalled("Ana"), 2);
    EXPECT_EQ(rowsOf("GROUPSky"), (Rows{{"Ana", "7777", "5551234"}}));

    w.cmdDelete.click();
    EXPECT_EQ(personsCalled("Ana"), 1);
    EXPECT_EQ(rowsOf("GROUPSky"), (Rows{{"Ana", "7777", "5551234"}}));
}

// A namesake's row that is the last of its group, or the group's only row,
// goes as every other: the person leaves every group and the lists still show
// everybody left.
TEST_F(GroupIdentity, DeletingANamesakeTakesTheirLastRowOfEachGroup) {
    addPerson("Ana", "7777", "Skytel");  // an older database's second Ana
    addGroup("GROUPA", {{"Ana", "1001", "5551234"}});
    addGroup("GROUPB", {{"Bruno", "1002", "5551234"}, {"Ana", "1001", "5551234"}});
    addGroup("GROUPC", {{"Ana", "7777", "5551234"}});
    addGroup("GROUPD", {{"Carla", "1003", "5551234"}, {"Ana", "1001", "5551234"}});
    auto& w = personsTabOn("Ana");  // the first Ana, pin 1001
    rt.setResponder([](const forms::MessageBoxSpec&) { return forms::Answer::Yes; });

    w.cmdDelete.click();

    EXPECT_EQ(personsCalled("Ana"), 1);
    EXPECT_TRUE(rowsOf("GROUPA").empty());
    EXPECT_EQ(rowsOf("GROUPB"), (Rows{{"Bruno", "1002", "5551234"}}));
    EXPECT_EQ(rowsOf("GROUPC"), (Rows{{"Ana", "7777", "5551234"}}));
    EXPECT_EQ(rowsOf("GROUPD"), (Rows{{"Carla", "1003", "5551234"}}));
    EXPECT_EQ(w.txtName.text(), "Bruno");
    EXPECT_EQ(w.List1.items(), (Strings{"Ana", "Bruno", "Carla", "Dario"}));
    EXPECT_EQ(main->cboPersons.items(), (Strings{"Ana", "Bruno", "Carla", "Dario"}));
}

TEST_F(GroupIdentity, ASecondPersonOfTheSameNameIsRefused) {
    auto& w = windowOn(1);
    const struct {
        const char* label;
        bool adding;
        std::string name;
    } cases[] = {{"new, same name", true, "Ana"}, {"new, other case", true, "ana"}, {"edit into a name", false, "CARLA"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        rt.clearRecords();
        w.CancelPersonEdit();
        if (c.adding) {
            w.cmdNew.click();
            w.txtUnit.setText("5");
            chooseCompany(w, "Metro");
        } else {
            w.cmdEdit.click();
        }
        w.txtName.setText(c.name);
        w.cmdSave.click();
        ASSERT_EQ(rt.boxes().size(), 1u);
        EXPECT_EQ(rt.boxes()[0].request.text, "Another person is already called " + c.name + "; please type a different name");
        EXPECT_EQ(rt.boxes()[0].request.icon, forms::BoxIcon::Critical);
        ASSERT_NE(w.activeControl(), nullptr);
        EXPECT_EQ(w.activeControl()->name(), "txtName");
        EXPECT_EQ(w.gstrEditMode(), c.adding ? setup::EntryMode::AddPerson : setup::EntryMode::EditPerson);
        EXPECT_EQ(personsCalled(c.name), 1);
        EXPECT_EQ(db().openRecordset("Persons")->recordCount(), 4);
    }

    // A change of letter case alone is the same person, and is saved.
    rt.clearRecords();
    w.CancelPersonEdit();
    ASSERT_EQ(w.txtName.text(), "Ana");
    w.cmdEdit.click();
    w.txtName.setText("ANA");
    w.cmdSave.click();
    EXPECT_EQ(rt.boxes().at(0).request.text, "Changes to ANA were commited in your database.");
}

TEST_F(GroupIdentity, AddMemberTakesTheEntryExactlyAsListed) {
    addPerson(" Ana", "9001", "Metro");
    addGroup("GROUPMetro");
    auto& w = windowOn(3);
    chooseGroup(w, "GROUPMetro");
    select(w.List1, " Ana");
    w.SSCommand10.click();
    EXPECT_EQ(rowsOf("GROUPMetro"), (Rows{{" Ana", "9001", "5559876"}}));
}

TEST_F(GroupIdentity, ACompanySavedWithBlanksAroundItsNameServesItsPersons) {
    addGroup("GROUPAcme");
    auto& w = windowOn(2);
    w.cmdNewP.click();
    w.txtPaging.setText(" Acme  ");
    w.txtPhone.setText("5550001");
    w.cmdSaveP.click();

    w.SSTab1.setCurrentTab(1);
    w.cmdNew.click();
    w.txtName.setText("Eva");
    w.txtUnit.setText("7");
    chooseCompany(w, "Acme");
    w.cmdSave.click();

    // Eva can join a group: her company is found.
    w.SSTab1.setCurrentTab(3);
    chooseGroup(w, "GROUPAcme");
    select(w.List1, "Eva");
    w.SSCommand10.click();
    EXPECT_EQ(rowsOf("GROUPAcme"), (Rows{{"Eva", "7", "5550001"}}));

    // And her company cannot be deleted under her.
    rt.clearRecords();
    w.SSTab1.setCurrentTab(2);
    w.SSCommand5.click();
    w.SSCommand5.click();
    w.SSCommand5.click();
    ASSERT_EQ(w.txtPaging.text(), "Acme");
    w.cmdDeleteP.click();
    EXPECT_EQ(rt.boxes().back().request.title, "Delete not allowed");
    EXPECT_EQ(db().openRecordset("Paging", "Paging_Co", "Acme")->recordCount(), 1);
}

}  // namespace
}  // namespace tv::test
