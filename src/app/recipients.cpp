// Whom the next call pages: the chosen person, the queue of one company's
// persons, or a group; and the message box's small commands.
#include <exception>
#include <optional>

#include "app/main_window.h"
#include "data/lookup.h"
#include "data/schema.h"
#include "data/text.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"

namespace tv::app {

namespace txt = res::call;
namespace mw = res::main_window;
using data::trimBlanks;

void MainWindow::SelectPerson() {
    try {
        lookUpPerson();
    } catch (const std::exception& e) {
        shared_.grsWork.reset();
        errorBox(e);
    }
}

MainWindow::PersonFound MainWindow::lookUpPerson() {
    PersonFound found;
    // The entry chosen is the person paged: of two names that differ only in
    // letter case, the one listed.
    shared_.grsWork = data::openMatching(database(), "Persons", "Name", trimBlanks(cboPersons.text()));
    if (shared_.grsWork->recordCount() > 0) {
        found.person = true;
        lblPin1.setCaption(shared_.grsWork->field("Pin").value_or(""));
        lblCompanyName.setCaption(trimBlanks(shared_.grsWork->field("Company").value_or("")));
    }
    shared_.grsWork->close();

    // Runs also when no person was found: the company label may still name
    // a company from an earlier choice.
    shared_.grsWork = data::openMatching(database(), "Paging", "Paging_Co", lblCompanyName.caption());
    if (shared_.grsWork->recordCount() > 0) {
        found.company = true;
        lblModemNumber.setCaption(shared_.grsWork->field("Modem_Num").value_or(""));
        call_.gstrPassword = shared_.grsWork->field("Password").value_or("");
    }
    shared_.grsWork->close();
    shared_.grsWork.reset();
    return found;
}

std::optional<MainWindow::PersonFound> MainWindow::lookUpChosenPersonAgain() {
    const PersonFound found = lookUpPerson();
    if (found.person) return found;
    runtime().messageBox({res::fill(tr(txt::PersonGoneText), {trimBlanks(cboPersons.text())}),
                          tr(txt::UserNotSelectedTitle), forms::BoxIcon::Information, forms::BoxButtons::Ok, 0});
    return std::nullopt;
}

void MainWindow::AddToQueue() {
    call_.gstrPagingMode = PagingMode::Single;
    // The page is queued for the person as stored now.
    bool companyStored = false;
    if (cboPersons.listIndex() != -1) {
        try {
            const auto found = lookUpChosenPersonAgain();
            if (!found) return;
            companyStored = found->company;
        } catch (const std::exception& e) {
            shared_.grsWork.reset();
            errorBox(e);
            return;
        }
    }
    // The queue's company is that of the pages waiting; a first entry sets it.
    if (queue_.gstrQueuePending() && queue_.gstrQueueCompany() != lblCompanyName.caption()) {
        box(txt::QueueCompanyText, txt::QueueCompanyTitle, forms::BoxIcon::Information);
        return;
    }
    if (cboPersons.listIndex() == -1) {
        box(txt::QueueNoPersonText, txt::QueueNoPersonTitle, forms::BoxIcon::Critical);
        cboPersons.setFocus();
        return;
    }
    if (txtMessage.text().empty()) {
        box(txt::QueueNoMessageText, txt::QueueNoMessageTitle, forms::BoxIcon::Critical);
        txtMessage.setFocus();
        return;
    }
    // A company that is not stored has no terminal to log in to: Send
    // would refuse every call that carried the page.
    if (!companyStored) {
        box(txt::NoPasswordText, txt::NoPasswordTitle, forms::BoxIcon::Critical);
        return;
    }

    try {
        queue_.add({trimBlanks(lblPin1.caption()), trimBlanks(txtMessage.text())},
                   trimBlanks(lblCompanyName.caption()));
    } catch (const std::exception& e) {
        errorBox(e);  // not queued: nothing changed
        return;
    }

    cboPersons.setListIndex(-1);
    cboPersons.setText(tr(mw::UserList));
    lblCompanyName.setCaption(tr(mw::None));
    lblModemNumber.setCaption(tr(mw::None));
    lblPin1.setCaption(tr(mw::None));
    txtMessage.setText("");
}

void MainWindow::StartGroupPaging() {
    lblPin1.setCaption(tr(mw::None));
    lblCompanyName.setCaption(tr(mw::None));
    cboGroups1.clear();
    try {
        for (const std::string& table : database().tableNames())
            if (data::isGroupTable(table)) cboGroups1.addItem(table);
    } catch (const std::exception& e) {
        errorBox(e);
    }
    cboGroups1.setText(tr(mw::GroupsPaging));
    cboGroups1.setVisible(true);
    call_.gstrPagingMode = PagingMode::Group;
    lblModemNumber.setCaption(tr(mw::None));
}

void MainWindow::StoreMessage() {
    if (!txtMessage.text().empty()) {
        gstrStoredMessage_ = txtMessage.text();
    } else {
        box(txt::StoreEmptyText, txt::StoreEmptyTitle, forms::BoxIcon::Exclamation);
    }
}

void MainWindow::RetrieveMessage() {
    txtMessage.setText("");
    txtMessage.setText(gstrStoredMessage_);
}

void MainWindow::ClearMessage() {
    Label7.setCaption("");
    txtMessage.setText("");
}

void MainWindow::OpenQueue() { queue_.settle(); }

}  // namespace tv::app
