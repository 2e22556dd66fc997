/*
 * Builds the settings and table rows many tests share: ptyModemConfig fills every modem setting as
 * text, and addCompany and addPerson each go through addRow, which adds and stores one record.
 */
#include "support/records.h"

#include "platform/db/database.h"
#include "platform/db/recordset.h"

namespace tv::test {

data::ModemConfig ptyModemConfig(bool sendCR) {
    data::ModemConfig c;
    c.CommPort = "2";
    c.BaudRate = "19200";
    c.InitString = "ATZ";
    c.DialMode = "TONE";
    c.Handshaking = "0";
    // The setting is kept as the text "True" or "False", not as a bool.
    c.SendCR = sendCR ? "True" : "False";
    c.TimeOut = "45";
    c.DialPrefix = "";
    return c;
}

void addRow(db::Database& database, const std::string& table,
            const std::vector<std::pair<std::string, std::string>>& fields) {
    // update stores the row only after every field is set; fields not named keep the table's
    // defaults.
    auto rs = database.openRecordset(table, db::Type::Dynaset);
    rs->addNew();
    for (const auto& [name, value] : fields) rs->setField(name, value);
    rs->update();
}

void addCompany(db::Database& database, const std::string& name, const std::string& modem,
                const std::string& password) {
    addRow(database, "Paging", {{"Paging_Co", name}, {"Modem_Num", modem}, {"Password", password}});
}

void addPerson(db::Database& database, const std::string& name, const std::string& pin, const std::string& company) {
    addRow(database, "Persons", {{"Name", name}, {"Pin", pin}, {"Company", company}});
}

}  // namespace tv::test
