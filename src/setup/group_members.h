#pragma once
// A group row copies a person's name, pin and company modem number when the
// person joins. These keep the copies true when the person or the company
// changes, so a group always pages the person as they are stored now.
//
// A group row carries no identity of its own beyond GroupPerson (the group
// table's layout is shared with existing databases), so a person's rows are
// found by the stored name; where an older database holds two persons of one
// name, the pin tells their rows apart.
#include <optional>
#include <string>
#include <vector>

#include "platform/db/database.h"

namespace tv::setup::group_members {

struct StoredPerson {
    std::string name;
    std::string pin;
};

// The Modem_Num of a paging company: the Paging row whose Paging_Co is
// the company's name (trimmed, as the person's company is stored), that
// name exactly before another spelling of it.
std::optional<std::string> companyModemNumber(db::Database& database, const std::optional<std::string>& company);

// How many persons are stored under `name` (the database's comparison).
long personsNamed(db::Database& database, const std::string& name);

// The groups in which the person's rows would stand beside members of
// another modem number once the person's company has `modem`.
std::vector<std::string> groupsOfOtherCompany(db::Database& database, const StoredPerson& person, bool nameShared,
                                              const std::string& modem);

// Rewrites the person's rows in every group to the person as now stored.
// `modem` nullopt keeps the rows' modem numbers (the company is unknown).
// `nameShared`: another stored person has the same name, so only the rows
// with the person's pin are theirs.
// Returns the groups that held the person.
std::vector<std::string> updatePerson(db::Database& database, const StoredPerson& before, bool nameShared,
                                      const StoredPerson& after, const std::optional<std::string>& modem);

// Deletes the person's rows from every group; the groups that had any.
std::vector<std::string> removePerson(db::Database& database, const StoredPerson& person, bool nameShared);

// Gives every member of `company` in every group the company's new modem number.
void updateCompanyModem(db::Database& database, const std::string& company, const std::string& modem);

}  // namespace tv::setup::group_members
