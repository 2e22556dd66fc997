#pragma once
// What the persons tab and the paging companies tab do alike: boxes in the
// window's language, browsing, counting and searching their browse set.
#include <string>

#include "platform/db/recordset.h"
#include "resources/texts.h"
#include "setup/setup_window.h"

namespace tv::setup::record_tab {

std::string tr(SetupWindow& w, const res::Bilingual& text);
forms::Answer box(SetupWindow& w, const std::string& text, const std::string& title, forms::BoxIcon icon,
                  forms::BoxButtons buttons = forms::BoxButtons::Ok);
// A field's text; an empty text for a field without a value.
std::string text(const db::Recordset& rs, const char* field);
// Drops a pending add or change, which a failed save would otherwise leave
// to be read back at the next showing.
void dropPendingEdit(db::Recordset& rs);

// Next or Previous: one row on, staying on the last or first row; then shows it.
void browse(SetupWindow& w, db::Recordset* rs, bool forward, void (*show)(SetupWindow&));

struct CountTexts {
    const res::Bilingual& noRecords;
    const res::Bilingual& thereAre;
    const res::Bilingual& recordsInDatabase;
    const res::Bilingual& forYourInformation;
};
// The number of rows in the browse set, kept on the row it shows.
void countRows(SetupWindow& w, db::Recordset* rs, const CountTexts& texts);

struct SearchTexts {
    const res::Bilingual& prompt;
    const res::Bilingual& title;
    const res::Bilingual& notFound;
    const res::Bilingual& notFoundEnd;
    const res::Bilingual& notFoundTitle;
};
// Asks for a text and shows the first row whose field begins with it.
void searchRows(SetupWindow& w, db::Recordset* rs, const char* field, const SearchTexts& texts,
                void (*show)(SetupWindow&));

}  // namespace tv::setup::record_tab
