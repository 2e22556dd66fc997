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
    // A refusal takes its count back before its box: timers run while the box
    // is open and a hang-up there may have emptied the queue meanwhile.
    call_.gstrPagingMode = PagingMode::Single;
    // The page is queued for the person as stored now.
    if (cboPersons.listIndex() != -1) {
        try {
            if (!lookUpChosenPersonAgain()) return;
        } catch (const std::exception& e) {
            shared_.grsWork.reset();
            errorBox(e);
            return;
        }
    }
    call_.gintQueueCount += 1;
    if (call_.gintQueueCount == 1) call_.gstrQueueCompany = trimBlanks(lblCompanyName.caption());
    if (call_.gintQueueCount > 1 && call_.gstrQueueCompany != lblCompanyName.caption()) {
        call_.gintQueueCount -= 1;
        box(txt::QueueCompanyText, txt::QueueCompanyTitle, forms::BoxIcon::Information);
        return;
    }
    if (cboPersons.listIndex() == -1) {
        call_.gintQueueCount -= 1;
        box(txt::QueueNoPersonText, txt::QueueNoPersonTitle, forms::BoxIcon::Critical);
        cboPersons.setFocus();
        return;
    }
    if (txtMessage.text().empty()) {
        call_.gintQueueCount -= 1;
        box(txt::QueueNoMessageText, txt::QueueNoMessageTitle, forms::BoxIcon::Critical);
        txtMessage.setFocus();
        return;
    }

    try {
        OpenQueue();
        shared_.grsQueue->addNew();
        shared_.grsQueue->setField("QPin", trimBlanks(lblPin1.caption()));
        shared_.grsQueue->setField("QMessage", trimBlanks(txtMessage.text()));
        shared_.grsQueue->update();
    } catch (const std::exception& e) {
        // The row was not stored: the count must not claim it was.
        call_.gintQueueCount -= 1;
        shared_.grsQueue.reset();
        errorBox(e);
        return;
    }
    call_.gstrQueuePending = true;

    cboPersons.setListIndex(-1);
    cboPersons.setText(tr(mw::UserList));
    lblCompanyName.setCaption(tr(mw::None));
    lblModemNumber.setCaption(tr(mw::None));
    lblPin1.setCaption(tr(mw::None));
    txtMessage.setText("");

    shared_.grsQueue->close();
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

void MainWindow::OpenQueue() { shared_.grsQueue = database().openRecordset("Queue", db::Type::Dynaset); }

}  // namespace tv::app
