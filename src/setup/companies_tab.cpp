// The paging companies tab: browse, add, edit, delete, count and search the
// rows of Paging. Saves and deletes refill the persons tab's company list.
#include <exception>
#include <optional>
#include <string>

#include "data/settings.h"
#include "data/text.h"
#include "platform/db/database.h"
#include "platform/db/failures.h"
#include "platform/db/recordset.h"
#include "platform/failure.h"
#include "resources/texts.h"
#include "setup/group_members.h"
#include "setup/record_tab.h"
#include "setup/setup_window.h"

namespace tv::setup {
namespace {

namespace tx = res::setup_window::companies_tab;
using forms::BoxIcon;

using record_tab::box;
using record_tab::text;
using record_tab::tr;

// Each field exactly as stored; a field without a value shows empty.
void showCompany(SetupWindow& w) {
    auto& rs = *w.shared().grsPaging;
    w.txtPaging.setText(text(rs, "Paging_Co"));
    w.txtPhone.setText(text(rs, "Modem_Num"));
    w.txtPassword.setText(text(rs, "Password"));
}

void showNoCompany(SetupWindow& w) {
    w.txtPaging.setText("");
    w.txtPhone.setText("");
    w.txtPassword.setText("");
}

record_tab::Tab companiesTab(SetupWindow& w) {
    return {w.gstrCompanyEditMode(), EntryMode::AddCompany, EntryMode::EditCompany, w.shared().grsPaging, showCompany,
            w.cmdNewP, w.cmdEditP, w.cmdSaveP, w.cmdSearchP, w.cmdCountP, w.cmdDeleteP,
            {&w.txtPaging, &w.txtPhone, &w.txtPassword}, tx::Careful};
}

// The persons tab's company list from a fresh read of Paging; the text shown
// in the box stays. An empty table leaves the list as it is.
void RefillCompanyList(SetupWindow& w) {
    auto& shared = w.shared();
    shared.grsWork = w.database().openRecordset("Paging", db::Type::Table);
    auto& rs = *shared.grsWork;
    if (rs.recordCount() == 0) return;
    const std::string shown = w.cboCompany.text();
    w.cboCompany.clear();
    w.cboCompany.setText(shown);
    rs.moveFirst();
    while (!rs.eof()) {
        w.cboCompany.addItem(text(rs, "Paging_Co"));
        rs.moveNext();
    }
    rs.close();
}

// The proposed password of a new company. The setting file is optional; one
// that cannot be read proposes the built-in letter rather than stop New.
std::string proposedPassword() {
    try {
        return data::defaultCompanyPassword();
    } catch (const std::exception&) {
        return std::string(data::kDefaultCompanyPasswordFallback);
    }
}

void browse(SetupWindow& w, bool forward) {
    const auto tab = companiesTab(w);
    if (!record_tab::browsing(w, tab, tx::MoveWhileAdding, forward ? tx::NextWhileEditing : tx::PreviousWhileEditing))
        return;
    record_tab::browse(w, tab.rows.get(), forward, showCompany);
}

}  // namespace

void SetupWindow::NewPagingCompany() {
    gstrCompanyEditMode() = EntryMode::AddCompany;
    txtPaging.setText("");
    txtPhone.setText("");
    record_tab::setEntryState(companiesTab(*this), false);
    txtPassword.setText(proposedPassword());
}

void SetupWindow::EditPagingCompany() {
    gstrCompanyEditMode() = EntryMode::EditCompany;
    record_tab::setEntryState(companiesTab(*this), true);
}

void SetupWindow::CancelPagingCompanyEdit() { record_tab::cancel(*this, companiesTab(*this)); }

void SetupWindow::SavePagingCompany() {
    const auto refuse = [this](forms::TextBox& field, const res::Bilingual& message) {
        field.setFocus();
        box(*this, tr(*this, message), tr(*this, tx::BeCareful), BoxIcon::Critical);
    };
    // Persons store their company trimmed, and the group and delete checks
    // compare exactly: the company is stored trimmed too. A name of blanks
    // alone is no name.
    const std::string name = data::trimBlanks(txtPaging.text());
    if (name.empty()) return refuse(txtPaging, tx::NameMissing);
    if (txtPhone.text().empty()) return refuse(txtPhone, tx::PhoneMissing);
    if (txtPassword.text().empty()) return refuse(txtPassword, tx::PasswordMissing);

    // Stores the entry and tells of it; what it throws, the shared save shows.
    const auto store = [&](db::Database& database, db::Recordset& rs, bool adding) {
        const std::optional<std::string> oldModem =
            adding ? std::nullopt : std::optional<std::string>(text(rs, "Modem_Num"));
        db::Transaction transaction(database);
        if (adding) rs.addNew();
        else rs.edit();
        rs.setField("Paging_Co", name);
        rs.setField("Modem_Num", txtPhone.text());
        rs.setField("Password", txtPassword.text());
        rs.update();
        // The members' rows in the groups carry the modem number they dial:
        // they follow a new number in the same transaction.
        if (oldModem && *oldModem != txtPhone.text())
            group_members::updateCompanyModem(database, name, txtPhone.text());
        transaction.commit();
        txtPaging.setText(name);
        if (adding) {
            rs.moveLast();  // the new company stands last
            box(*this, txtPaging.text() + tr(*this, tx::Included), tr(*this, tx::IncludedTitle),
                BoxIcon::Exclamation);
        } else {
            box(*this, tr(*this, tx::ChangesTo) + txtPaging.text() + tr(*this, tx::ChangesCommitted),
                tr(*this, tx::ChangesTitle), BoxIcon::Exclamation);
        }
        RefillCompanyList(*this);
        record_tab::setViewState(companiesTab(*this));
        gstrCompanyEditMode() = EntryMode::View;
        if (oldModem && *oldModem != txtPhone.text()) {
            try {
                RefreshGroupView();
            } catch (const std::exception&) {
            }
        }
    };
    record_tab::save(*this, companiesTab(*this), std::string(tx::ErrorTitle), store);
}

void SetupWindow::DeletePagingCompany() {
    auto* rs = shared().grsPaging.get();
    if (!record_tab::anyToDelete(*this, rs, std::string(tx::NothingToDelete), std::string(res::kProductTitle))) return;
    const auto answer = record_tab::askDelete(*this, txtPaging.text(), tx::DeleteQuestion, tx::DeleteQuestionEnd);
    try {
        if (answer == forms::Answer::Yes) {
            rs->deleteCurrent();
            rs->movePrevious();
            if (rs->bof()) rs->moveFirst();
            showCompany(*this);
        }
        RefillCompanyList(*this);
    } catch (const Failure& failure) {
        if (failure.number() == db::kRelatedRecords) {
            // Persons still name the company: it stays, and stays current.
            box(*this, tr(*this, tx::DeleteNotAllowed) + data::trimBlanks(txtPaging.text()),
                tr(*this, tx::DeleteNotAllowedTitle), BoxIcon::Critical);
            return;
        }
        // The last company went (no row is left to show), or a step failed.
        showNoCompany(*this);
    } catch (const std::exception&) {
        showNoCompany(*this);
    }
}

void SetupWindow::CountPagingCompanies() {
    if (!record_tab::browsing(*this, companiesTab(*this), tx::CountWhileAdding, tx::CountWhileEditing)) return;
    record_tab::countRows(*this, shared().grsPaging.get(),
                          {tx::NoRecords, tx::ThereAre, tx::RecordsInDatabase, tx::ForYourInformation});
}

void SetupWindow::SearchPagingCompany() {
    record_tab::searchRows(*this, shared().grsPaging.get(), "Paging_Co",
                           {tx::SearchPrompt, tx::SearchTitle, tx::NotFound, tx::NotFoundEnd, tx::NotFoundTitle},
                           showCompany);
}

void SetupWindow::NextPagingCompany() { browse(*this, true); }

void SetupWindow::PreviousPagingCompany() { browse(*this, false); }

}  // namespace tv::setup
