// The group view: the tree built from the group tables, the folder pictures,
// the group combo, and taking a deleted person out of every group.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "groups_fixture.h"

namespace tv::test {
namespace {

using Item = forms::Outline::Item;
using Items = std::vector<Item>;
using Rows = std::vector<MemberRow>;
using Strings = std::vector<std::string>;

constexpr int kClosed = forms::Outline::ClosedFolder;
constexpr int kOpen = forms::Outline::OpenFolder;
constexpr int kLeaf = forms::Outline::Leaf;

TEST_F(GroupsFixture, RefreshGroupViewBuildsGroupsMembersAndTheirNumbersFromTheTablesOnly) {
    addGroup("GROUPB", {{"Ana", "1001", "5551234"}});
    addGroup("GroupMixed", {{"Nobody", "1", "2"}});  // "GROUP" in another case: no group
    addGroup("group1");
    addGroup("Groups");
    auto& w = windowOn(4);
    // Changes behind the window's back show after the rebuild.
    addGroup("GROUPA");
    auto rs = db().openRecordset("GROUPB");
    rs->addNew();
    rs->setField("GroupPerson", "Zed");
    rs->setField("GroupPersonPin", "1234");
    rs->update();  // no modem number

    w.RefreshGroupView();

    EXPECT_EQ(w.Outline1.items(), (Items{{"GROUPA", 1, kClosed, false},
                                         {"GROUPB", 1, kClosed, false},
                                         {"Ana", 2, kClosed, false},
                                         {"PIN #:1001", 3, kLeaf, false},
                                         {"Modem #:5551234", 3, kLeaf, false},
                                         {"Zed", 2, kClosed, false},
                                         {"PIN #:1234", 3, kLeaf, false},
                                         {"Modem #:", 3, kLeaf, false}}));
    EXPECT_TRUE(w.Outline1.redraw());
    EXPECT_EQ(w.Outline1.listIndex(), -1);
    for (int i : {0, 1, 2}) EXPECT_EQ(w.Outline1.isItemShown(i), w.Outline1.indent(i) == 1) << i;
}

TEST_F(GroupsFixture, FolderPicturesOpenOnExpandCloseOnCollapseAndLeavesNeverChange) {
    addGroup("GROUPTeam", {{"Ana", "1001", "5551234"}});
    auto& w = windowOn(4);
    // 0 GROUPTeam, 1 Ana, 2 PIN, 3 Modem
    w.Outline1.expand(0);
    w.Outline1.expand(1);
    EXPECT_EQ(w.Outline1.pictureType(0), kOpen);
    EXPECT_EQ(w.Outline1.pictureType(1), kOpen);
    w.SetOpenFolderPicture(2);
    w.SetClosedFolderPicture(3);
    EXPECT_EQ(w.Outline1.pictureType(2), kLeaf);
    EXPECT_EQ(w.Outline1.pictureType(3), kLeaf);

    w.Outline1.collapse(1);
    EXPECT_EQ(w.Outline1.pictureType(1), kClosed);
    EXPECT_EQ(w.Outline1.pictureType(0), kOpen);

    w.RefreshGroupView();  // starts again collapsed, with closed folders
    for (int i = 0; i < w.Outline1.itemCount(); ++i) {
        EXPECT_FALSE(w.Outline1.expanded(i)) << i;
        EXPECT_EQ(w.Outline1.pictureType(i), i < 2 ? kClosed : kLeaf) << i;
    }
}

TEST_F(GroupsFixture, FillGroupComboListsTheGroupTablesUnderItsPromptWithNoneChosen) {
    addGroup("GROUPB");
    addGroup("GroupMixed");
    shared.gstrLanguage = "SPANISH";
    auto& w = windowOn(3);
    chooseGroup(w, "GROUPB");
    addGroup("GROUPA");

    w.FillGroupCombo();
    EXPECT_EQ(w.Combo5.items(), (Strings{"GROUPA", "GROUPB"}));
    EXPECT_EQ(w.Combo5.text(), "Grupos existentes");
    EXPECT_EQ(w.Combo5.listIndex(), -1);

    shared.gstrLanguage = "ENGLISH";
    w.FillGroupCombo();
    EXPECT_EQ(w.Combo5.text(), "Your Groups");
}

TEST_F(GroupsFixture, RemovePersonFromGroupsTakesTheNameOutOfEveryGroupAndRebuildsTheView) {
    const std::string apostrophe = "O'Neil";
    addGroup("GROUPA", {{"Ana", "1001", "5551234"}, {apostrophe, "7", "5551234"}});
    addGroup("GROUPB", {{"Carla", "1003", "5551234"}, {"Ana", "1001", "5551234"}});
    addGroup("GROUPC", {{"ana", "1001", "5551234"}});  // the database compares letter case aside
    addGroup("GROUPD", {{"Dario", "1004", "5559876"}});
    addGroup("GroupMixed", {{"Ana", "1001", "5551234"}});  // no group: left alone
    auto& w = windowOn(3);
    chooseGroup(w, "GROUPA");
    const auto list1 = w.List1.items();
    const auto list2 = w.List2.items();

    shared.gstrDeletedPerson = "Ana";
    w.RemovePersonFromGroups();
    EXPECT_EQ(rowsOf("GROUPA"), (Rows{{apostrophe, "7", "5551234"}}));
    EXPECT_EQ(rowsOf("GROUPB"), (Rows{{"Carla", "1003", "5551234"}}));
    EXPECT_TRUE(rowsOf("GROUPC").empty());
    EXPECT_EQ(rowsOf("GROUPD").size(), 1u);
    EXPECT_EQ(rowsOf("GroupMixed").size(), 1u);
    EXPECT_EQ(w.Outline1.itemCount(), 4 + 3 * 3);
    // The tab's lists and choice are its caller's business.
    EXPECT_EQ(w.Combo5.text(), "GROUPA");
    EXPECT_EQ(w.List1.items(), list1);
    EXPECT_EQ(w.List2.items(), list2);

    shared.gstrDeletedPerson = apostrophe;
    w.RemovePersonFromGroups();
    EXPECT_TRUE(rowsOf("GROUPA").empty());

    // Somebody in no group: nothing deleted, the view rebuilt all the same.
    addGroup("GROUPE", {{"Zed", "9", "1"}});
    shared.gstrDeletedPerson = "Bruno";
    w.RemovePersonFromGroups();
    EXPECT_EQ(rowsOf("GROUPB").size(), 1u);
    EXPECT_EQ(w.Outline1.itemCount(), 5 + 3 * 3);
}

// A group that cannot be cleaned (its table lacks the person field) stops the
// removal before anything of it is kept: the person leaves every group or none.
TEST_F(GroupsFixture, APersonLeavesEveryGroupOrNone) {
    addGroup("GROUPA", {{"Ana", "1001", "5551234"}});
    db().createTable({"GROUPB", {{"Somebody", 0}}, {}});
    addGroup("GROUPC", {{"Ana", "1001", "5551234"}});
    auto& w = windowOn(3);
    shared.gstrDeletedPerson = "Ana";
    EXPECT_THROW(w.RemovePersonFromGroups(), tv::Failure);
    EXPECT_EQ(rowsOf("GROUPA").size(), 1u);
    EXPECT_EQ(rowsOf("GROUPC").size(), 1u);
    EXPECT_EQ(db().transactionDepth(), 0);
}

// After adding or removing members, editing or deleting a person, the tree
// reads only the groups those wrote; what it shows must be what a rebuild shows
// (every item closed again, no item current), also when another connection
// changed another group meanwhile.
TEST_F(GroupsFixture, TheTreeAfterEachChangeIsTheTreeARebuildGives) {
    addGroup("GROUPA", {{"Ana", "1001", "5551234"}, {"Carla", "1003", "5551234"}});
    addGroup("GROUPB", {{"Bruno", "1002", "5551234"}, {"Ana", "1001", "5551234"}});
    addGroup("GROUPD", {{"Dario", "1004", "5559876"}});
    auto& w = windowOn(3);
    rt.setResponder([](const forms::MessageBoxSpec& s) {
        return s.buttons == forms::BoxButtons::YesNo ? forms::Answer::Yes : forms::Answer::Ok;
    });
    const auto rebuilt = [&] {
        const Items shown = w.Outline1.items();
        const int current = w.Outline1.listIndex();
        w.RefreshGroupView();
        EXPECT_EQ(current, -1);
        return shown == w.Outline1.items();
    };
    // Every group and member opened on the view's tab: open folder pictures
    // everywhere. The groups tab is shown again for the step.
    const auto openEverything = [&] {
        w.SSTab1.setCurrentTab(4);
        for (int i = 0; i < w.Outline1.itemCount(); ++i) w.Outline1.expand(i);
        ASSERT_EQ(w.Outline1.pictureType(1), kOpen);
        w.SSTab1.setCurrentTab(3);
    };
    const std::vector<std::pair<std::string, std::function<void()>>> steps{
        {"a member added",
         [&] {
             chooseGroup(w, "GROUPA");
             select(w.List1, "Bruno");
             w.AddMember();
         }},
        {"a member removed",
         [&] {
             chooseGroup(w, "GROUPB");
             select(w.List2, "Ana");
             w.RemoveMember();
         }},
        {"another connection's change to another group",
         [&] {
             auto other = db::Database::open(shared.gdbMain->path());
             other->deleteAll("GROUPD");
             chooseGroup(w, "GROUPA");
             select(w.List2, "Bruno");
             w.RemoveMember();
         }},
        {"a member's pin edited",
         [&] {
             shared.grsPersons->moveFirst();
             w.PreviousPerson();
             w.NextPerson();
             ASSERT_EQ(w.txtName.text(), "Bruno");
             w.EditPerson();
             w.txtUnit.setText("2002");
             w.SavePerson();
         }},
        {"a person deleted from every group",
         [&] {
             shared.grsPersons->moveFirst();
             w.PreviousPerson();  // Ana, the first stored
             ASSERT_EQ(w.txtName.text(), "Ana");
             w.DeletePerson();
         }},
        {"every member removed",
         [&] {
             chooseGroup(w, "GROUPB");
             w.RemoveAllMembers();
         }},
        {"everybody of the company added",
         [&] {
             chooseGroup(w, "GROUPD");
             w.AddAllMembers();
         }},
    };
    for (const auto& [what, step] : steps) {
        SCOPED_TRACE(what);
        openEverything();
        step();
        EXPECT_TRUE(rebuilt());
    }
    EXPECT_EQ(w.Outline1.items(), (Items{{"GROUPA", 1, kClosed, false},
                                         {"Carla", 2, kClosed, false},
                                         {"PIN #:1003", 3, kLeaf, false},
                                         {"Modem #:5551234", 3, kLeaf, false},
                                         {"GROUPB", 1, kClosed, false},
                                         {"GROUPD", 1, kClosed, false},
                                         {"Bruno", 2, kClosed, false},
                                         {"PIN #:2002", 3, kLeaf, false},
                                         {"Modem #:5551234", 3, kLeaf, false},
                                         {"Carla", 2, kClosed, false},
                                         {"PIN #:1003", 3, kLeaf, false},
                                         {"Modem #:5551234", 3, kLeaf, false}}));
}

}  // namespace
}  // namespace tv::test
