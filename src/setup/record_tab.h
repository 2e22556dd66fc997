#pragma once
// What the persons tab and the paging companies tab do alike: boxes in the
// window's language, the guards of their data-entry modes, the enabled
// states, browsing, cancelling, saving, counting and searching their browse
// set. Each tab describes itself (Tab) and keeps its own commands and texts.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "resources/texts.h"
#include "setup/setup_window.h"

namespace tv::setup::record_tab {

// One record tab as the shared steps see it.
struct Tab {
    EntryMode& mode;  // the tab's own data-entry mode
    EntryMode adding;
    EntryMode editing;
    // The browse set: none before a load that got as far as opening it.
    std::shared_ptr<db::Recordset>& rows;
    // Shows the current row in the tab's boxes.
    void (*show)(SetupWindow&);
    forms::Command3D& cmdNew;
    forms::Command3D& cmdEdit;
    forms::Command3D& cmdSave;
    forms::Command3D& cmdSearch;
    forms::Command3D& cmdCount;
    forms::Command3D& cmdDelete;
    std::array<forms::Control*, 3> boxes;  // the entry boxes
    const res::Bilingual& careful;         // title of the unfinished-entry warnings
};

std::string tr(SetupWindow& w, const res::Bilingual& text);
forms::Answer box(SetupWindow& w, const std::string& text, const std::string& title, forms::BoxIcon icon,
                  forms::BoxButtons buttons = forms::BoxButtons::Ok);
// A field's text; an empty text for a field without a value.
std::string text(const db::Recordset& rs, const char* field);
// Drops a pending add or change, which a failed save would otherwise leave
// to be read back at the next showing.
void dropPendingEdit(db::Recordset& rs);

// Browsing: boxes off, Save off, every other command on.
void setViewState(const Tab& tab);
// An entry open: boxes on, Save on, the others off; New stays as it is for a
// new entry and goes off for an edit.
void setEntryState(const Tab& tab, bool editing);

// Next, Previous and Count answer only while the tab browses: in the tab's
// own add or edit mode they warn that the entry is unfinished, in any other
// mode (the other tab's) they do nothing at all. Whether the tab browses.
bool browsing(SetupWindow& w, const Tab& tab, const res::Bilingual& whileAdding, const res::Bilingual& whileEditing);

// Next or Previous: one row on, staying on the last or first row; then shows it.
void browse(SetupWindow& w, db::Recordset* rs, bool forward, void (*show)(SetupWindow&));

// Cancel: browsing again, the current row shown again (the boxes keep their
// text when the set is empty). A failure ends it silently.
void cancel(SetupWindow& w, const Tab& tab);

// Save, once the tab's own checks have passed: only in the tab's add or edit
// mode, with its browse set and an open database. `write` stores the entry
// and tells of it; a failure it throws drops the pending add or change and
// shows the engine's description in a box titled `errorTitle`, with the
// normal pointer; the entry stays open.
void save(SetupWindow& w, const Tab& tab, const std::string& errorTitle,
          const std::function<void(db::Database&, db::Recordset&, bool adding)>& write);

// Delete's first step: false, after a box titled `title` saying `nothingText`
// when the set is empty, or quietly when there is no set or it cannot be asked.
bool anyToDelete(SetupWindow& w, db::Recordset* rs, const std::string& nothingText, const std::string& title);
// Delete's question about the row `shown`.
forms::Answer askDelete(SetupWindow& w, const std::string& shown, const res::Bilingual& question,
                        const res::Bilingual& questionEnd);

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
