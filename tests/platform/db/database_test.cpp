#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>

#include <functional>
#include <optional>

#include "db_fixture.h"
#include "platform/db/text.h"

namespace tv::db::test {
namespace {

using Names = std::vector<std::string>;

TEST_F(DbTest, NewFileIsOwnerOnlyAndAnExistingOneIsOpenedAsItIs) {
    struct stat st {};
    ASSERT_EQ(::stat(file().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    makeTable("Persons", {"Name"}, {"Ann"});
    db->close();
    auto again = Database::open(file());
    auto rs = again->openRecordset("Persons");
    EXPECT_EQ(rs->field("Name"), "Ann");
    // The engine's side files inherit the owner-only mode.
    for (const char* side : {"-wal", "-shm"}) {
        const auto p = file().string() + side;
        if (::stat(p.c_str(), &st) == 0) {
            EXPECT_EQ(st.st_mode & 0077, 0u) << p;
        }
    }
}

TEST_F(DbTest, OpenFailuresAreClearAndLeaveNoFileBehind) {
    EXPECT_EQ(failureOf([&] { Database::open(dir / "missing" / "x.mdb"); }), kPathNotFound);

    // A file that is not a database is refused, not overwritten.
    const std::string junk = "This file holds no tables, only these words.";
    dir.write("old.mdb", junk);
    EXPECT_EQ(failureOf([&] { Database::open(dir / "old.mdb"); }), kUnrecognizedFormat);
    EXPECT_EQ(dir.read("old.mdb"), junk);
}

TEST_F(DbTest, ClosedDatabaseRefusesWork) {
    db->close();
    EXPECT_FALSE(db->isOpen());
    EXPECT_EQ(failureOf([&] { db->tableNames(); }), kObjectClosed);
    EXPECT_EQ(failureOf([&] { db->openRecordset("Persons"); }), kObjectClosed);
    db->close();  // a second close does nothing
}

TEST_F(DbTest, TableNamesAreAlphabeticalCaseAsideWithoutEngineTables) {
    for (const char* name : {"Queue", "GROUPSales", "Persons", "GroupS", "groupa", "Ñandú", "Zeta", "apple", "ÁRBOL"})
        makeTable(name, {"F"});
    db->createIndex("Persons", {"ByF", {"F"}, true});  // makes engine-side objects too
    EXPECT_EQ(db->tableNames(),
              (Names{"apple", "groupa", "GroupS", "GROUPSales", "Persons", "Queue", "Zeta", "ÁRBOL", "Ñandú"}));
}

TEST_F(DbTest, TableNamesAndFieldNamesAreFoundWithLetterCaseAside) {
    makeTable("GROUPÑandú", {"GroupPerson"}, {"Ann"});
    EXPECT_TRUE(db->tableExists("groupñANDÚ"));
    EXPECT_FALSE(db->tableExists("GROUPNandu"));
    auto rs = db->openRecordset("GROUPñandú");
    EXPECT_EQ(rs->tableName(), "GROUPÑandú");
    EXPECT_EQ(rs->field("GROUPPERSON"), "Ann");
    EXPECT_EQ(failureOf([&] { makeTable("groupñANDÚ", {"F"}); }), kTableExists);
}

TEST_F(DbTest, MissingTablesAndFieldsFailWithTheirNumbers) {
    makeTable("Persons", {"Name"});
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"deleteAll", [&] { db->deleteAll("Nobody"); }},
        {"deleteWhere", [&] { db->deleteWhere("Nobody", "Name", "x"); }},
        {"dropTable", [&] { db->dropTable("Nobody"); }},
        {"open", [&] { db->openRecordset("Nobody"); }},
        {"open where", [&] { db->openRecordset("Nobody", "Name", "x"); }},
        {"index", [&] { db->createIndex("Nobody", {"I", {"Name"}, false}); }},
    };
    for (const auto& [what, fn] : cases) EXPECT_EQ(failureOf(fn), kTableNotFound) << what;
    try {
        db->deleteAll("Nobody");
    } catch (const Failure& f) {
        EXPECT_EQ(f.description(),
                  "The database cannot find the table 'Nobody'. Make sure it exists and that its name is spelled correctly.");
    }
    EXPECT_EQ(failureOf([&] { db->deleteWhere("Persons", "Nome", "x"); }), kFieldNotFound);
    EXPECT_EQ(failureOf([&] { db->openRecordset("Persons", "Nome", "x"); }), kFieldNotFound);
    EXPECT_EQ(failureOf([&] { db->openRecordset("Persons", "Name", "x", Type::Table); }), kNotSupported);
}

// A whole table's chosen fields in one read: rows in insertion order, fields
// found with letter case aside, a field without a value told apart from an
// empty one; a field the table lacks fails only where there is a row.
TEST_F(DbTest, ReadRowsGivesTheChosenFieldsOfEveryRowInOrder) {
    makeTable("GROUPSales", {"GroupPerson", "GroupPersonPin", "GroupModemNumber"}, {"Zed", "Ann"});
    {
        auto rs = db->openRecordset("GROUPSales");
        rs->addNew();
        rs->setField("GroupPerson", "");
        rs->update();
    }
    using Row = Database::Row;
    EXPECT_EQ(db->readRows("groupsales", {"GROUPMODEMNUMBER", "GroupPerson"}),
              (std::vector<Row>{{"Zed-GroupModemNumber", "Zed"}, {"Ann-GroupModemNumber", "Ann"}, {std::nullopt, ""}}));
    EXPECT_EQ(failureOf([&] { db->readRows("GROUPSales", {"GroupPerson", "Nome"}); }), kFieldNotFound);
    EXPECT_EQ(failureOf([&] { db->readRows("Nobody", {"GroupPerson"}); }), kTableNotFound);
    makeTable("GROUPEmpty", {"GroupPerson"});
    EXPECT_TRUE(db->readRows("GROUPEmpty", {"GroupPerson", "Nome"}).empty());
}

// What one connection knows of the tables (their names, their fields) follows
// the definitions another connection of the program makes, once they are
// committed; rows written in a transaction change none of it.
TEST_F(DbTest, TablesAndFieldsFollowAnotherConnectionsDefinitions) {
    makeTable("T", {"F"}, {"a"});
    auto other = Database::open(file());
    EXPECT_EQ(db->readRows("T", {"F"}), (std::vector<Database::Row>{{"a"}}));

    // A table made in a transaction is seen once the transaction commits.
    other->beginTrans();
    other->createTable({"U", {{"G", 0}}, {}});
    EXPECT_FALSE(db->tableExists("U"));
    other->commitTrans();
    EXPECT_TRUE(db->tableExists("U"));
    // One undone is never seen.
    other->beginTrans();
    other->createTable({"V", {{"G", 0}}, {}});
    EXPECT_FALSE(db->tableExists("V"));
    other->rollback();
    EXPECT_FALSE(db->tableExists("V"));

    // A table made again with other fields, in a transaction: its old fields
    // while it runs, its new ones once it is committed.
    other->beginTrans();
    other->dropTable("T");
    other->createTable({"T", {{"H", 0}}, {}});
    EXPECT_EQ(db->openRecordset("T")->fieldNames(), std::vector<std::string>{"F"});
    other->commitTrans();
    EXPECT_EQ(db->openRecordset("T")->fieldNames(), std::vector<std::string>{"H"});
    EXPECT_EQ(failureOf([&] { db->readRows("T", {"H"}); }), 0);

    // Rows committed in a transaction are read at once.
    other->beginTrans();
    {
        auto rs = other->openRecordset("T");
        rs->addNew();
        rs->setField("H", "b");
        rs->update();
    }
    other->commitTrans();
    EXPECT_EQ(db->readRows("T", {"H"}), (std::vector<Database::Row>{{"b"}}));
}

// Reads under a snapshot see the file as it was at its first read: another
// connection's commit shows after the snapshot ends. A transaction cannot
// begin under it; inside a transaction it changes nothing.
TEST_F(DbTest, ASnapshotReadsOneStateOfTheFile) {
    makeTable("T", {"F"}, {"a"});
    auto other = Database::open(file());
    using Rows = std::vector<Database::Row>;
    {
        const Database::Snapshot together(*db);
        EXPECT_EQ(db->readRows("T", {"F"}), Rows{{"a"}});
        other->deleteWhere("T", "F", "a");
        EXPECT_EQ(db->readRows("T", {"F"}), Rows{{"a"}});
        EXPECT_EQ(failureOf([&] { db->beginTrans(); }), kNoTransaction);
        const Database::Snapshot nested(*db);
        EXPECT_EQ(db->readRows("T", {"F"}), Rows{{"a"}});
    }
    EXPECT_TRUE(db->readRows("T", {"F"}).empty());
    EXPECT_EQ(db->transactionDepth(), 0);

    db->beginTrans();
    addRow("T", {"F"}, "b");
    {
        const Database::Snapshot inside(*db);
        EXPECT_EQ(db->readRows("T", {"F"}), Rows{{"b"}});
    }
    db->rollback();  // the snapshot ended nothing of the transaction
    EXPECT_TRUE(db->readRows("T", {"F"}).empty());
}

TEST_F(DbTest, CreateTableRefusesBadNames) {
    EXPECT_EQ(failureOf([&] { db->createTable({"", {{"F", 0}}, {}}); }), kNotValidName);
    EXPECT_EQ(failureOf([&] { db->createTable({std::string("A\0B", 3), {{"F", 0}}, {}}); }), kNotValidName);
    EXPECT_EQ(failureOf([&] { db->createTable({"NoFields", {}, {}}); }), kNotValidName);
    EXPECT_TRUE(db->tableNames().empty());
}

// Names that would break or change a statement built by pasting: each must be
// a table of its own, and every operation must touch it alone.
TEST_F(DbTest, QuotedTableNamesWorkForEveryOperation) {
    makeTable("Victim", {"F"}, {"keep"});
    const Names names = {"GROUPO'Brien", "GROUP\"Quoted\"", "GROUP[Sales]", "GROUPa; DROP TABLE Victim; --",
                         "GROUP\" ; DROP TABLE \"Victim", "GROUP  spaced  "};
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        makeTable(name, {"GroupPerson"}, {"O'Hara", "Lee"});
        EXPECT_TRUE(db->tableExists(name));
        EXPECT_EQ(db->deleteWhere(name, "GroupPerson", "o'hara"), 1);
        EXPECT_EQ(column(name, "GroupPerson"), Names{"Lee"});
        EXPECT_EQ(db->deleteAll(name), 1);
        db->dropTable(name);
        EXPECT_FALSE(db->tableExists(name));
    }
    EXPECT_EQ(db->tableNames(), Names{"Victim"});
    EXPECT_EQ(column("Victim", "F"), Names{"keep"});
}

TEST_F(DbTest, ValuesAreDataEvenWithQuotesAndPatternCharacters) {
    makeTable("Persons", {"Name"}, {"O'Brien", "x' OR '1'='1", "100%", "a_b", "axb", "Ann"});
    const std::vector<std::pair<std::string, Names>> cases = {
        {"O'Brien", {"O'Brien"}},
        {"x' OR '1'='1", {"x' OR '1'='1"}},
        {"' OR ''='", {}},
        {"a_b", {"a_b"}},  // an underscore is not a wildcard
        {"100%", {"100%"}},
    };
    for (const auto& [value, expected] : cases) {
        auto rs = db->openRecordset("Persons", "Name", value);
        EXPECT_EQ(walk(*rs, "Name"), expected) << value;
    }
    EXPECT_EQ(db->deleteWhere("Persons", "Name", "x' OR '1'='1"), 1);
    EXPECT_EQ(column("Persons", "Name"), (Names{"O'Brien", "100%", "a_b", "axb", "Ann"}));
}

TEST_F(DbTest, ConditionsIgnoreLetterCaseIncludingAccentsButNotAccentsThemselves) {
    makeTable("Persons", {"Name"}, {"ÑANDÚ", "ñandú", "nandu", "ÉLAN", "Straße"});
    const std::vector<std::pair<std::string, Names>> cases = {
        {"ñandú", {"ÑANDÚ", "ñandú"}},
        {"ÑanDÚ", {"ÑANDÚ", "ñandú"}},
        {"NANDU", {"nandu"}},
        {"élan", {"ÉLAN"}},
        {"STRASSE", {}},
    };
    for (const auto& [value, expected] : cases) {
        auto rs = db->openRecordset("Persons", "Name", value);
        EXPECT_EQ(walk(*rs, "Name"), expected) << value;
    }
    EXPECT_EQ(db->deleteWhere("Persons", "Name", "ñANDú"), 2);
    EXPECT_EQ(column("Persons", "Name"), (Names{"nandu", "ÉLAN", "Straße"}));
}

TEST(TextCompare, FoldsLetterCaseOnlyAndOrdersEveryByteString) {
    EXPECT_TRUE(equalText("ÁÉÍÓÚÜÑ", "áéíóúüñ"));
    EXPECT_TRUE(equalText("ŁÓDŹ", "łódź"));
    EXPECT_FALSE(equalText("á", "a"));
    EXPECT_FALSE(equalText("×", "÷"));  // signs, not letters
    EXPECT_LT(compareText("abc", "ABD"), 0);
    EXPECT_LT(compareText("ab", "AB c"), 0);
    EXPECT_GT(compareText("b", "A"), 0);
    // Malformed UTF-8 is ordered, consistently, after every character.
    EXPECT_GT(compareText("\xff", "\xf4\x8f\xbf\xbf"), 0);
    EXPECT_LT(compareText("\xc3", "\xff"), 0);
    EXPECT_EQ(characterCount("ñandú"), 5u);
    EXPECT_EQ(characterCount(""), 0u);
}

TEST_F(DbTest, DeleteAllEmptiesOneTable) {
    makeTable("Queue", {"QPin"}, {"1", "2"});
    makeTable("Other", {"F"}, {"x"});
    EXPECT_EQ(db->deleteAll("Queue"), 2);
    EXPECT_TRUE(column("Queue", "QPin").empty());
    EXPECT_EQ(column("Other", "F"), Names{"x"});
}

// A row's key names it from another record set and from a statement, also
// once the set that read it is closed; a second delete finds nothing.
TEST_F(DbTest, ARowKeyDeletesThatRowAloneFromAnywhere) {
    makeTable("Queue", {"QPin"}, {"1", "1", "2"});
    auto rs = db->openRecordset("Queue", Type::Dynaset);
    rs->moveFirst();
    rs->moveNext();
    const RowKey second = rs->key();
    rs->moveFirst();
    EXPECT_NE(rs->key(), second);
    rs->close();

    EXPECT_EQ(db->deleteRow("Queue", second), 1);
    EXPECT_EQ(db->deleteRow("Queue", second), 0);
    EXPECT_EQ(column("Queue", "QPin"), (Names{"1", "2"}));
    auto none = db->openRecordset("Queue", "QPin", "3", Type::Dynaset);
    EXPECT_THROW(none->key(), Failure);
}

// The last row's key is given again to the next row added once that row is
// gone: deleting by key and by the values the row held leaves the newcomer.
TEST_F(DbTest, ARowKeyTakenOverByANewRowDeletesNothingOfTheOldRow) {
    makeTable("Queue", {"QPin", "QMessage"}, {"1", "2"});
    auto rs = db->openRecordset("Queue", Type::Dynaset);
    rs->moveLast();
    const RowKey last = rs->key();
    rs->close();
    ASSERT_EQ(db->deleteRow("Queue", last), 1);
    addRow("Queue", {"QPin", "QMessage"}, "3");
    rs = db->openRecordset("Queue", Type::Dynaset);
    rs->moveLast();
    ASSERT_EQ(rs->key(), last);  // the engine gave the key again
    rs->close();

    EXPECT_EQ(db->deleteRow("Queue", last, {{"QPin", "2"}, {"QMessage", "2-QMessage"}}), 0);
    // Exact, letter case included, every field named.
    EXPECT_EQ(db->deleteRow("Queue", last, {{"QPin", "3"}, {"QMessage", "3-qmessage"}}), 0);
    EXPECT_EQ(column("Queue", "QPin"), (Names{"1", "3"}));
    EXPECT_EQ(db->deleteRow("Queue", last, {{"QPin", "3"}, {"QMessage", "3-QMessage"}}), 1);
    EXPECT_EQ(column("Queue", "QPin"), Names{"1"});
}

TEST_F(DbTest, TransactionsKeepOrUndoChangesTogether) {
    makeTable("T", {"F"}, {"base"});
    db->beginTrans();
    addRow("T", {"F"}, "one");
    db->deleteWhere("T", "F", "base");
    db->rollback();
    EXPECT_EQ(column("T", "F"), Names{"base"});

    db->beginTrans();
    addRow("T", {"F"}, "two");
    db->beginTrans();  // nested: undone alone
    addRow("T", {"F"}, "three");
    db->rollback();
    db->commitTrans();
    EXPECT_EQ(column("T", "F"), (Names{"base", "two"}));

    EXPECT_EQ(failureOf([&] { db->commitTrans(); }), kNoTransaction);
    EXPECT_EQ(failureOf([&] { db->rollback(); }), kNoTransaction);
}

TEST_F(DbTest, AFailedStatementInATransactionLeavesTheTransactionUsable) {
    db->createTable({"G", {{"P", 25}}, {"P"}});
    addRow("G", {"P"}, "Ann");
    db->beginTrans();
    EXPECT_EQ(failureOf([&] { addRow("G", {"P"}, "ANN"); }), kDuplicateKey);
    addRow("G", {"P"}, "Bob");
    db->commitTrans();
    EXPECT_EQ(column("G", "P"), (Names{"Ann", "Bob"}));
}

TEST_F(DbTest, ClosingWithAnOpenTransactionUndoesIt) {
    makeTable("T", {"F"}, {"base"});
    db->beginTrans();
    addRow("T", {"F"}, "pending");
    db->close();
    db = Database::open(file());
    EXPECT_EQ(column("T", "F"), Names{"base"});
}

TEST_F(DbTest, AChangeThroughOneConnectionIsSeenByAnother) {
    makeTable("T", {"F"}, {"a"});
    auto other = Database::open(file());
    auto rs = other->openRecordset("T");
    addRow("T", {"F"}, "b");
    db->deleteWhere("T", "F", "a");
    EXPECT_EQ(failureOf([&] { rs->field("F"); }), kRecordDeleted);
    auto fresh = other->openRecordset("T");
    EXPECT_EQ(walk(*fresh, "F"), Names{"b"});
}

// Removing a group drops its table and reopens the database without closing
// the earlier connection, whose browse sets stay in use.
TEST_F(DbTest, ReopeningKeepsTheEarlierConnectionsRecordSetsWorking) {
    makeTable("Persons", {"Name"}, {"Ann", "Bob"});
    makeTable("GROUPSales", {"GroupPerson"}, {"Ann"});
    auto browse = db->openRecordset("Persons");
    browse->moveNext();

    db->dropTable("GROUPSales");
    auto earlier = db;
    db = Database::open(file());
    EXPECT_EQ(db->tableNames(), Names{"Persons"});

    EXPECT_EQ(browse->field("Name"), "Bob");
    browse->edit();
    browse->setField("Name", "Bobby");
    browse->update();
    browse->addNew();
    browse->setField("Name", "Cy");
    browse->update();
    EXPECT_EQ(column("Persons", "Name"), (Names{"Ann", "Bobby", "Cy"}));

    // Closing the earlier database object leaves its record set usable too.
    earlier->close();
    earlier.reset();
    browse->moveLast();
    EXPECT_EQ(browse->field("Name"), "Cy");
    db->deleteAll("Persons");
    EXPECT_EQ(failureOf([&] { browse->field("Name"); }), kRecordDeleted);
}

}  // namespace
}  // namespace tv::db::test

namespace tv::db::test {
namespace {

// A database in the rollback journal's mode that another program holds
// write-locked opens at once, for reading, and keeps its journal mode; the
// switch to the write-ahead log waits for an opening that can write.
TEST(DbOpen, ARollbackDatabaseWriteLockedElsewhereOpensAndKeepsItsJournal) {
    tv::test::TempDir dir;
    const auto file = dir / "quenlo1.mdb";
    SQLite::Database other(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    other.exec("PRAGMA journal_mode=DELETE");
    other.exec("CREATE TABLE Persons (Name TEXT); INSERT INTO Persons VALUES ('Ann')");
    other.exec("BEGIN IMMEDIATE");
    other.exec("INSERT INTO Persons VALUES ('Bob')");

    std::shared_ptr<Database> db;
    const auto started = std::chrono::steady_clock::now();
    ASSERT_NO_THROW(db = Database::open(file));
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(1500))
        << "the lock is not waited for";
    auto rs = db->openRecordset("Persons");
    EXPECT_EQ(rs->field("Name"), "Ann");
    rs->close();
    EXPECT_EQ(other.execAndGet("PRAGMA journal_mode").getString(), "delete");

    other.exec("COMMIT");
    db->close();
    db = Database::open(file);  // now it can: the file goes to the write-ahead log
    SQLite::Database look(file.string(), SQLite::OPEN_READONLY);
    EXPECT_EQ(look.execAndGet("PRAGMA journal_mode").getString(), "wal");
}

}  // namespace
}  // namespace tv::db::test

namespace tv::db::test {
namespace {

// A transaction left by a failure or an early return is rolled back; one
// committed stays; nested in an outer one, it leaves the outer open.
TEST_F(DbTest, ATransactionLeftUncommittedIsRolledBack) {
    makeTable("Persons", {"Name"}, {"Ann"});
    try {
        Transaction transaction(*db);
        addRow("Persons", {"Name"}, "Bob");
        throw std::runtime_error("a failure on the way");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(db->transactionDepth(), 0);
    {
        Transaction transaction(*db);
        addRow("Persons", {"Name"}, "Cid");
        transaction.commit();
    }
    db->beginTrans();
    {
        Transaction inner(*db);
        addRow("Persons", {"Name"}, "Dan");
    }
    EXPECT_EQ(db->transactionDepth(), 1);
    db->commitTrans();
    auto rs = db->openRecordset("Persons");
    EXPECT_EQ(walk(*rs, "Name"), (Names{"Ann", "Cid"}));
}

}  // namespace
}  // namespace tv::db::test
