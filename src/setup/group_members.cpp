/*
 * Keeps group rows in step with the Persons and Paging tables. Group tables are picked from the
 * database's table names. forEachRow opens each on GroupPerson equal to the stored name and hands
 * the person's rows to a callback that edits or deletes them. updatePerson, removePerson and
 * updateCompanyModem write through it, while the other functions only read.
 */
#include "setup/group_members.h"

#include <exception>

#include "data/lookup.h"
#include "data/schema.h"
#include "data/text.h"
#include "platform/db/text.h"

namespace tv::setup::group_members {
namespace {

// A field without a value reads as the empty string.
std::string fieldText(const db::Recordset& rs, const char* field) { return rs.field(field).value_or(std::string()); }

// Calls `each` on every group row that stands for the person, current.
template <class Each>
void forEachRow(db::Database& database, const StoredPerson& person, bool nameShared, Each each) {
    for (const auto& table : database.tableNames()) {
        if (!data::isGroupTable(table)) continue;
        auto rs = database.openRecordset(table, "GroupPerson", person.name);
        if (rs->recordCount() == 0) continue;
        // `each` may delete the row: the last row of the set deleted leaves
        // no row to move on from.
        rs->moveFirst();
        while (!rs->eof()) {
            // With a shared name, a row of that name with another pin belongs to the other person
            // and is passed over.
            if (!nameShared || fieldText(*rs, "GroupPersonPin") == person.pin) each(table, *rs);
            if (rs->eof()) break;
            rs->moveNext();
        }
    }
}

}  // namespace

std::optional<std::string> companyModemNumber(db::Database& database, const std::optional<std::string>& company) {
    if (!company) return std::nullopt;
    auto rs = data::openMatching(database, "Paging", "Paging_Co", data::trimBlanks(*company));
    // No Paging row of that name gives nullopt, as for no company.
    if (rs->recordCount() == 0) return std::nullopt;
    return fieldText(*rs, "Modem_Num");
}

long personsNamed(db::Database& database, const std::string& name) {
    return database.openRecordset("Persons", "Name", name)->recordCount();
}

std::vector<std::string> groupsOfOtherCompany(db::Database& database, const StoredPerson& person, bool nameShared,
                                              const std::string& modem) {
    const auto isPerson = [&](const db::Recordset& row) {
        return db::equalText(fieldText(row, "GroupPerson"), person.name) &&
               (!nameShared || fieldText(row, "GroupPersonPin") == person.pin);
    };
    std::vector<std::string> groups;
    for (const auto& table : database.tableNames()) {
        if (!data::isGroupTable(table)) continue;
        // The whole table is read, not filtered by name, because both the person's rows and the
        // other members' rows must be seen.
        auto rs = database.openRecordset(table, db::Type::Dynaset);
        if (rs->recordCount() == 0) continue;
        bool member = false;
        bool other = false;
        for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
            // The person's own rows never count as other, whatever modem they hold now. For
            // example, two members on modem A and the person's row on old modem B, checked with
            // modem A, give member true and other false, so the group is not listed.
            if (isPerson(*rs)) member = true;
            else if (fieldText(*rs, "GroupModemNumber") != modem) other = true;
        }
        if (member && other) groups.push_back(table);
    }
    return groups;
}

std::vector<std::string> updatePerson(db::Database& database, const StoredPerson& before, bool nameShared,
                                      const StoredPerson& after, const std::optional<std::string>& modem) {
    std::vector<std::string> rewritten;
    forEachRow(database, before, nameShared, [&](const std::string& table, db::Recordset& row) {
        // forEachRow hands over a table's rows together, so checking the last entry lists each
        // table once.
        if (rewritten.empty() || rewritten.back() != table) rewritten.push_back(table);
        row.edit();
        // A failing write cancels the pending edit before rethrowing. Rows already rewritten by
        // this call stay rewritten.
        try {
            row.setField("GroupPerson", after.name);
            row.setField("GroupPersonPin", after.pin);
            if (modem) row.setField("GroupModemNumber", *modem);
            row.update();
        } catch (const std::exception&) {
            row.cancelUpdate();
            throw;
        }
    });
    return rewritten;
}

std::vector<std::string> removePerson(db::Database& database, const StoredPerson& person, bool nameShared) {
    // One transaction: the person leaves every group or, on a failure, none,
    // and the file is written once instead of once per group.
    std::vector<std::string> left;
    db::Transaction transaction(database);
    // With an unshared name, every row of that name is the person's, so one deleteWhere clears
    // each table and its count tells whether the table held any.
    if (!nameShared) {
        for (const auto& table : database.tableNames())
            if (data::isGroupTable(table) && database.deleteWhere(table, "GroupPerson", person.name) > 0)
                left.push_back(table);
    } else {
        forEachRow(database, person, nameShared, [&](const std::string& table, db::Recordset& row) {
            row.deleteCurrent();
            if (left.empty() || left.back() != table) left.push_back(table);
        });
    }
    transaction.commit();
    return left;
}

void updateCompanyModem(db::Database& database, const std::string& company, const std::string& modem) {
    // Persons store their company trimmed, so the name is trimmed to match.
    auto persons = database.openRecordset("Persons", "Company", data::trimBlanks(company));
    if (persons->recordCount() == 0) return;
    for (persons->moveFirst(); !persons->eof(); persons->moveNext()) {
        const StoredPerson person{fieldText(*persons, "Name"), fieldText(*persons, "Pin")};
        // The shared-name check is made for each person, so pins are compared only when another
        // person has the same name.
        const bool shared = personsNamed(database, person.name) > 1;
        forEachRow(database, person, shared, [&](const std::string&, db::Recordset& row) {
            row.edit();
            try {
                row.setField("GroupModemNumber", modem);
                row.update();
            } catch (const std::exception&) {
                row.cancelUpdate();
                throw;
            }
        });
    }
}

}  // namespace tv::setup::group_members
