/*
 * Builds the benchmark database fixtures in a per-process temporary folder. Each program folder is
 * built lazily on its first call and reused after that. The name helpers produce the same strings
 * used to fill the tables, so benchmarks can look rows up by name. Person p belongs to company p %
 * kCompanies, and group g holds the persons g + m * kCompanies, all with company g's modem number.
 * There are also helpers that read this process's resident memory and drive the setup window's
 * persons tab.
 */
#include "big_database.h"

#include <algorithm>
#include <fstream>

#include "data/schema.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "setup/setup_window.h"
#include "support/temp_dir.h"

namespace tv::bench {
namespace {

// A folder for this process's fixture files, removed at exit.
const std::filesystem::path& folder() {
    // A function-local static shared by both program folders; it lives until exit.
    static const tv::test::TempDir dir;
    return dir.path();
}

}  // namespace

std::string companyName(int c) { return "Company " + std::to_string(c); }
// For c = 7, 1000000 + 7 is "1000007", so the number is "5551000007". Every company's number has
// the same length.
std::string modemNumber(int c) { return "555" + std::to_string(1000000 + c); }
std::string personName(int p) { return "Person " + std::to_string(p); }
std::string groupTable(int g) { return "GROUPTeam " + std::to_string(g); }

const std::filesystem::path& bigProgramFolder() {
    // The lambda runs only on the first call, which builds the whole database; later calls return
    // the stored path.
    static const std::filesystem::path dir = [] {
        auto path = folder() / "big";
        std::filesystem::create_directories(path);
        auto database = db::Database::open(path / "quenlo1.mdb");
        data::ensureSchema(*database);
        // All inserts for all three kinds of table happen in one transaction, committed once at
        // the end.
        database->beginTrans();
        {
            auto rs = database->openRecordset("Paging");
            for (int c = 0; c < kCompanies; ++c) {
                rs->addNew();
                rs->setField("Paging_Co", companyName(c));
                rs->setField("Modem_Num", modemNumber(c));
                rs->setField("Password", "PW" + std::to_string(c));
                rs->update();
            }
        }
        {
            auto rs = database->openRecordset("Persons");
            for (int p = 0; p < kPersons; ++p) {
                rs->addNew();
                rs->setField("Name", personName(p));
                rs->setField("Pin", std::to_string(100000 + p));
                // Person 1234 works for company 234.
                rs->setField("Company", companyName(p % kCompanies));
                rs->update();
            }
        }
        for (int g = 0; g < kGroups; ++g) {
            data::createGroupTable(*database, groupTable(g));
            auto rs = database->openRecordset(groupTable(g));
            for (int m = 0; m < kMembers; ++m) {
                // Group 3, member 2 gives person 2003. The largest value is 499 + 49 × 1000 =
                // 49499, below kPersons, so every member is a stored person and no person is in
                // two groups.
                const int p = g + m * kCompanies;
                rs->addNew();
                rs->setField("GroupPerson", personName(p));
                rs->setField("GroupPersonPin", std::to_string(100000 + p));
                // p % kCompanies equals g, so this is the modem number of the member's own
                // company.
                rs->setField("GroupModemNumber", modemNumber(g));
                rs->update();
            }
        }
        database->commitTrans();
        return path;
    }();
    return dir;
}

const std::filesystem::path& emptyProgramFolder() {
    static const std::filesystem::path dir = [] {
        auto path = folder() / "empty";
        std::filesystem::create_directories(path);
        // Only the schema is created; every table stays empty.
        auto database = db::Database::open(path / "quenlo1.mdb");
        data::ensureSchema(*database);
        return path;
    }();
    return dir;
}

// Reads /proc/self/status token by token. When a key matches, the number after it is returned;
// every other line is skipped. Returns 0 if the file cannot be read or has no VmRSS line.
long residentKiB() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long kib = 0;
            status >> kib;
            return kib;
        }
        // Skips the rest of the line, up to 4096 characters.
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

int indexOf(const std::vector<std::string>& items, const std::string& text) {
    auto it = std::find(items.begin(), items.end(), text);
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

void saveNewPerson(setup::SetupWindow& w, int n) {
    w.NewPerson();
    w.txtName.setText("Bench " + std::to_string(n));
    w.txtUnit.setText("123");
    // List index 0 is the first company in the combo's order.
    w.cboCompany.setListIndex(0);
    w.SavePerson();
}

// The unit number changes with n (n = 12 gives "912"), so each call saves a different value.
void editFirstPerson(setup::SetupWindow& w, int n) {
    w.shared().grsPersons->moveFirst();
    w.PreviousPerson();  // shows the first
    w.EditPerson();
    w.txtUnit.setText("9" + std::to_string(n));
    w.SavePerson();
}

}  // namespace tv::bench
