#pragma once
// Settings and rows that many tests set up the same way.
#include <string>
#include <utility>
#include <vector>

#include "data/modem_config.h"

namespace tv::db {
class Database;
}

namespace tv::test {

// A working modem.cfg for a modem on port 2 (a com2 link to a pty):
// 19200 baud, "ATZ", tone dialling, no handshaking (a pty has no lines for
// it), a 45 s time-out and no dial prefix.
data::ModemConfig ptyModemConfig(bool sendCR);

void addRow(db::Database& database, const std::string& table,
            const std::vector<std::pair<std::string, std::string>>& fields);
void addCompany(db::Database& database, const std::string& name, const std::string& modem,
                const std::string& password);
void addPerson(db::Database& database, const std::string& name, const std::string& pin, const std::string& company);

}  // namespace tv::test
