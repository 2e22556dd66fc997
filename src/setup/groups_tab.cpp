// The groups tab: create and remove group tables, show a group's members
// beside the persons who are not members, and move persons in and out one at
// a time or all at once. The group table is what counts; the two lists only
// show it, and the group view is rebuilt from the tables after every change.
//
// Group and person names are data: table names reach the database as quoted
// identifiers and values as bound parameters (the database layer does both),
// so a name with a quote, bracket, apostrophe or semicolon is just a name.
#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/lookup.h"
#include "data/schema.h"
#include "data/text.h"
#include "platform/db/database.h"
#include "resources/texts.h"
#include "setup/group_members.h"
#include "setup/setup_window.h"

namespace tv::setup {
namespace {

namespace texts = res::setup_window::groups_tab;
using group_members::companyModemNumber;

std::string fieldText(const db::Recordset& rs, const char* field) { return rs.field(field).value_or(std::string()); }

// The chosen group's table name, or nothing while the combo shows its prompt.
std::optional<std::string> chosenGroup(const forms::ComboBox& combo) {
    if (combo.listIndex() < 0) return std::nullopt;
    return combo.item(combo.listIndex());
}

// The chosen group, or nullopt after a critical box that asks for one.
std::optional<std::string> chosenGroupOrAsk(SetupWindow& w, const res::Bilingual& ask) {
    auto table = chosenGroup(w.Combo5);
    if (!table)
        w.runtime().messageBox({res::pick(ask, w.shared().gstrLanguage), std::string(res::kProductTitle),
                                forms::BoxIcon::Critical, forms::BoxButtons::Ok, 0});
    return table;
}

// The person a list entry names, current in the returned set (empty when
// nobody has that name): the entry exactly as listed, so " Ana" is not "Ana",
// and of two names that differ only in letter case the listed one is meant.
std::unique_ptr<db::Recordset> listedPerson(db::Database& database, const std::string& entry) {
    return data::openMatching(database, "Persons", "Name", entry);
}

// One person into a group table, in a transaction of its own: committed once
// the row is stored, rolled back when the person's company is unknown or the
// row cannot be stored (already a member, a value too long for its field).
// Returns whether the row was stored.
bool storeMember(db::Database& database, db::Recordset& group, const std::string& name, const std::string& pin,
                 const std::optional<std::string>& modemNumber) {
    db::Transaction transaction(database);
    if (!modemNumber) return false;
    try {
        group.addNew();
        group.setField("GroupPerson", name);
        group.setField("GroupPersonPin", pin);
        group.setField("GroupModemNumber", *modemNumber);
        group.update();
    } catch (const std::exception&) {
        if (group.editMode() != db::Recordset::EditMode::None) group.cancelUpdate();
        throw;
    }
    transaction.commit();
    return true;
}

// Empties both lists and puts every person's name in "Persons available".
void listEveryPerson(SetupWindow& w) {
    auto names = w.allPersonNames();
    w.List1.clear();
    w.List2.clear();
    w.List1.setItems(std::move(names));
}

// The lists as the group table has them: its members in the table's order,
// and every person whose name is not exactly a member's, in the sorted
// list's order (the names kept in memory are in it already).
void listGroup(SetupWindow& w, const std::string& table) {
    auto group = w.database().openRecordset(table, db::Type::Dynaset);
    std::vector<std::string> members;
    if (group->recordCount() > 0)
        for (group->moveFirst(); !group->eof(); group->moveNext()) members.push_back(fieldText(*group, "GroupPerson"));
    auto names = w.copies().namesExcept(w.shared().gdbMain, members);
    w.List1.clear();
    w.List2.clear();
    for (const auto& name : members) w.List2.addItem(name);
    w.List1.setItems(std::move(names));
}

}  // namespace

void SetupWindow::CreateGroup() {
    const std::string& language = shared().gstrLanguage;
    const auto say = [&](const res::Bilingual& text, forms::BoxIcon icon, const std::string& title) {
        runtime().messageBox({res::pick(text, language), title, icon, forms::BoxButtons::Ok, 0});
    };
    if (txtGroupName.text().empty()) {
        say(texts::TypeGroupName, forms::BoxIcon::Critical, std::string(res::kProductTitle));
        txtGroupName.setFocus();
        return;
    }
    try {
        db::Database& database = this->database();
        setMousePointer(forms::MousePointer::Hourglass);
        if (allPersonNames().empty()) {
            setMousePointer(forms::MousePointer::Default);
            say(texts::NoPersonsText, forms::BoxIcon::Exclamation, res::pick(texts::NoPersonsTitle, language));
        } else {
            listEveryPerson(*this);

            const std::string table = data::groupTableName(txtGroupName.text());
            const std::string prefix = res::pick(texts::GroupPrefix, language);
            // The database compares table names with letter case aside.
            if (database.tableExists(table)) {
                setMousePointer(forms::MousePointer::Default);
                runtime().messageBox({prefix + table + res::pick(texts::AlreadyExists, language),
                                      std::string(res::kProductTitle), forms::BoxIcon::Information,
                                      forms::BoxButtons::Ok, 0});
            } else {
                {
                    // Closed before the box: another window's write while it
                    // is up would count as this one's.
                    const KeptCopies::OwnWrite write(copies_, shared().gdbMain, KeptCopies::KeepsNames);
                    data::createGroupTable(database, table);
                }
                setMousePointer(forms::MousePointer::Default);
                runtime().messageBox({prefix + table + res::pick(texts::Created, language),
                                      std::string(res::kProductTitle), forms::BoxIcon::Information,
                                      forms::BoxButtons::Ok, 0});
            }
            setMousePointer(forms::MousePointer::Hourglass);
            FillGroupCombo();
        }
        RefreshGroupView();
    } catch (const std::exception&) {
        // Like the tab's other commands, a database failure ends it quietly.
    }
    setMousePointer(forms::MousePointer::Default);
}

void SetupWindow::DeleteGroup() {
    const std::string& language = shared().gstrLanguage;
    const std::string title(res::kProductTitle);
    const forms::Answer answer = runtime().messageBox({res::pick(texts::DeleteQuestion, language), title,
                                                       forms::BoxIcon::Question, forms::BoxButtons::YesNo, 1});
    if (answer != forms::Answer::Yes) return;
    try {
        if (const auto table = chosenGroup(Combo5)) {
            database().dropTable(*table);
            runtime().messageBox({res::pick(texts::GroupDeleted, language), title, forms::BoxIcon::Exclamation,
                                  forms::BoxButtons::Ok, 0});
            // A new connection sees the table list without the dropped table.
            // The old one is not closed: the record sets that the persons and
            // companies tabs browse were opened on it and stay in use.
            shared().gdbMain = db::Database::open(database().path());
            FillGroupCombo();
        } else {
            runtime().messageBox({res::pick(texts::SelectGroupToRemove, language), title, forms::BoxIcon::Critical,
                                  forms::BoxButtons::Ok, 0});
        }
        listEveryPerson(*this);
        RefreshGroupView();
    } catch (const std::exception&) {
        // Ends quietly, as the tab's commands do for a database failure.
    }
}

void SetupWindow::ShowGroupMembers() {
    const auto table = chosenGroup(Combo5);
    if (!table) return;
    try {
        listGroup(*this, *table);
    } catch (const std::exception&) {
        // Everything is read before the lists change: they stay as they were.
    }
}

void SetupWindow::AddAllMembers() {
    const std::string& language = shared().gstrLanguage;
    const auto table = chosenGroupOrAsk(*this, texts::SelectGroupToAdd);
    if (!table) return;
    if (List1.itemCount() == 0) return;
    // The operator confirms first; a person of a company other than the
    // group's is still left out below, and the left-out are counted.
    const forms::Answer answer =
        runtime().messageBox({res::pick(texts::SameCompanyQuestion, language), std::string(res::kProductTitleV),
                              forms::BoxIcon::Question, forms::BoxButtons::YesNo, 0});
    if (answer != forms::Answer::Yes) return;
    try {
        db::Database& database = this->database();
        // Only this group is written.
        std::optional<KeptCopies::OwnWrite> write(std::in_place, copies_, shared().gdbMain, KeptCopies::KeepsBoth);
        auto group = database.openRecordset(*table, db::Type::Dynaset);
        auto persons = database.openRecordset("Persons", db::Type::Dynaset);
        // A group is paged through one company's terminal: only persons of
        // the group's company join. An empty group takes the company of the
        // first person listed whose company is known.
        std::optional<std::string> groupModem;
        if (group->recordCount() > 0) {
            group->moveFirst();
            groupModem = fieldText(*group, "GroupModemNumber");
        }
        for (int i = 0; !groupModem && i < List1.itemCount(); ++i) {
            auto listed = listedPerson(database, List1.item(i));
            if (listed->recordCount() > 0) groupModem = companyModemNumber(database, listed->field("Company"));
        }
        long leftOut = 0;
        if (persons->recordCount() > 0) {
            for (persons->moveFirst(); !persons->eof(); persons->moveNext()) {
                try {
                    const auto modem = companyModemNumber(database, persons->field("Company"));
                    if (modem && groupModem && *modem != *groupModem) {
                        ++leftOut;
                        continue;
                    }
                    storeMember(database, *group, fieldText(*persons, "Name"), fieldText(*persons, "Pin"), modem);
                } catch (const std::exception&) {
                    // This person's row could not be stored: go on with the next.
                }
            }
        }
        group->close();
        persons->close();
        write.reset();
        // The lists show what the group table now holds, not everybody: a
        // person whose company is unknown, or whose row was refused, is not a
        // member and stays available.
        listGroup(*this, *table);
        refreshGroups({*table});
        if (leftOut > 0)
            runtime().messageBox({res::pick(texts::LeftOut, language) + data::vbNumber(leftOut) +
                                      res::pick(texts::LeftOutEnd, language),
                                  std::string(res::kProductTitleV), forms::BoxIcon::Information,
                                  forms::BoxButtons::Ok, 0});
    } catch (const std::exception&) {
        // A database failure ends the command quietly.
    }
}

void SetupWindow::AddMember() {
    const std::string& language = shared().gstrLanguage;
    const auto table = chosenGroupOrAsk(*this, texts::SelectGroupToAdd);
    if (!table) return;
    const int selected = List1.listIndex();
    if (selected < 0) return;
    const std::string entry = List1.item(selected);
    bool otherCompany = false;
    // Why nothing was stored, when a row it needs is not there.
    std::string missing;
    try {
        db::Database& database = this->database();
        auto person = listedPerson(database, entry);
        if (person->recordCount() == 0) {
            // Nobody of that name any more: not a member, nothing moves.
            missing = res::fill(res::pick(texts::MemberNotFound, language), {entry});
        } else {
            // No box while these live: another window's write meanwhile would
            // count as this one's.
            const KeptCopies::OwnWrite write(copies_, shared().gdbMain, KeptCopies::KeepsBoth);  // only this group
            auto group = database.openRecordset(*table, db::Type::Dynaset);
            // An empty group takes a person of any company; after that the
            // first member's modem number is the group's.
            std::optional<std::string> groupModem;
            if (group->recordCount() > 0) {
                group->moveFirst();
                groupModem = fieldText(*group, "GroupModemNumber");
            }
            const auto modem = companyModemNumber(database, person->field("Company"));
            otherCompany = modem && groupModem && *modem != *groupModem;
            if (!otherCompany &&
                !storeMember(database, *group, fieldText(*person, "Name"), fieldText(*person, "Pin"), modem)) {
                // The company is unknown: nothing stored, so the person stays
                // available.
                missing = res::fill(res::pick(texts::MemberCompanyNotFound, language),
                                    {entry, data::trimBlanks(fieldText(*person, "Company"))});
            }
        }
    } catch (const std::exception&) {
        return;  // rolled back; the lists and the view stay as they were
    }
    if (!missing.empty()) {
        runtime().messageBox({missing, std::string(res::kProductTitleV), forms::BoxIcon::Information,
                              forms::BoxButtons::Ok, 0});
        return;
    }
    if (otherCompany) {
        runtime().messageBox({res::pick(texts::SameCompanyRule, language), std::string(res::kProductTitleV),
                              forms::BoxIcon::Information, forms::BoxButtons::Ok, 0});
        return;
    }
    List2.addItem(entry);
    List1.removeItem(selected);
    try {
        refreshGroups({*table});
    } catch (const std::exception&) {
    }
}

void SetupWindow::RemoveMember() {
    const auto table = chosenGroupOrAsk(*this, texts::SelectGroupToRemoveOne);
    if (!table) return;
    const int selected = List2.listIndex();
    if (selected < 0) return;
    const std::string entry = List2.item(selected);
    try {
        // The row goes first, so a failure leaves the lists as the table is.
        {
            const KeptCopies::OwnWrite write(copies_, shared().gdbMain, KeptCopies::KeepsBoth);  // only this group
            database().deleteWhere(*table, "GroupPerson", entry);
        }
        List1.addItem(entry);
        List2.removeItem(selected);
        refreshGroups({*table});
    } catch (const std::exception&) {
        // Ends quietly, as the tab's other commands do.
    }
}

void SetupWindow::RemoveAllMembers() {
    const auto table = chosenGroupOrAsk(*this, texts::SelectGroupToRemoveAll);
    if (!table) return;
    if (List2.itemCount() == 0) return;  // whatever the table holds
    try {
        db::Database& database = this->database();
        // The rows go first, so a failure leaves the lists as the table is.
        {
            const KeptCopies::OwnWrite write(copies_, shared().gdbMain, KeptCopies::KeepsBoth);  // only this group
            database.deleteAll(*table);
        }
        listEveryPerson(*this);
        refreshGroups({*table});
    } catch (const std::exception&) {
        // Ends quietly, as the tab's other commands do.
    }
}

}  // namespace tv::setup
