#pragma once
// The setup window's two record tabs (persons, paging companies) under test:
// what their fixtures share, and a description of each tab for the cases
// that both pass alike (record_tabs_test.cpp).
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "setup_fixture.h"

namespace tv::test {

using Row = std::vector<std::string>;

class RecordTabFixture : public SetupFixture {
protected:
    // Whether each control is enabled, in the order given.
    static std::vector<bool> enabledOf(std::initializer_list<const forms::Control*> controls) {
        std::vector<bool> out;
        for (const auto* c : controls) out.push_back(c->enabled());
        return out;
    }

    // Questions get `answer`, every other box OK.
    void answerQuestions(forms::Answer answer) {
        rt.setResponder([answer](const forms::MessageBoxSpec& s) {
            return s.buttons == forms::BoxButtons::YesNo ? answer : forms::Answer::Ok;
        });
    }

    // The rows of `table`, the given fields of each, in stored order.
    std::vector<Row> rowsOf(const std::string& table, const std::vector<std::string>& fields) {
        std::vector<Row> out;
        auto rs = shared.gdbMain->openRecordset(table, db::Type::Table);
        for (; !rs->eof(); rs->moveNext()) {
            Row row;
            for (const auto& f : fields) row.push_back(*rs->field(f));
            out.push_back(row);
        }
        return out;
    }

    // `count` rows in one transaction, named `prefix` and six digits (in
    // order, so the sorted lists fill fast), with the same other fields.
    void addNumberedRows(const std::string& table, int count, const std::string& prefix,
                         const std::array<std::string, 3>& fields, const std::array<std::string, 2>& others) {
        shared.gdbMain->beginTrans();
        {
            auto rs = shared.gdbMain->openRecordset(table);
            for (int i = 0; i < count; ++i) {
                char name[16];
                std::snprintf(name, sizeof name, "%s%06d", prefix.c_str(), i);
                rs->addNew();
                rs->setField(fields[0], name);
                rs->setField(fields[1], others[0]);
                rs->setField(fields[2], others[1]);
                rs->update();
            }
        }
        shared.gdbMain->commitTrans();
    }
};

// The index of `text` in the combo's list, -1 when it is not there.
inline int indexOf(const forms::ComboBox& combo, const std::string& text) {
    const auto& items = combo.items();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i] == text) return static_cast<int>(i);
    return -1;
}

// Delete on the row at `position` (0 the first): `shownAfter` is shown.
struct DeleteCase {
    int position;
    std::string deleted, shownAfter;
    // Test names show the case, not its bytes.
    friend void PrintTo(const DeleteCase& c, std::ostream* os) { *os << "deleting " << c.deleted; }
};

// One record tab as the shared cases see it.
struct RecordTab {
    std::string name;  // in the cases' names
    int tab;           // 1 persons, 2 paging companies
    std::string table;
    std::array<std::string, 3> fields;  // as the three boxes show them
    std::shared_ptr<db::Recordset> data::SharedState::*browseSet;
    // Companies that must be there first: {name, modem number, password}.
    std::vector<std::array<std::string, 3>> companies;
    // Adds a row whose first field is `key`.
    void (*addRow)(db::Database& database, const std::string& key);
    // The second and third field of numbered rows.
    std::array<std::string, 2> numberedOthers;
    std::string numberedPrefix;
    // The boxes of the tab, and what they show with no row.
    Row (*shown)(const setup::SetupWindow& w);
    Row nothingShown;
    // The commands of the tab.
    void (setup::SetupWindow::*next)();
    void (setup::SetupWindow::*previous)();
    void (setup::SetupWindow::*cancel)();
    forms::Command3D& (*cmdSave)(setup::SetupWindow& w);
    forms::Command3D& (*cmdCount)(setup::SetupWindow& w);
    forms::Command3D& (*cmdSearch)(setup::SetupWindow& w);
    forms::Command3D& (*cmdDelete)(setup::SetupWindow& w);
    // New, then a complete entry typed in.
    void (*typeNewEntry)(setup::SetupWindow& w);
    // Search: the rows it looks through (the second is shown when it asks),
    // its prompt and title, its answer when nothing is found.
    std::vector<std::string> searchedRows;
    std::string searchPrompt, searchTitle;
    std::string notFoundStart, notFoundEnd, notFoundTitle;
    struct SearchCase {
        std::optional<std::string> typed;  // nullopt: Cancel
        std::string found;                 // "" for the not-found box, "-" for nothing at all
    };
    std::vector<SearchCase> searchCases;
};

inline void PrintTo(const RecordTab& tab, std::ostream* os) { *os << tab.name; }

}  // namespace tv::test
