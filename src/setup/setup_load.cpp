// The setup window's load: the modem tab from modem.cfg and its lists, the
// company and person lists with the first person, both browse sets, the
// groups and the tree, the dial prefix and the tune. A failing step shows
// its own description and ends the load; the window still opens.
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "data/failures.h"
#include "data/field_reader.h"
#include "data/file_io.h"
#include "data/modem_config.h"
#include "data/program_folder.h"
#include "data/text.h"
#include "platform/db/recordset.h"
#include "setup/modem_names.h"
#include "setup/setup_window.h"

namespace tv::setup {

namespace {

// A Null field never goes into a list or a box: the load stops at the first
// one with "Invalid use of Null".
std::string required(const db::Recordset& rs, std::string_view field) {
    auto value = rs.field(field);
    if (!value) throw data::DataFailure(data::DataFault::InvalidUseOfNull, {});
    return *value;
}

}  // namespace

// The modem tab from modem.cfg, then the four lists. It does not need the
// database, so the load runs it even when the database fails first.
void SetupWindow::fillModemTab() {
    modemTabFilled_ = true;
    try {
        // Each item goes into memory and onto the tab as it is read, so a file
        // that ends early leaves the items before the gap in both places.
        if (const auto file = data::findExactName(data::programFolder(), data::kModemConfigFileName)) {
            const auto prefix = data::readFilePrefix(*file, data::kSettingsReadLimit);
            data::FieldReader fields(prefix.bytes, prefix.truncated, std::string(data::kModemConfigFileName));
            auto& m = shared_.modem;

            m.CommPort = fields.next();
            for (std::size_t i = 0; i < kPortNames.size(); ++i)
                if (m.CommPort == std::to_string(i + 1)) Combo1.setText(kPortNames[i]);
            m.BaudRate = fields.next();
            Combo2.setText(m.BaudRate.value_or(""));
            m.InitString = fields.next();
            txtInit.setText(m.InitString.value_or(""));
            m.DialMode = fields.next();
            Combo3.setText(m.DialMode.value_or(""));
            m.Handshaking = fields.next();
            for (std::size_t i = 0; i < kHandshakingNames.size(); ++i)
                if (m.Handshaking == std::to_string(i)) Combo4.setText(kHandshakingNames[i]);
            m.SendCR = fields.next();
            if (m.SendCR == "True") {
                chkCR.setValue(1);
                shared_.gintSendCR = -1;
            } else if (m.SendCR == "False") {
                chkCR.setValue(0);
                shared_.gintSendCR = 0;
            }
            m.TimeOut = fields.next();
            txtTimeOut.setText(m.TimeOut.value_or(""));
            m.DialPrefix = fields.next().value_or("");
        }
    } catch (const std::exception&) {
        // The file is there but could not be read whole: Apply asks before
        // it replaces what the operator may still need.
        modemConfigUnreadable_ = true;
        throw;
    }
    for (const char* name : kPortNames) Combo1.addItem(name);
    for (const char* rate : {"300", "1200", "9600", "19200"}) Combo2.addItem(rate);
    for (const char* mode : {"TONE", "PULSE"}) Combo3.addItem(mode);
    for (const char* name : kHandshakingNames) Combo4.addItem(name);
}

void SetupWindow::LoadSetup() {
    try {
        if (shared_.gstrLanguage == "SPANISH") {
            Image2.setVisible(false);
            Image3.setVisible(false);
            Label17.setVisible(true);
            ChangeSpanish();
        } else {
            Image4.setVisible(false);
            Image5.setVisible(false);
            Label17.setVisible(false);
        }

        shared_.grsPersons = database().openRecordset("Persons", db::Type::Dynaset);
        setMousePointer(forms::MousePointer::Hourglass);
        centre();
        fillModemTab();
        // An empty Paging leaves grsWork open until its next use replaces it.
        shared_.grsWork = database().openRecordset("Paging", db::Type::Table);
        if (shared_.grsWork->recordCount() > 0) {
            for (; !shared_.grsWork->eof(); shared_.grsWork->moveNext())
                cboCompany.addItem(required(*shared_.grsWork, "Paging_Co"));
            shared_.grsWork->close();
        }

        auto since = FileStamp::of(shared_.gdbMain);
        {
            // Every person's name in one read: a walk through a record set
            // of many persons is what the operator would wait for.
            std::vector<std::string> stored;
            try {
                database().forEachRow("Persons", {"Name"}, [&](db::Database::RowView row) {
                    if (!row[0]) throw data::DataFailure(data::DataFault::InvalidUseOfNull, {});
                    stored.emplace_back(*row[0]);
                });
            } catch (const Failure& failure) {
                // The names before a Null one, as they were.
                if (failure.number() == data::kFailureInvalidUseOfNull) List1.setItems(std::move(stored));
                throw;
            }
            // Kept for the groups tab and the saves, so they need not read them again.
            copies_.takeNames(std::move(stored), std::move(since));
            List1.setItems(copies_.names(shared_.gdbMain));
            // The first person, where the browse set stands.
            auto& persons = *shared_.grsPersons;
            if (persons.recordCount() > 0) {
                persons.moveFirst();
                txtName.setText(required(persons, "Name"));
                txtUnit.setText(required(persons, "Pin"));
                cboCompany.setText(data::trimBlanks(required(persons, "Company")));
            }
        }

        state_.gstrEditMode = EntryMode::View;
        state_.gstrCompanyEditMode = EntryMode::View;

        shared_.grsPaging = database().openRecordset("Paging", db::Type::Dynaset);
        if (shared_.grsPaging->recordCount() > 0) {
            shared_.grsPaging->moveFirst();
            txtPaging.setText(required(*shared_.grsPaging, "Paging_Co"));
            txtPhone.setText(required(*shared_.grsPaging, "Modem_Num"));
            txtPassword.setText(required(*shared_.grsPaging, "Password"));
        }

        setMousePointer(forms::MousePointer::Default);

        // The group combo and the tree in one pass; the combo keeps its prompt.
        fillGroupTree(true);

        txtPrefix.setText(shared_.gstrDialPrefix());
    } catch (const std::exception& e) {
        // Whatever the database does, the modem tab shows the settings of
        // modem.cfg, so Apply never replaces them with the built-in texts.
        if (!modemTabFilled_) {
            try {
                fillModemTab();
            } catch (const std::exception&) {
            }
        }
        if (!modemConfigUnreadable_) txtPrefix.setText(shared_.gstrDialPrefix());
        errorBox(e);
        return;
    }

    // The tune is a nicety: whatever goes wrong with it stays silent.
    if (MMControl1 != nullptr) {
        try {
            MMControl1->play(data::programFolder() / "music.mid");
        } catch (...) {
        }
    }
}

}  // namespace tv::setup
