#pragma once
// The setup window over a small set of persons and paging companies, with
// helpers that read the group tables back and pick a group as the operator
// does. Skytel and Beeper share one modem number; Metro has its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "setup/setup_window.h"
#include "setup_fixture.h"

namespace tv::test {

struct MemberRow {
    std::string person;
    std::string pin;
    std::string modem;
    friend bool operator==(const MemberRow&, const MemberRow&) = default;
};

inline void PrintTo(const MemberRow& row, std::ostream* os) {
    *os << "{" << row.person << ", " << row.pin << ", " << row.modem << "}";
}

class GroupsFixture : public SetupFixture {
protected:
    void SetUp() override {
        SetupFixture::SetUp();
        addCompany("Skytel", "5551234", "SKY");
        addCompany("Beeper", "5551234", "BEEP");
        addCompany("Metro", "5559876", "METRO");
        addPerson("Ana", "1001", "Skytel");
        addPerson("Bruno", "1002", "Beeper");
        addPerson("Dario", "1004", "Metro");
        addPerson("Carla", "1003", "Skytel");
    }

    db::Database& db() { return *shared.gdbMain; }

    std::vector<MemberRow> rowsOf(const std::string& table) {
        std::vector<MemberRow> rows;
        auto rs = db().openRecordset(table, db::Type::Dynaset);
        if (rs->recordCount() == 0) return rows;
        for (rs->moveFirst(); !rs->eof(); rs->moveNext())
            rows.push_back({rs->field("GroupPerson").value_or("<null>"), rs->field("GroupPersonPin").value_or("<null>"),
                            rs->field("GroupModemNumber").value_or("<null>")});
        return rows;
    }

    std::vector<std::string> tables() { return db().tableNames(); }

    // The operator picks a group in the combo (which shows its members).
    void chooseGroup(setup::SetupWindow& w, const std::string& table) {
        const auto& items = w.Combo5.items();
        const auto at = std::find(items.begin(), items.end(), table);
        ASSERT_NE(at, items.end()) << table << " is not in the group combo";
        w.Combo5.choose(static_cast<int>(at - items.begin()));
    }

    // The operator selects an entry of a list by its text.
    static void select(forms::ListBox& list, const std::string& text) {
        const auto& items = list.items();
        const auto at = std::find(items.begin(), items.end(), text);
        ASSERT_NE(at, items.end()) << text << " is not in " << list.name();
        list.choose(static_cast<int>(at - items.begin()));
    }

    static std::vector<std::string> sorted(std::vector<std::string> v) {
        std::sort(v.begin(), v.end());
        return v;
    }
};

}  // namespace tv::test
