#include "data/schema.h"

#include <gtest/gtest.h>

#include "platform/db/failures.h"
#include "support/failure_of.h"
#include "support/temp_dir.h"

namespace tv::data {
namespace {

using Names = std::vector<std::string>;

using test::failureOf;

class SchemaTest : public ::testing::Test {
protected:
    void SetUp() override {
        db = db::Database::open(dir / "quenlo1.mdb");
        ensureSchema(*db);
    }

    void add(const std::string& table, const Names& fields, const Names& values) {
        auto rs = db->openRecordset(table);
        rs->addNew();
        for (std::size_t i = 0; i < fields.size(); ++i) rs->setField(fields[i], values[i]);
        rs->update();
    }
    void addCompany(const std::string& name, const std::string& modem, const std::string& password) {
        add("Paging", {"Paging_Co", "Modem_Num", "Password"}, {name, modem, password});
    }
    void addPerson(const std::string& name, const std::string& pin, const std::string& company) {
        add("Persons", {"Name", "Pin", "Company"}, {name, pin, company});
    }
    Names column(const std::string& table, const std::string& field) {
        auto rs = db->openRecordset(table);
        Names out;
        while (rs->recordCount() > 0 && !rs->eof()) {
            out.push_back(rs->field(field).value_or("<null>"));
            rs->moveNext();
        }
        return out;
    }

    test::TempDir dir;
    std::shared_ptr<db::Database> db;
};

TEST_F(SchemaTest, ANewFileGetsTheFourTablesWithTheirFields) {
    EXPECT_EQ(db->tableNames(), (Names{"Paging", "Persons", "PreDefined", "Queue"}));
    const std::vector<std::pair<std::string, Names>> tables = {
        {"Persons", {"Name", "Pin", "Company"}},
        {"Paging", {"Paging_Co", "Modem_Num", "Password"}},
        {"Queue", {"QPin", "QMessage"}},
        {"PreDefined", {"Topic", "Message"}},
    };
    for (const auto& [table, fields] : tables) EXPECT_EQ(db->openRecordset(table)->fieldNames(), fields) << table;
}

TEST_F(SchemaTest, EnsuringAgainAltersNothingAndFillsOnlyWhatIsMissing) {
    addPerson("Ann", "1", "Acme");
    db->dropTable("Queue");
    ensureSchema(*db);
    EXPECT_EQ(column("Persons", "Name"), Names{"Ann"});
    EXPECT_TRUE(db->tableExists("Queue"));

    // A file whose tables were made elsewhere keeps their shape.
    test::TempDir other;
    auto shipped = db::Database::open(other / "quenlo1.mdb");
    shipped->createTable({"persons", {{"Name", 0}, {"Pin", 0}, {"Company", 0}, {"Extra", 0}}, {}});
    ensureSchema(*shipped);
    EXPECT_EQ(shipped->openRecordset("Persons")->fieldNames(), (Names{"Name", "Pin", "Company", "Extra"}));
    EXPECT_EQ(shipped->tableNames(), (Names{"Paging", "persons", "PreDefined", "Queue"}));
}

TEST_F(SchemaTest, AFileTheRelationCannotFitFailsAndStaysAsItWas) {
    test::TempDir other;
    auto shipped = db::Database::open(other / "quenlo1.mdb");
    shipped->createTable({"Persons", {{"Name", 0}}, {}});  // no Company to relate
    EXPECT_EQ(failureOf([&] { ensureSchema(*shipped); }), db::kFieldNotFound);
    EXPECT_EQ(shipped->tableNames(), Names{"Persons"});
    EXPECT_EQ(shipped->transactionDepth(), 0);
}

TEST_F(SchemaTest, TheSizesTheWindowsRelyOn) {
    struct Case {
        std::string table, field;
        std::size_t fits;  // longest value taken; 0 for no limit tried up to 2000
    };
    const std::vector<Case> cases = {
        {"Paging", "Paging_Co", 20}, {"Paging", "Modem_Num", 25}, {"Paging", "Password", 25},
        {"Queue", "QMessage", 0},    {"Persons", "Name", 0},      {"Persons", "Pin", 0},
        {"PreDefined", "Message", 0},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table + "." + c.field);
        auto rs = db->openRecordset(c.table);
        const std::size_t ok = c.fits ? c.fits : 2000;
        rs->addNew();
        // Paging_Co is the key: each row needs its own.
        if (c.table == "Paging" && c.field != "Paging_Co") rs->setField("Paging_Co", "Co" + std::to_string(++n));
        rs->setField(c.field, std::string(ok - 1, 'x') + "ñ");  // counted in characters
        EXPECT_EQ(failureOf([&] { rs->update(); }), 0);
        if (c.fits) {
            rs->addNew();
            if (c.table == "Paging" && c.field != "Paging_Co") rs->setField("Paging_Co", "Co" + std::to_string(++n));
            rs->setField(c.field, std::string(c.fits + 1, 'x'));
            EXPECT_EQ(failureOf([&] { rs->update(); }), db::kFieldTooSmall);
        }
    }
}

TEST_F(SchemaTest, DeletingACompanyThatAPersonNamesFailsAndLeavesBothRows) {
    addCompany("Acme", "555-0100", "pw");
    addCompany("Other", "555-0199", "pw");
    addPerson("Ann", "1", "ACME");  // the relation compares letter case aside

    auto companies = db->openRecordset("Paging");
    try {
        companies->deleteCurrent();
        ADD_FAILURE() << "delete was not refused";
    } catch (const Failure& f) {
        EXPECT_EQ(f.number(), db::kRelatedRecords);
        EXPECT_EQ(f.description(),
                  "The record cannot be deleted or changed because table 'Persons' includes related records.");
    }
    EXPECT_EQ(companies->field("Paging_Co"), "Acme");  // still current
    EXPECT_EQ(failureOf([&] { db->deleteWhere("Paging", "Paging_Co", "acme"); }), db::kRelatedRecords);
    EXPECT_EQ(failureOf([&] { db->deleteAll("Paging"); }), db::kRelatedRecords);
    EXPECT_EQ(column("Paging", "Paging_Co"), (Names{"Acme", "Other"}));
    EXPECT_EQ(column("Persons", "Name"), Names{"Ann"});

    // Renaming a named company is refused too; a change of letter case alone,
    // its other fields, and an unnamed company are free.
    companies->edit();
    companies->setField("Paging_Co", "Acme Inc");
    EXPECT_EQ(failureOf([&] { companies->update(); }), db::kRelatedRecords);
    companies->cancelUpdate();
    companies->edit();
    companies->setField("Paging_Co", "ACME");
    companies->setField("Modem_Num", "555-0101");
    companies->update();
    companies->moveNext();
    companies->deleteCurrent();

    // Persons first, then companies: the clean-database order works.
    db->deleteAll("Persons");
    EXPECT_EQ(db->deleteAll("Paging"), 1);
}

TEST_F(SchemaTest, APersonMayNameACompanyThatIsNotInPaging) {
    addPerson("Ann", "1", "Nobody Inc");
    EXPECT_EQ(column("Persons", "Company"), Names{"Nobody Inc"});
}

TEST_F(SchemaTest, CompanyNamesAreUniqueLetterCaseAside) {
    addCompany("Acme", "1", "pw");
    EXPECT_EQ(failureOf([&] { addCompany("ACME", "2", "pw"); }), db::kDuplicateKey);
    EXPECT_EQ(column("Paging", "Paging_Co"), Names{"Acme"});
}

TEST_F(SchemaTest, TwoCompaniesWithOneModemNumberFindTheFirst) {
    addCompany("First", "555-0100", "one");
    addCompany("Second", "555-0100", "two");
    auto rs = db->openRecordset("Paging", "Modem_Num", "555-0100");
    EXPECT_EQ(rs->field("Password"), "one");
}

TEST_F(SchemaTest, LookupsFindNamesWithApostrophesAndAnyLetterCase) {
    addPerson("O'Brien", "7", "Acme");
    addPerson("ÑANDÚ", "8", "Acme");
    EXPECT_EQ(db->openRecordset("Persons", "Name", "o'brien")->field("Pin"), "7");
    EXPECT_EQ(db->openRecordset("Persons", "Name", "ñandú")->field("Pin"), "8");
    add("PreDefined", {"Topic", "Message"}, {"Late", "Running late"});
    add("PreDefined", {"Topic", "Message"}, {"LATE", "Very late"});
    EXPECT_EQ(db->openRecordset("PreDefined", "Topic", "late")->recordCount(), 2);
}

TEST(GroupNames, OnlyACapitalPrefixMakesAGroup) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"GROUPSales", true}, {"GROUP", true},   {"GROUP O'Brien", true}, {"GroupSales", false},
        {"group1", false},    {"Groups", false}, {"GROU", false},         {"", false},
        {"Persons", false},   {" GROUPx", false},
    };
    for (const auto& [name, group] : cases) EXPECT_EQ(isGroupTable(name), group) << name;
}

TEST(GroupNames, TheTypedNameIsTrimmedOfSpacesOnly) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Sales", "GROUPSales"},   {"  Sales  ", "GROUPSales"},   {"   ", "GROUP"},
        {"", "GROUP"},             {"\tSales\n", "GROUP\tSales\n"}, {"New  York", "GROUPNew  York"},
        {"O'Brien", "GROUPO'Brien"},
    };
    for (const auto& [typed, table] : cases) EXPECT_EQ(groupTableName(typed), table) << typed;
}

TEST_F(SchemaTest, GroupTablesHaveTheirFieldsInOrderAndOneRowPerPerson) {
    for (const std::string name : {"GROUPSales", "GROUPO'Brien; [x]", "GROUP"}) {
        SCOPED_TRACE(name);
        createGroupTable(*db, name);
        auto rs = db->openRecordset(name);
        EXPECT_EQ(rs->fieldNames(), (Names{"GroupPerson", "GroupPersonPin", "GroupModemNumber"}));
        add(name, {"GroupPerson", "GroupPersonPin", "GroupModemNumber"}, {"Ñandú O'Hara", "1", "555"});
        for (const std::string same : {"Ñandú O'Hara", "ñANDÚ o'hara"})
            EXPECT_EQ(failureOf([&] { add(name, {"GroupPerson"}, {same}); }), db::kDuplicateKey) << same;
        add(name, {"GroupPerson"}, {"Lee"});
        EXPECT_EQ(column(name, "GroupPerson"), (Names{"Ñandú O'Hara", "Lee"}));
    }
    EXPECT_EQ(failureOf([&] { createGroupTable(*db, "GROUPsales"); }), db::kTableExists);
}

TEST_F(SchemaTest, GroupFieldsTakeTwentyFiveCharacters) {
    createGroupTable(*db, "GROUPSales");
    for (const std::string field : {"GroupPerson", "GroupPersonPin", "GroupModemNumber"}) {
        SCOPED_TRACE(field);
        auto rs = db->openRecordset("GROUPSales");
        rs->addNew();
        rs->setField("GroupPerson", field);
        rs->setField(field, std::string(24, 'x') + "ú");
        EXPECT_EQ(failureOf([&] { rs->update(); }), 0);
        rs->addNew();
        rs->setField("GroupPerson", field + "2");
        rs->setField(field, std::string(26, 'x'));
        EXPECT_EQ(failureOf([&] { rs->update(); }), db::kFieldTooSmall);
    }
}

TEST_F(SchemaTest, AGroupMemberIsRemovedByNameFromEveryGroup) {
    createGroupTable(*db, "GROUPA");
    createGroupTable(*db, "GROUPB");
    for (const char* g : {"GROUPA", "GROUPB"}) {
        add(g, {"GroupPerson"}, {"O'Brien"});
        add(g, {"GroupPerson"}, {"Lee"});
    }
    for (const auto& table : db->tableNames())
        if (isGroupTable(table)) db->deleteWhere(table, "GroupPerson", "o'BRIEN");
    EXPECT_EQ(column("GROUPA", "GroupPerson"), Names{"Lee"});
    EXPECT_EQ(column("GROUPB", "GroupPerson"), Names{"Lee"});
}

}  // namespace
}  // namespace tv::data
