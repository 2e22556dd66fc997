/*
 * Seeds a program folder for a first page through the fake modem, adding only what is missing and
 * returning one English line for each item. The modem.cfg line comes first, then one for the
 * paging company and one for the person. The database is opened and its schema ensured before
 * either is looked up, so a folder without quenlo1.mdb gets a fresh file with the fixed tables.
 */
#include "support/fake_modem_seed.h"

#include <exception>

#include "data/failure_text.h"
#include "data/modem_config.h"
#include "data/schema.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "support/records.h"

namespace tv::test {

namespace {

constexpr const char* kCompany = "Skytel";
constexpr const char* kModemNumber = "5551234";
constexpr const char* kPassword = "SECRET";  // what the fake terminal takes
constexpr const char* kPerson = "Ana";
constexpr const char* kUnit = "1234";

// A missing modem.cfg is written from the pty modem settings. An existing one is only read, to
// report its port, with advice when the port is not 2. A read failure is caught and reported in
// English rather than thrown, so the seeding goes on.
std::string modemConfigLine(const std::filesystem::path& folder) {
    if (!data::modemConfigPresent(folder)) {
        data::writeModemConfig(ptyModemConfig(false), folder);
        return "seeded modem.cfg: port 2 (the fake modem's com2), 19200 baud, tone dialling";
    }
    data::ModemConfig kept;
    try {
        data::readModemConfig(kept, folder);
    } catch (const std::exception& e) {
        return "kept modem.cfg, which cannot be read (" + data::failureText(e, "ENGLISH") +
               "): set Com 2 on the Modem tab of the setup window and press Apply";
    }
    // A file with no port reads as "", which differs from "2" and so gets the advice too.
    const std::string port = kept.CommPort.value_or("");
    if (port == "2") return "kept modem.cfg: it uses port 2, the fake modem's";
    return "kept modem.cfg: it uses port \"" + port +
           "\", not the fake modem's port 2; set Com 2 on the Modem tab of the setup window and press Apply";
}

}  // namespace

std::vector<std::string> seedForFakeModem(const std::filesystem::path& folder) {
    std::vector<std::string> said{modemConfigLine(folder)};
    auto database = db::Database::open(folder / "quenlo1.mdb");
    data::ensureSchema(*database);
    // The company is looked up by name alone; a record count of zero means it is absent. A kept
    // company whose password is missing counts as "", which fails the comparison, so it gets the
    // warning.
    if (auto company = database->openRecordset("Paging", "Paging_Co", kCompany); company->recordCount() == 0) {
        addCompany(*database, kCompany, kModemNumber, kPassword);
        said.push_back(std::string("seeded the paging company ") + kCompany + " (modem number " + kModemNumber +
                       ", password " + kPassword + ")");
    } else if (company->field("Password").value_or("") != kPassword) {
        said.push_back(std::string("kept the paging company ") + kCompany + ": its password is not " + kPassword +
                       ", so the fake terminal will refuse its login");
    } else {
        said.push_back(std::string("kept the paging company ") + kCompany);
    }
    // Only the name is looked up, so a kept person's unit and company are never checked.
    if (database->openRecordset("Persons", "Name", kPerson)->recordCount() == 0) {
        addPerson(*database, kPerson, kUnit, kCompany);
        said.push_back(std::string("seeded the person ") + kPerson + " (unit " + kUnit + ", " + kCompany + ")");
    } else {
        said.push_back(std::string("kept the person ") + kPerson);
    }
    return said;
}

}  // namespace tv::test
