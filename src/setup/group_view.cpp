// The group view tab: the tree of every group, its members and their pager
// and modem numbers, rebuilt whole from the group tables; the group combo of
// the groups tab; and taking a deleted person out of every group.
#include <algorithm>
#include <string>
#include <vector>

#include "data/failures.h"
#include "data/schema.h"
#include "platform/db/database.h"
#include "platform/failure.h"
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

std::string prefixed(std::string_view prefix, const std::optional<std::string_view>& value) {
    std::string text;
    text.reserve(prefix.size() + (value ? value->size() : 0));
    text += prefix;
    if (value) text += *value;
    return text;
}

}  // namespace

void SetupWindow::RefreshGroupView() {
    RedrawOff quiet(Outline1);
    fillGroupTree(false);
}

// One group's member items (name, then pin and modem number under it) from
// its table. At the window's load a member without a name stops the load
// (no Null goes into the tree).
void SetupWindow::readGroupMembers(const std::string& table, bool loading, std::vector<forms::Outline::Item>& items,
                                   int& lastMember) {
    using Item = forms::Outline::Item;
    database().forEachRow(table, {"GroupPerson", "GroupPersonPin", "GroupModemNumber"}, [&](db::Database::RowView row) {
        if (loading && !row[0]) throw data::DataFailure(data::DataFault::InvalidUseOfNull, {});
        lastMember = static_cast<int>(items.size());
        items.push_back(Item{std::string(row[0].value_or("")), 2, forms::Outline::ClosedFolder, false});
        items.push_back(Item{prefixed(texts::PinPrefix, row[1]), 3, forms::Outline::Leaf, false});
        items.push_back(Item{prefixed(texts::ModemPrefix, row[2]), 3, forms::Outline::Leaf, false});
    });
}

// Every group, then under it each member with their pin and modem number,
// built aside and handed over whole: the same items, in the same order, as
// adding each in turn. A read that fails leaves what was read before it, as
// building in place would. At the window's load each group also goes into
// the group combo and the last member stays the current item; a rebuild
// leaves no item current.
void SetupWindow::fillGroupTree(bool loading) {
    db::Database& database = this->database();
    using Item = forms::Outline::Item;
    std::vector<Item> items;
    items.reserve(static_cast<std::size_t>(Outline1.itemCount()));
    std::vector<std::string> groups;
    int lastMember = -1;
    copies_.treeDropped();
    try {
        FileStamp since = FileStamp::of(shared().gdbMain);
        {
            // Hundreds of tables: one state of the file, one read lock.
            const db::Database::Snapshot together(database);
            for (const auto& table : database.tableNames()) {
                if (!data::isGroupTable(table)) continue;
                if (loading) Combo5.addItem(table);
                groups.push_back(table);
                items.push_back(Item{table, 1, forms::Outline::ClosedFolder, false});
                // Person, pin and modem number of every member, in one read.
                readGroupMembers(table, loading, items, lastMember);
            }
        }
        copies_.treeBuilt(std::move(since), std::move(groups), items.size());
    } catch (const std::exception&) {
        Outline1.setItems(std::move(items));
        if (loading && lastMember >= 0) Outline1.setListIndex(lastMember);
        throw;
    }
    Outline1.setItems(std::move(items));
    if (loading && lastMember >= 0) Outline1.setListIndex(lastMember);
}

// After this window's own writes to the `changed` group tables alone: the
// tree a rebuild would give (every item closed, no item current), with only
// those groups read again and only the groups that differ from that replaced.
// Rebuilt in full when the tree may not stand for the file otherwise
// (another write, another program's commit, groups come or gone).
void SetupWindow::refreshGroups(const std::vector<std::string>& changed) {
    const auto& shown = Outline1.items();
    if (!copies_.treeCurrent(shared().gdbMain) || shown.size() != copies_.treeItems()) return RefreshGroupView();
    std::vector<std::string> groups;
    try {
        for (auto& table : database().tableNames())
            if (data::isGroupTable(table)) groups.push_back(std::move(table));
    } catch (const std::exception&) {
        // The tree may no longer stand for the file: the rebuild drops it
        // as kept before it reads, and fails as a rebuild would.
        return RefreshGroupView();
    }
    if (groups != copies_.treeGroups()) return RefreshGroupView();

    using Item = forms::Outline::Item;
    // As a rebuild makes an item: closed, with its kind's picture.
    const auto asBuilt = [](const Item& item) {
        return Item{item.text, item.level, item.level > 2 ? forms::Outline::Leaf : forms::Outline::ClosedFolder, false};
    };
    struct Splice {
        std::size_t first, count;
        std::vector<Item> items;
    };
    std::vector<Splice> splices;
    try {
        int lastMember = -1;
        std::size_t at = 0;
        for (const auto& group : groups) {
            if (at >= shown.size() || shown[at].level != 1 || shown[at].text != group) return RefreshGroupView();
            std::size_t end = at + 1;
            while (end < shown.size() && shown[end].level > 1) ++end;
            const bool reread = std::find(changed.begin(), changed.end(), group) != changed.end();
            const bool opened = std::any_of(shown.begin() + static_cast<std::ptrdiff_t>(at),
                                            shown.begin() + static_cast<std::ptrdiff_t>(end),
                                            [&](const Item& item) { return !(item == asBuilt(item)); });
            if (reread || opened) {
                Splice splice{at, end - at, {asBuilt(shown[at])}};
                if (reread) readGroupMembers(group, false, splice.items, lastMember);
                else
                    for (std::size_t i = at + 1; i < end; ++i) splice.items.push_back(asBuilt(shown[i]));
                splices.push_back(std::move(splice));
            }
            at = end;
        }
        if (at != shown.size()) return RefreshGroupView();
    } catch (const std::exception&) {
        return RefreshGroupView();  // which shows the failure as a rebuild would
    }
    if (splices.empty()) {
        Outline1.setListIndex(-1);
        return;
    }
    RedrawOff quiet(Outline1);
    // From the last, so the places of the earlier ones stay.
    for (auto s = splices.rbegin(); s != splices.rend(); ++s) {
        copies_.treeSpliced(s->count, s->items.size());
        Outline1.spliceItems(static_cast<int>(s->first), static_cast<int>(s->count), std::move(s->items));
    }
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
    std::vector<std::string> changed;
    {
        const KeptCopies::OwnWrite write(copies_, shared().gdbMain, KeptCopies::KeepsBoth);
        changed = group_members::removePerson(database, {shared().gstrDeletedPerson, deletedPersonPin_.value_or("")},
                                              deletedPersonPin_.has_value());
    }
    refreshGroups(changed);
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
