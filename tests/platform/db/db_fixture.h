#pragma once
// A database file in a fresh folder, with helpers to fill and read tables.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/database.h"
#include "platform/db/failures.h"
#include "platform/db/timing.h"
#include "support/failure_of.h"
#include "support/temp_dir.h"

namespace tv::db::test {

using tv::test::failureOf;

// The database service's clock, stepped by the test instead of slept.
class SteppedDbClock {
public:
    SteppedDbClock() {
        timing::setClock([this] { return now_; });
    }
    ~SteppedDbClock() { timing::setClock(nullptr); }
    SteppedDbClock(const SteppedDbClock&) = delete;
    SteppedDbClock& operator=(const SteppedDbClock&) = delete;

    void advance(std::chrono::milliseconds step) { now_ += step; }

private:
    std::chrono::steady_clock::time_point now_ = std::chrono::steady_clock::now();
};

class DbTest : public ::testing::Test {
protected:
    void SetUp() override { db = Database::open(file()); }

    std::filesystem::path file() const { return dir / "quenlo1.mdb"; }

    // A table of text fields without limits, filled with one row per value of
    // its first field (the other fields get "<value>-<field>").
    void makeTable(const std::string& name, const std::vector<std::string>& fields,
                   const std::vector<std::string>& firstValues = {}) {
        TableDef def{name, {}, {}};
        for (const auto& f : fields) def.fields.push_back({f, 0});
        db->createTable(def);
        for (const auto& v : firstValues) addRow(name, fields, v);
    }

    void addRow(const std::string& table, const std::vector<std::string>& fields, const std::string& first) {
        auto rs = db->openRecordset(table);
        rs->addNew();
        rs->setField(fields[0], first);
        for (std::size_t i = 1; i < fields.size(); ++i) rs->setField(fields[i], first + "-" + fields[i]);
        rs->update();
    }

    // One field of every row, walking the set from the first row to its end.
    static std::vector<std::string> walk(Recordset& rs, const std::string& field) {
        std::vector<std::string> out;
        if (rs.recordCount() == 0) return out;
        rs.moveFirst();
        while (!rs.eof()) {
            out.push_back(rs.field(field).value_or("<null>"));
            rs.moveNext();
        }
        return out;
    }

    std::vector<std::string> column(const std::string& table, const std::string& field) {
        auto rs = db->openRecordset(table);
        return walk(*rs, field);
    }

    tv::test::TempDir dir;
    std::shared_ptr<Database> db;
};

}  // namespace tv::db::test
