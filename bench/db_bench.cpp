// Database service: opening and a person lookup among 100,000 persons, the
// table list with 1,000 group tables, and a walk over 100,000 rows.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "data/schema.h"
#include "platform/db/database.h"
#include "support/temp_dir.h"

namespace {

// These constants belong to this file's own fixtures and are separate from the scale database's.
constexpr int kPersons = 100000;
constexpr int kGroups = 1000;

// A folder for this process's fixture files, removed at exit.
const std::filesystem::path& folder() {
    static const tv::test::TempDir dir;
    return dir.path();
}

std::string personName(int i) { return "Person " + std::to_string(i); }

// Built once on first use: 100000 persons inserted in one transaction, all in the same company.
const std::filesystem::path& personsFile() {
    static const std::filesystem::path file = [] {
        auto path = folder() / "persons.mdb";
        auto db = tv::db::Database::open(path);
        tv::data::ensureSchema(*db);
        db->beginTrans();
        auto rs = db->openRecordset("Persons");
        for (int i = 0; i < kPersons; ++i) {
            rs->addNew();
            rs->setField("Name", personName(i));
            rs->setField("Pin", std::to_string(100000 + i));
            rs->setField("Company", "Acme");
            rs->update();
        }
        db->commitTrans();
        return path;
    }();
    return file;
}

const std::filesystem::path& groupsFile() {
    static const std::filesystem::path file = [] {
        auto path = folder() / "groups.mdb";
        auto db = tv::db::Database::open(path);
        tv::data::ensureSchema(*db);
        db->beginTrans();
        // The tables are named "GROUP0" through "GROUP999".
        for (int i = 0; i < kGroups; ++i) tv::data::createGroupTable(*db, "GROUP" + std::to_string(i));
        db->commitTrans();
        return path;
    }();
    return file;
}

// Reopens the database on every iteration, so each timing covers the open plus one lookup.
// BM_FindPersonByNameOnOpenDatabase times the lookup alone.
void BM_OpenAndFindPersonByName(benchmark::State& state) {
    const auto& file = personsFile();
    int i = 0;
    for (auto _ : state) {
        auto db = tv::db::Database::open(file);
        // Successive names are person 0, 7919 and 15838. Because 7919 shares no factor with
        // 100000, the first 100000 iterations each look up a different person.
        auto rs = db->openRecordset("Persons", "Name", personName((i++ * 7919) % kPersons));
        benchmark::DoNotOptimize(rs->field("Pin"));
    }
}
BENCHMARK(BM_OpenAndFindPersonByName)->Unit(benchmark::kMicrosecond);

void BM_FindPersonByNameOnOpenDatabase(benchmark::State& state) {
    auto db = tv::db::Database::open(personsFile());
    int i = 0;
    for (auto _ : state) {
        auto rs = db->openRecordset("Persons", "Name", personName((i++ * 7919) % kPersons));
        benchmark::DoNotOptimize(rs->field("Pin"));
    }
}
BENCHMARK(BM_FindPersonByNameOnOpenDatabase)->Unit(benchmark::kMicrosecond);

void BM_TableNamesWithThousandGroups(benchmark::State& state) {
    auto db = tv::db::Database::open(groupsFile());
    for (auto _ : state) {
        auto names = db->tableNames();
        benchmark::DoNotOptimize(names.data());
        // The expected count is the 1000 group tables plus four other tables.
        if (names.size() != kGroups + 4) state.SkipWithError("wrong table count");
    }
}
BENCHMARK(BM_TableNamesWithThousandGroups)->Unit(benchmark::kMillisecond);

// Each iteration opens a new recordset and reads the Name of every row to the end.
void BM_DynasetWalk(benchmark::State& state) {
    auto db = tv::db::Database::open(personsFile());
    for (auto _ : state) {
        auto rs = db->openRecordset("Persons");
        long rows = 0;
        while (!rs->eof()) {
            benchmark::DoNotOptimize(rs->field("Name"));
            ++rows;
            rs->moveNext();
        }
        if (rows != kPersons) state.SkipWithError("wrong row count");
    }
    // Items counted are iterations × 100000 rows.
    state.SetItemsProcessed(state.iterations() * kPersons);
}
BENCHMARK(BM_DynasetWalk)->Unit(benchmark::kMillisecond);

}  // namespace
