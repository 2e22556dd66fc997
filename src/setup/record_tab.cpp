/*
 * Shared steps for the record tabs, each described by a Tab bundling references to its mode,
 * browse set, show function, commands and boxes. browsing gates Next, Previous and Count on view
 * mode. setViewState and setEntryState switch the enabled commands and boxes. save runs the tab's
 * write and, when it throws, drops the pending recordset edit and shows the failure in a box.
 * Exceptions from recordset moves in browse, cancel, anyToDelete, countRows and searchRows are
 * caught and shown to nobody.
 */
#include "setup/record_tab.h"

#include <exception>
#include <optional>

#include "data/failure_text.h"
#include "data/text.h"

namespace tv::setup::record_tab {

std::string tr(SetupWindow& w, const res::Bilingual& text) { return res::pick(text, w.shared().gstrLanguage); }

forms::Answer box(SetupWindow& w, const std::string& text, const std::string& title, forms::BoxIcon icon,
                  forms::BoxButtons buttons) {
    return w.runtime().messageBox({text, title, icon, buttons, 0});
}

// A Null field reads as an empty string, so callers never see an absent value.
std::string text(const db::Recordset& rs, const char* field) { return rs.field(field).value_or(""); }

void dropPendingEdit(db::Recordset& rs) {
    try {
        // Only a pending addNew or edit is cancelled. A failure here is swallowed, so save still
        // reaches its error box.
        if (rs.editMode() != db::Recordset::EditMode::None) rs.cancelUpdate();
    } catch (const std::exception&) {
    }
}

void setViewState(const Tab& tab) {
    tab.cmdNew.setEnabled(true);
    tab.cmdEdit.setEnabled(true);
    tab.cmdSave.setEnabled(false);
    tab.cmdSearch.setEnabled(true);
    tab.cmdCount.setEnabled(true);
    tab.cmdDelete.setEnabled(true);
    for (auto* box : tab.boxes) box->setEnabled(false);
}

void setEntryState(const Tab& tab, bool editing) {
    // When adding, New keeps whatever state it had.
    if (editing) tab.cmdNew.setEnabled(false);
    tab.cmdEdit.setEnabled(false);
    tab.cmdSave.setEnabled(true);
    tab.cmdSearch.setEnabled(false);
    tab.cmdCount.setEnabled(false);
    tab.cmdDelete.setEnabled(false);
    for (auto* box : tab.boxes) box->setEnabled(true);
}

bool browsing(SetupWindow& w, const Tab& tab, const res::Bilingual& whileAdding, const res::Bilingual& whileEditing) {
    if (tab.mode == EntryMode::View) return true;
    // Any mode other than View or this tab's own two returns false with no box.
    if (tab.mode == tab.adding) box(w, tr(w, whileAdding), tr(w, tab.careful), forms::BoxIcon::Exclamation);
    else if (tab.mode == tab.editing) box(w, tr(w, whileEditing), tr(w, tab.careful), forms::BoxIcon::Exclamation);
    return false;
}

void browse(SetupWindow& w, db::Recordset* rs, bool forward, void (*show)(SetupWindow&)) {
    if (!rs) return;
    try {
        if (forward) {
            rs->moveNext();
            // Moving past the last row reaches eof; moveLast puts the set back on that row, so
            // Next at the end stays there.
            if (rs->eof()) rs->moveLast();
        } else {
            rs->movePrevious();
            if (rs->bof()) rs->moveFirst();
        }
        show(w);
    } catch (const std::exception&) {
        // An empty set, or no row to move from: nothing to show.
    }
}

void cancel(SetupWindow& w, const Tab& tab) {
    // The mode becomes View before anything that can throw, so even a failed show leaves the tab
    // browsing.
    tab.mode = EntryMode::View;
    try {
        // On an empty set nothing is shown, and the boxes keep the entry's text.
        if (tab.rows && tab.rows->recordCount() > 0) tab.show(w);
        setViewState(tab);
    } catch (const std::exception&) {
        // Ends here, silently, as browsing does.
    }
}

void save(SetupWindow& w, const Tab& tab, const std::string& errorTitle,
          const std::function<void(db::Database&, db::Recordset&, bool adding)>& write) {
    const bool adding = tab.mode == tab.adding;
    // Outside this tab's add or edit mode, Save does nothing.
    if (!adding && tab.mode != tab.editing) return;
    if (!tab.rows) return w.errorBox(tr(w, res::setup_window::setup_shell::NothingSaved));
    db::Recordset& rs = *tab.rows;
    db::Database* const database = w.openDatabase();
    // A null database ends the save here without a box of its own.
    if (!database) return;
    try {
        write(*database, rs, adding);
    } catch (const std::exception& failure) {
        // The transaction, if it was still open, is rolled back by now.
        dropPendingEdit(rs);
        w.setMousePointer(forms::MousePointer::Default);
        box(w, data::failureText(failure, w.shared().gstrLanguage), errorTitle, forms::BoxIcon::Critical);
    }
}

bool anyToDelete(SetupWindow& w, db::Recordset* rs, const std::string& nothingText, const std::string& title) {
    if (!rs) return false;
    try {
        if (rs->recordCount() > 0) return true;
        box(w, nothingText, title, forms::BoxIcon::Exclamation);
    } catch (const std::exception&) {
    }
    return false;
}

forms::Answer askDelete(SetupWindow& w, const std::string& shown, const res::Bilingual& question,
                        const res::Bilingual& questionEnd) {
    return box(w, tr(w, question) + shown + tr(w, questionEnd), std::string(res::kProductTitle),
               forms::BoxIcon::Question, forms::BoxButtons::YesNo);
}

void countRows(SetupWindow& w, db::Recordset* rs, const CountTexts& texts) {
    if (!rs) return;
    try {
        if (rs->recordCount() == 0) {
            box(w, tr(w, texts.noRecords), std::string(res::kProductTitle), forms::BoxIcon::Information);
            return;
        }
        // The count is the set's true size: no 16-bit limit.
        std::optional<db::Bookmark> shown;
        try {
            shown = rs->bookmark();
        } catch (const std::exception&) {
            // No current row (a failed delete left none): count all the same.
        }
        // recordCount is read after moveLast so it covers every row, not only those visited; the
        // bookmark then brings the shown row back.
        rs->moveLast();
        const long count = rs->recordCount();
        // Without a bookmark the set is left on its last row.
        if (shown) rs->setBookmark(*shown);
        box(w, tr(w, texts.thereAre) + data::vbNumber(count) + tr(w, texts.recordsInDatabase),
            tr(w, texts.forYourInformation), forms::BoxIcon::Information);
    } catch (const std::exception&) {
    }
}

void searchRows(SetupWindow& w, db::Recordset* rs, const char* field, const SearchTexts& texts,
                void (*show)(SetupWindow&)) {
    // A cancelled input box gives an empty text, which the check below ends on.
    const auto typed = w.runtime().inputBox({tr(w, texts.prompt), tr(w, texts.title), ""}).value_or("");
    // A text of blanks alone is ignored, but the search itself uses the text as typed.
    if (data::trimBlanks(typed).empty()) return;
    if (!rs) return;
    try {
        // The first row whose field begins with the typed text becomes current; a miss shows the
        // not-found box instead of a row.
        rs->findFirst(field, typed, db::Match::BeginsWith);
        if (rs->noMatch()) {
            box(w, tr(w, texts.notFound) + typed + tr(w, texts.notFoundEnd), tr(w, texts.notFoundTitle),
                forms::BoxIcon::Critical);
            return;
        }
        show(w);
    } catch (const std::exception&) {
    }
}

}  // namespace tv::setup::record_tab
