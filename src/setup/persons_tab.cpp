// The persons tab: browse, add, edit, delete, count and search the rows of
// Persons. Every write refreshes the two other person lists (the main
// window's and the groups tab's); a delete also takes the person out of
// every group.
#include <exception>
#include <optional>
#include <string>

#include "data/text.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/db/text.h"
#include "resources/texts.h"
#include "setup/group_members.h"
#include "setup/record_tab.h"
#include "setup/setup_window.h"

namespace tv::setup {
namespace {

namespace tx = res::setup_window::persons_tab;
using forms::BoxIcon;

using record_tab::box;
using record_tab::text;
using record_tab::tr;

void showPerson(SetupWindow& w) {
    auto& rs = *w.shared().grsPersons;
    w.txtName.setText(text(rs, "Name"));
    w.txtUnit.setText(text(rs, "Pin"));
    w.cboCompany.setText(data::trimBlanks(text(rs, "Company")));
}

record_tab::Tab personsTab(SetupWindow& w) {
    return {w.gstrEditMode(), EntryMode::AddPerson, EntryMode::EditPerson, w.shared().grsPersons, showPerson,
            w.cmdNew, w.cmdEdit, w.cmdSave, w.cmdSearch, w.cmdCount, w.cmdDelete,
            {&w.txtName, &w.txtUnit, &w.cboCompany}, tx::Careful};
}

void showNoPerson(SetupWindow& w) {
    w.txtName.setText("");
    w.txtUnit.setText("");
    w.cboCompany.setText(tr(w, tx::AvailableCompanies));
}

void clearMainPersonList(SetupWindow& w) {
    auto& list = w.mainWindow().personList;
    list.clear();
    list.setText(res::pick(res::main_window::UserList, w.shared().gstrLanguage));
}

// A person list made the names kept in memory, which stand for the file:
// where one entry came or went, that entry alone changes (the list holds
// many thousands). No entry is chosen afterwards. False when the names are
// not current.
template <class List>
bool showKeptNames(SetupWindow& w, List& list) {
    auto& shared = w.shared();
    auto& copies = w.copies();
    if (!copies.namesCurrent(shared.gdbMain)) return false;
    const auto edit = copies.namesEditFrom(shared.gdbMain, list.items());
    if (!edit || (edit->kind == PersonNames::Edit::Add && !list.sorted())) {
        list.setItems(copies.names(shared.gdbMain));
        return true;
    }
    list.setListIndex(-1);
    if (edit->kind == PersonNames::Edit::Remove) list.removeItem(static_cast<int>(edit->index));
    if (edit->kind == PersonNames::Edit::Add) list.addItem(edit->name);
    return true;
}

// The main window's person list, as a fresh read of Persons gives it: from
// the names kept in memory while they stand for the file.
void refillMainPersonList(SetupWindow& w) {
    auto& shared = w.shared();
    auto& combo = w.mainWindow().personList;
    if (showKeptNames(w, combo)) {
        // As emptied and filled again: the prompt, no entry chosen.
        combo.setText(res::pick(res::main_window::UserList, shared.gstrLanguage));
        return;
    }
    clearMainPersonList(w);
    shared.grsWork = w.database().openRecordset("Persons", db::Type::Table);
    auto& rs = *shared.grsWork;
    if (rs.recordCount() > 0) {
        rs.moveFirst();
        while (!rs.eof()) {
            w.mainWindow().personList.addItem(text(rs, "Name"));
            rs.moveNext();
        }
    }
    rs.close();
}

// The groups tab's lists: every person available, no member shown. Leaves the
// browse set at its end; the caller puts the position back.
void refillGroupLists(SetupWindow& w) {
    w.List2.clear();
    auto& shared = w.shared();
    if (showKeptNames(w, w.List1)) return;
    w.List1.clear();
    // The browse set holds the rows a fresh read would while nothing else
    // changed the file.
    auto& rs = *shared.grsPersons;
    if (rs.recordCount() == 0) return;
    rs.moveFirst();
    while (!rs.eof()) {
        w.List1.addItem(text(rs, "Name"));
        rs.moveNext();
    }
}

void writePerson(SetupWindow& w, db::Recordset& rs) {
    rs.setField("Name", w.txtName.text());
    rs.setField("Pin", w.txtUnit.text());
    rs.setField("Company", data::trimBlanks(w.cboCompany.text()));
    rs.update();
}

void browse(SetupWindow& w, bool forward) {
    const auto tab = personsTab(w);
    if (!record_tab::browsing(w, tab, tx::MoveWhileAdding, tx::MoveWhileEditing)) return;
    record_tab::browse(w, tab.rows.get(), forward, showPerson);
}

}  // namespace

void SetupWindow::NewPerson() {
    gstrEditMode() = EntryMode::AddPerson;
    showNoPerson(*this);
    record_tab::setEntryState(personsTab(*this), false);
}

void SetupWindow::EditPerson() {
    gstrEditMode() = EntryMode::EditPerson;
    record_tab::setEntryState(personsTab(*this), true);
}

void SetupWindow::CancelPersonEdit() { record_tab::cancel(*this, personsTab(*this)); }

void SetupWindow::SavePerson() {
    setMousePointer(forms::MousePointer::Hourglass);
    const auto refuseText = [this](forms::Control& field, const std::string& message) {
        field.setFocus();
        setMousePointer(forms::MousePointer::Default);
        box(*this, message, tr(*this, tx::BeCareful), BoxIcon::Critical);
    };
    const auto refuse = [&](forms::Control& field, const res::Bilingual& message) {
        refuseText(field, tr(*this, message));
    };
    if (txtName.text().empty()) return refuse(txtName, tx::NameMissing);
    if (txtUnit.text().empty()) return refuse(txtUnit, tx::UnitMissing);
    if (gstrEditMode() == EntryMode::AddPerson && cboCompany.listIndex() == -1)
        return refuse(cboCompany, tx::CompanyMissing);

    // Stores the entry and tells of it; what it throws, the shared save shows.
    const auto store = [&](db::Database& database, db::Recordset& rs, bool adding) {
        // The edited person as stored: their rows in the groups go by it.
        std::optional<group_members::StoredPerson> before;
        bool nameShared = false;
        if (!adding) {
            before = group_members::StoredPerson{text(rs, "Name"), text(rs, "Pin")};
            nameShared = group_members::personsNamed(database, before->name) > 1;
        }
        // A name is the person's identity (lists, lookups, groups): a second
        // person of the same name would be paged at the first one's pager.
        // A pair that an older database already holds may still be edited.
        const std::string& name = txtName.text();
        if (!before || name != before->name) {
            long others = group_members::personsNamed(database, name);
            if (before && db::equalText(name, before->name)) --others;
            if (others > 0)
                return refuseText(txtName, tr(*this, tx::NameTaken) + name + tr(*this, tx::NameTakenEnd));
        }
        std::optional<std::string> modem;
        if (before) {
            modem = group_members::companyModemNumber(database, cboCompany.text());
            // Only a move to another modem number can split a group (an older
            // database may hold mixed groups; their members still edit).
            if (modem && modem != group_members::companyModemNumber(database, rs.field("Company"))) {
                const auto groups = group_members::groupsOfOtherCompany(database, *before, nameShared, *modem);
                if (!groups.empty()) {
                    std::string list;
                    for (const auto& g : groups) list += (list.empty() ? "" : ", ") + g;
                    return refuseText(cboCompany, name + tr(*this, tx::GroupsOfOtherCompany) + list);
                }
            }
        }

        // Whether the names kept in memory stand for the file before the
        // write: then they follow it instead of being read again.
        const bool namesKnown = copies_.namesCurrent(shared().gdbMain);
        // The group tree follows by reading again the groups written here.
        std::vector<std::string> rewritten;
        std::optional<KeptCopies::OwnWrite> write(std::in_place, copies_, shared().gdbMain, KeptCopies::KeepsTree);
        db::Transaction transaction(database);
        if (adding) rs.addNew();
        else rs.edit();
        writePerson(*this, rs);
        // The person's rows in every group follow the change in the same
        // transaction, so a group never pages an old name or pin.
        if (before)
            rewritten = group_members::updatePerson(database, *before, nameShared, {name, txtUnit.text()}, modem);
        transaction.commit();
        write.reset();
        if (before) copies_.personRenamed(shared().gdbMain, namesKnown, before->name, name);
        else copies_.personAdded(shared().gdbMain, namesKnown, name);

        if (adding) {
            refillMainPersonList(*this);
            rs.moveLast();  // the new person stands last
            box(*this, txtName.text() + tr(*this, tx::Included), tr(*this, tx::IncludedTitle),
                BoxIcon::Exclamation);
            record_tab::setViewState(personsTab(*this));
            gstrEditMode() = EntryMode::View;
            refillGroupLists(*this);
            rs.moveLast();
        } else {
            const auto edited = rs.bookmark();
            refillMainPersonList(*this);
            box(*this, tr(*this, tx::ChangesTo) + txtName.text() + tr(*this, tx::ChangesCommitted),
                tr(*this, tx::ChangesTitle), BoxIcon::Exclamation);
            record_tab::setViewState(personsTab(*this));
            gstrEditMode() = EntryMode::View;
            refillGroupLists(*this);
            rs.setBookmark(edited);
            try {
                refreshGroups(rewritten);  // the tree shows the person as now stored
            } catch (const std::exception&) {
            }
        }
    };
    record_tab::save(*this, personsTab(*this), std::string(tx::ErrorTitle), store);
    setMousePointer(forms::MousePointer::Default);
}

void SetupWindow::DeletePerson() {
    auto* rs = shared().grsPersons.get();
    if (!record_tab::anyToDelete(*this, rs, std::string(tx::NobodyToDelete), std::string(res::kProductTitleV))) return;
    // The groups lose the person by their stored identity, whatever the box shows.
    shared().gstrDeletedPerson = txtName.text();
    deletedPersonPin_.reset();
    std::optional<std::string> storedName;
    try {
        storedName = text(*rs, "Name");
        shared().gstrDeletedPerson = *storedName;
        if (group_members::personsNamed(database(), shared().gstrDeletedPerson) > 1)
            deletedPersonPin_ = text(*rs, "Pin");
    } catch (const std::exception&) {
        // No current row: the name box is all there is to go by.
    }
    if (record_tab::askDelete(*this, txtName.text(), tx::DeleteQuestion, tx::DeleteQuestionEnd) != forms::Answer::Yes)
        return;

    bool deleted = false;
    bool cleanUpStarted = false;
    try {
        const bool namesKnown = storedName && copies_.namesCurrent(shared().gdbMain);
        {
            // A Persons row: no group changes.
            const KeptCopies::OwnWrite write(copies_, shared().gdbMain, KeptCopies::KeepsTree);
            rs->deleteCurrent();
        }
        deleted = true;
        copies_.personRemoved(shared().gdbMain, namesKnown, storedName.value_or(""));
        rs->movePrevious();
        if (rs->bof()) rs->moveFirst();
        const auto shown = rs->bookmark();
        showPerson(*this);
        refillMainPersonList(*this);
        refillGroupLists(*this);
        rs->setBookmark(shown);
        cleanUpStarted = true;  // a failure inside the clean-up does not run it twice
        RemovePersonFromGroups();
    } catch (const std::exception&) {
        // The only person went (no row is left to show), or a step failed:
        // the tab and the lists show nobody, and the person still leaves
        // every group.
        showNoPerson(*this);
        List1.clear();
        List2.clear();
        clearMainPersonList(*this);
        if (deleted && !cleanUpStarted) {
            try {
                RemovePersonFromGroups();
            } catch (const std::exception&) {
            }
        }
    }
}

void SetupWindow::CountPersons() {
    if (!record_tab::browsing(*this, personsTab(*this), tx::CountWhileAdding, tx::CountWhileEditing)) return;
    record_tab::countRows(*this, shared().grsPersons.get(),
                          {tx::NoRecords, tx::ThereAre, tx::RecordsInDatabase, tx::ForYourInformation});
}

void SetupWindow::SearchPerson() {
    record_tab::searchRows(*this, shared().grsPersons.get(), "Name",
                           {tx::SearchPrompt, tx::SearchTitle, tx::NotFound, tx::NotFoundEnd, tx::NotFoundTitle},
                           showPerson);
}

void SetupWindow::NextPerson() { browse(*this, true); }

void SetupWindow::PreviousPerson() { browse(*this, false); }

}  // namespace tv::setup
