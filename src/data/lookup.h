#pragma once
// Finding one row by a name. The database compares names with letter case
// aside, so "José Pérez" and "JOSÉ PÉREZ" both answer either; where both are
// stored, the name asked for is the row meant.
#include <memory>
#include <string_view>

#include "platform/db/database.h"

namespace tv::data {

// The rows of `table` whose `field` equals `value` as the database compares
// text, current at the first that holds `value` exactly, else at the first;
// an empty set when none does.
std::unique_ptr<db::Recordset> openMatching(db::Database& database, std::string_view table, std::string_view field,
                                            std::string_view value);

}  // namespace tv::data
