/*
 * Opens the rows that match a name as the database compares text, then walks them for an exact
 * match: asking for "José Pérez" among "JOSÉ PÉREZ" and "José Pérez" leaves the second row
 * current.
 */
#include "data/lookup.h"

namespace tv::data {

std::unique_ptr<db::Recordset> openMatching(db::Database& database, std::string_view table, std::string_view field,
                                            std::string_view value) {
    auto rows = database.openRecordset(table, field, value);
    if (rows->recordCount() == 0) return rows;
    rows->moveFirst();
    while (!rows->eof() && rows->field(field) != value) rows->moveNext();
    if (rows->eof()) rows->moveFirst();
    return rows;
}

}  // namespace tv::data
