// The group view tab: the tree of every group, its members and their pager
// and modem numbers, rebuilt whole from the group tables; the group combo of
// the groups tab; and taking a deleted person out of every group.
#include <string>

#include "data/schema.h"
#include "platform/db/database.h"
#include "resources/texts.h"
#include "setup/group_members.h"
#include "setup/setup_window.h"

namespace tv::setup {
namespace {

namespace texts = res::setup_window::group_view;

// Turns the outline's repainting back on however the rebuild ends.
class RedrawOff {
public:
    explicit RedrawOff(forms::Outline& outline) : outline_(outline) { outline_.setRedraw(false); }
    ~RedrawOff() { outline_.setRedraw(true); }
    RedrawOff(const RedrawOff&) = delete;
    RedrawOff& operator=(const RedrawOff&) = delete;

private:
    forms::Outline& outline_;
};

}  // namespace

void SetupWindow::RefreshGroupView() {
    db::Database& database = this->database();
    RedrawOff quiet(Outline1);
    Outline1.clear();
    for (const auto& table : database.tableNames()) {
        if (!data::isGroupTable(table)) continue;
        const int group = Outline1.addItem(table, forms::Outline::ClosedFolder);
        // Person, pin and modem number of every member, in one read.
        for (const auto& row : database.readRows(table, {"GroupPerson", "GroupPersonPin", "GroupModemNumber"})) {
            // Children go under the current item: the group, then the member.
            Outline1.setListIndex(group);
            const int member = Outline1.addChild(row[0].value_or(""), forms::Outline::ClosedFolder);
            Outline1.setListIndex(member);
            Outline1.addChild(std::string(texts::PinPrefix) + row[1].value_or(""), forms::Outline::Leaf);
            Outline1.addChild(std::string(texts::ModemPrefix) + row[2].value_or(""), forms::Outline::Leaf);
        }
    }
    // The rebuilt tree has no chosen item: the last one built means nothing.
    Outline1.setListIndex(-1);
}

void SetupWindow::FillGroupCombo() {
    Combo5.clear();
    for (const auto& table : database().tableNames())
        if (data::isGroupTable(table)) Combo5.addItem(table);
    // The prompt: no group name can equal it (they all begin with "GROUP"),
    // so no entry is chosen.
    Combo5.setText(res::pick(res::setup_window::setup_shell::Combo5, shared().gstrLanguage));
}

void SetupWindow::RemovePersonFromGroups() {
    db::Database& database = this->database();
    {
        const PersonNames::Unchanged namesKept(personNames(), shared().gdbMain);
        group_members::removePerson(database, {shared().gstrDeletedPerson, deletedPersonPin_.value_or("")},
                                    deletedPersonPin_.has_value());
    }
    RefreshGroupView();
}

void SetupWindow::SetOpenFolderPicture(int index) {
    if (Outline1.pictureType(index) == forms::Outline::ClosedFolder)
        Outline1.setPictureType(index, forms::Outline::OpenFolder);
}

void SetupWindow::SetClosedFolderPicture(int index) {
    if (Outline1.pictureType(index) == forms::Outline::OpenFolder)
        Outline1.setPictureType(index, forms::Outline::ClosedFolder);
}

}  // namespace tv::setup
