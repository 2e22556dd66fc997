#pragma once
// The variables the windows share, in one place. Each member says who writes
// it and who reads it; the paging call's own state lives with the call.
#include <cstdint>
#include <memory>
#include <string>

#include "data/language_file.h"
#include "data/modem_config.h"

namespace tv::db {
class Database;
class Recordset;
}  // namespace tv::db

namespace tv::data {

struct SharedState {
    // The language word, "ENGLISH" or "SPANISH" once the main window has
    // loaded. Written by start-up (from lang.dat) and the language commands;
    // read by every window to choose its texts.
    std::string gstrLanguage{kEnglish};

    // The eight modem settings items, read and written whole by the
    // modem.cfg reader and writer. Written by start-up and the setup
    // window's load (from modem.cfg) and by Apply (from the modem tab); read
    // by the call (time-out, dial prefix), start-up and the setup window.
    // The accessors below give each item its shared-variable name; the
    // handshaking item is only ever read through handshakingCode(modem).
    ModemConfig modem;

    OptionalText& gvarCommPort() { return modem.CommPort; }
    OptionalText& gvarBaudRate() { return modem.BaudRate; }
    OptionalText& gvarInitString() { return modem.InitString; }
    OptionalText& gvarDialMode() { return modem.DialMode; }
    OptionalText& gvarSendCR() { return modem.SendCR; }
    OptionalText& gvarTimeOut() { return modem.TimeOut; }
    std::string& gstrDialPrefix() { return modem.DialPrefix; }
    const OptionalText& gvarCommPort() const { return modem.CommPort; }
    const OptionalText& gvarBaudRate() const { return modem.BaudRate; }
    const OptionalText& gvarInitString() const { return modem.InitString; }
    const OptionalText& gvarDialMode() const { return modem.DialMode; }
    const OptionalText& gvarSendCR() const { return modem.SendCR; }
    const OptionalText& gvarTimeOut() const { return modem.TimeOut; }
    const std::string& gstrDialPrefix() const { return modem.DialPrefix; }

    // Values derived from the settings (dialCommand, initString, sendCRFlag).
    // "ATDT"/"ATDP", empty until start-up or Apply set it; read by Send.
    std::string gstrDialCommand;
    // The modem's init string; written by start-up and Apply, sent by the
    // modem initialisation.
    std::string gstrInitString;
    // -1: send two carriage returns at login, 0: one. Written by start-up,
    // the setup window's load, Apply and the CR toggle; read by the terminal
    // watch (its CR label) and the login schedule.
    std::int16_t gintSendCR = 0;

    // The one open connection to quenlo1.mdb. Opened by start-up, reopened by
    // clean database and by removing a group; used by every database user.
    std::shared_ptr<db::Database> gdbMain;
    // The open database, the one check every use goes through: a start-up
    // that could not open it (or a failed reopening) leaves none, and then
    // this raises failure 3049 "The database quenlo1.mdb is not open.".
    db::Database& database();

    // The name of the person being deleted on the persons tab, written there
    // and read by the group clean-up that removes them from groups.
    std::string gstrDeletedPerson;

    // One short lookup or list refill at a time, closed after it: person
    // lookups and the company list (setup window's load, companies tab).
    // Whole lists of persons are read in one statement instead.
    std::shared_ptr<db::Recordset> grsWork;
    // The persons tab's browsing position; opened by the setup window's load
    // (replacing the last one), browsed by the persons tab, left open.
    std::shared_ptr<db::Recordset> grsPersons;
    // The companies tab's browsing position; same lifetime as grsPersons.
    std::shared_ptr<db::Recordset> grsPaging;
};

}  // namespace tv::data
