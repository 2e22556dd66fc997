#include "setup/record_tab.h"

#include <exception>
#include <optional>

#include "data/text.h"

namespace tv::setup::record_tab {

std::string tr(SetupWindow& w, const res::Bilingual& text) { return res::pick(text, w.shared().gstrLanguage); }

forms::Answer box(SetupWindow& w, const std::string& text, const std::string& title, forms::BoxIcon icon,
                  forms::BoxButtons buttons) {
    return w.runtime().messageBox({text, title, icon, buttons, 0});
}

std::string text(const db::Recordset& rs, const char* field) { return rs.field(field).value_or(""); }

void dropPendingEdit(db::Recordset& rs) {
    try {
        if (rs.editMode() != db::Recordset::EditMode::None) rs.cancelUpdate();
    } catch (const std::exception&) {
    }
}

void browse(SetupWindow& w, db::Recordset* rs, bool forward, void (*show)(SetupWindow&)) {
    if (!rs) return;
    try {
        if (forward) {
            rs->moveNext();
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
        rs->moveLast();
        const long count = rs->recordCount();
        if (shown) rs->setBookmark(*shown);
        box(w, tr(w, texts.thereAre) + data::vbNumber(count) + tr(w, texts.recordsInDatabase),
            tr(w, texts.forYourInformation), forms::BoxIcon::Information);
    } catch (const std::exception&) {
    }
}

void searchRows(SetupWindow& w, db::Recordset* rs, const char* field, const SearchTexts& texts,
                void (*show)(SetupWindow&)) {
    const auto typed = w.runtime().inputBox({tr(w, texts.prompt), tr(w, texts.title), ""}).value_or("");
    if (data::trimBlanks(typed).empty()) return;
    if (!rs) return;
    try {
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
