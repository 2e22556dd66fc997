/*
 * Tests the database service's Recordset: moving through a set, empty sets, counts, reading and
 * writing fields, adding, editing and deleting rows, the failure code each misuse gives,
 * findFirst, bookmarks, closing, transactions, and rows read ahead that must still follow later
 * writes. Each test gets a fresh database file from DbTest, and RecordsetTest adds a Persons table
 * to it first. Failures are checked as codes through failureOf rather than as exceptions. One test
 * replaces the service's clock with SteppedDbClock so that it steps time instead of sleeping.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>

#include "db_fixture.h"

namespace tv::db::test {
namespace {

using Names = std::vector<std::string>;

// Every test starts with Persons holding Ann, Bob and Cy in that order, with Pins Ann-Pin, Bob-Pin
// and Cy-Pin, written by DbTest::addRow.
class RecordsetTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        makeTable("Persons", {"Name", "Pin"}, {"Ann", "Bob", "Cy"});
    }
    // Dynaset is the default type; Table sets are opened where a test compares both types or
    // expects findFirst to be refused.
    std::unique_ptr<Recordset> persons(Type type = Type::Dynaset) { return db->openRecordset("Persons", type); }
};

TEST_F(RecordsetTest, MovesStopAtBothEndsAndFailBeyondThem) {
    // Both set types must stop at the ends in the same way.
    for (Type type : {Type::Dynaset, Type::Table}) {
        auto rs = persons(type);
        EXPECT_FALSE(rs->bof());
        EXPECT_FALSE(rs->eof());
        EXPECT_EQ(rs->field("Name"), "Ann");  // current right after opening
        rs->moveNext();
        rs->moveNext();
        EXPECT_EQ(rs->field("Name"), "Cy");
        rs->moveNext();
        EXPECT_TRUE(rs->eof());
        // Past the last row, reading a field and moving further forward both fail with
        // kNoCurrentRecord; nothing wraps around.
        EXPECT_EQ(failureOf([&] { rs->field("Name"); }), kNoCurrentRecord);
        EXPECT_EQ(failureOf([&] { rs->moveNext(); }), kNoCurrentRecord);
        rs->movePrevious();  // back from the end onto the last row
        EXPECT_EQ(rs->field("Name"), "Cy");
        rs->moveFirst();
        // One step back from the first row lands before it, so bof is true; only a second step
        // back fails.
        rs->movePrevious();
        EXPECT_TRUE(rs->bof());
        EXPECT_EQ(failureOf([&] { rs->movePrevious(); }), kNoCurrentRecord);
        rs->moveNext();
        EXPECT_EQ(rs->field("Name"), "Ann");
        rs->moveLast();
        EXPECT_EQ(rs->field("Name"), "Cy");
    }
}

TEST_F(RecordsetTest, AnEmptySetIsAtBothEndsAndEveryMoveFails) {
    makeTable("Empty", {"F"});
    std::vector<std::unique_ptr<Recordset>> sets;
    sets.push_back(db->openRecordset("Empty"));
    // The three-argument openRecordset opens only the rows whose Name equals "Nobody", which is
    // none of them.
    sets.push_back(db->openRecordset("Persons", "Name", "Nobody"));
    for (auto& rs : sets) {
        EXPECT_TRUE(rs->bof());
        EXPECT_TRUE(rs->eof());
        EXPECT_EQ(rs->recordCount(), 0);
        for (auto move : {&Recordset::moveFirst, &Recordset::moveLast, &Recordset::moveNext, &Recordset::movePrevious})
            EXPECT_EQ(failureOf([&] { ((*rs).*move)(); }), kNoCurrentRecord);
        // Empty has only the field F, so asking it for Name is an unknown field, and that is
        // reported ahead of the missing row; in the filtered Persons set Name exists, so the
        // missing row is reported.
        EXPECT_EQ(failureOf([&] { rs->field("Name"); }), rs->tableName() == "Empty" ? kFieldNotFound : kNoCurrentRecord);
    }
}

TEST_F(RecordsetTest, RecordCountIsAboveZeroExactlyWithRowsAndExactAfterMoveLast) {
    auto rs = persons();
    // Before moveLast the count is only promised to be above zero; it is exact after moveLast.
    EXPECT_GT(rs->recordCount(), 0);
    rs->moveLast();
    EXPECT_EQ(rs->recordCount(), 3);
    // The condition "bob" matches Bob, so the filter ignores letter case: exactly one row.
    EXPECT_EQ(db->openRecordset("Persons", "Name", "bob")->recordCount(), 1);
}

TEST_F(RecordsetTest, FieldsReadTextNullAndUnknownNames) {
    auto rs = persons();
    rs->addNew();
    rs->setField("Name", "Dee");
    rs->update();
    rs->moveLast();
    // Field names are matched regardless of case: "name" reads Name.
    EXPECT_EQ(rs->field("name"), "Dee");
    EXPECT_EQ(rs->field("Pin"), std::nullopt);  // never set: Null
    EXPECT_EQ(failureOf([&] { rs->field("Nome"); }), kFieldNotFound);
    EXPECT_EQ(rs->fieldNames(), (Names{"Name", "Pin"}));
}

TEST_F(RecordsetTest, AnAddedRowStandsLastAndTheCurrentRowStays) {
    auto rs = persons();
    rs->moveNext();  // Bob
    rs->addNew();
    rs->setField("Name", "Zed");
    // Between addNew and update, reads show the pending row, not the current one.
    EXPECT_EQ(rs->field("Name"), "Zed");  // the pending value
    rs->update();
    EXPECT_EQ(rs->editMode(), Recordset::EditMode::None);
    // After update the set is back on the row that was current before addNew, and the new row
    // stands last.
    EXPECT_EQ(rs->field("Name"), "Bob");
    rs->moveLast();
    EXPECT_EQ(rs->field("Name"), "Zed");
    EXPECT_EQ(rs->recordCount(), 4);

    // Added while past the end: the set stays past the end.
    rs->moveNext();
    // The row goes in while the set is past the end, and afterwards the set is still past the end.
    rs->addNew();
    rs->setField("Name", "Zoe");
    rs->update();
    EXPECT_TRUE(rs->eof());
    rs->movePrevious();
    EXPECT_EQ(rs->field("Name"), "Zoe");
}

TEST_F(RecordsetTest, EditUpdatesTheCurrentRowAndCancelDropsIt) {
    auto rs = persons();
    rs->moveNext();
    rs->edit();
    rs->setField("Pin", "42");
    // During an edit, reads show the pending value.
    EXPECT_EQ(rs->field("Pin"), "42");
    rs->update();
    rs->edit();
    rs->setField("Name", "Robert");
    // cancelUpdate discards the pending Name, so the current row reads its stored value again.
    rs->cancelUpdate();
    EXPECT_EQ(rs->field("Name"), "Bob");
    // column opens a new set, so it shows what is stored: only the updated Pin changed.
    EXPECT_EQ(column("Persons", "Pin"), (Names{"Ann-Pin", "42", "Cy-Pin"}));

    rs->edit();
    rs->setField("Name", "Robert");
    rs->moveNext();  // a move drops the unfinished edit
    EXPECT_EQ(column("Persons", "Name"), (Names{"Ann", "Bob", "Cy"}));
}

TEST_F(RecordsetTest, EditingWithoutAnEditOrARowFails) {
    auto rs = persons();
    // Before any addNew or edit, setField, update and cancelUpdate all fail with
    // kNoUpdateInProgress.
    EXPECT_EQ(failureOf([&] { rs->setField("Name", "x"); }), kNoUpdateInProgress);
    EXPECT_EQ(failureOf([&] { rs->update(); }), kNoUpdateInProgress);
    EXPECT_EQ(failureOf([&] { rs->cancelUpdate(); }), kNoUpdateInProgress);
    rs->moveLast();
    rs->moveNext();
    // Past the end, edit, deleteCurrent and bookmark each need a current row.
    EXPECT_EQ(failureOf([&] { rs->edit(); }), kNoCurrentRecord);
    EXPECT_EQ(failureOf([&] { rs->deleteCurrent(); }), kNoCurrentRecord);
    EXPECT_EQ(failureOf([&] { rs->bookmark(); }), kNoCurrentRecord);
}

TEST_F(RecordsetTest, DeletedRowLeavesNoCurrentRowUntilTheNextMove) {
    auto rs = persons();
    rs->moveNext();  // Bob
    rs->deleteCurrent();
    EXPECT_EQ(failureOf([&] { rs->field("Name"); }), kNoCurrentRecord);
    // Deleting this set's own current row gives kNoCurrentRecord, unlike a row deleted through
    // another set, which gives kRecordDeleted.
    EXPECT_EQ(failureOf([&] { rs->deleteCurrent(); }), kNoCurrentRecord);
    // The count drops at once, from 3 to 2.
    EXPECT_EQ(rs->recordCount(), 2);
    rs->movePrevious();  // moves from where the deleted row stood
    EXPECT_EQ(rs->field("Name"), "Ann");
    rs->moveNext();  // the deleted row is skipped
    EXPECT_EQ(rs->field("Name"), "Cy");
    EXPECT_EQ(column("Persons", "Name"), (Names{"Ann", "Cy"}));
}

// The persons tab's delete: previous row, or the first when the deleted row
// was the first; with the only row gone every move fails.
TEST_F(RecordsetTest, DeletingTheFirstAndTheOnlyRow) {
    auto rs = persons();
    // Deleting Ann, the first row, leaves the set where Ann stood; one step back is then bof, and
    // moveFirst lands on Bob.
    rs->deleteCurrent();
    rs->movePrevious();
    EXPECT_TRUE(rs->bof());
    rs->moveFirst();
    EXPECT_EQ(rs->field("Name"), "Bob");

    // Bob and then Cy are deleted, so the set has no rows and both ends are true at once.
    rs->deleteCurrent();
    rs->moveLast();
    rs->deleteCurrent();
    EXPECT_EQ(rs->recordCount(), 0);
    EXPECT_TRUE(rs->bof() && rs->eof());
    EXPECT_EQ(failureOf([&] { rs->movePrevious(); }), kNoCurrentRecord);
    EXPECT_EQ(failureOf([&] { rs->moveFirst(); }), kNoCurrentRecord);
}

TEST_F(RecordsetTest, RowsAreReadLiveAndRowsDeletedElsewhereReadAsDeleted) {
    auto browse = persons();
    // A second set on the same table, used to change rows behind browse's back.
    auto other = persons();
    other->moveNext();
    other->edit();
    other->setField("Name", "Bobby");
    other->update();
    browse->moveNext();
    // Rows are read when asked for, so browse sees the update made through other.
    EXPECT_EQ(browse->field("Name"), "Bobby");

    other->deleteCurrent();
    // Bob's row was deleted through other while browse stands on it: reading, editing and deleting
    // it all fail with kRecordDeleted.
    EXPECT_EQ(failureOf([&] { browse->field("Name"); }), kRecordDeleted);
    EXPECT_EQ(failureOf([&] { browse->edit(); }), kRecordDeleted);
    EXPECT_EQ(failureOf([&] { browse->deleteCurrent(); }), kRecordDeleted);
    browse->moveNext();  // the set itself is fixed: moving on works
    EXPECT_EQ(browse->field("Name"), "Cy");

    // A row added elsewhere is not in a set opened before it.
    other->addNew();
    other->setField("Name", "New");
    other->update();
    browse->moveNext();
    // Which rows a set holds is fixed when it is opened: after Cy the next move is eof, and the
    // new row is not reached.
    EXPECT_TRUE(browse->eof());
}

TEST_F(RecordsetTest, AnEditOfARowDeletedMeanwhileFails) {
    auto rs = persons();
    rs->edit();
    rs->setField("Name", "Ann2");
    // deleteWhere removes Ann's row directly through the database while the edit is pending, so
    // the update finds no row to write.
    db->deleteWhere("Persons", "Name", "Ann");
    EXPECT_EQ(failureOf([&] { rs->update(); }), kRecordDeleted);
}

TEST_F(RecordsetTest, DeclaredSizesAreCountedInCharactersAndKeepTheEditOpen) {
    // P is declared with size 5; Q has size 0, which imposes no limit, as the 1000-character value
    // below shows.
    db->createTable({"G", {{"P", 5}, {"Q", 0}}, {}});
    auto rs = db->openRecordset("G");
    const std::vector<std::pair<std::string, int>> cases = {
        {"12345", 0}, {"ñandú", 0}, {"123456", kFieldTooSmall}, {"ñandúx", kFieldTooSmall}, {"", 0}};
    for (const auto& [value, failure] : cases) {
        rs->addNew();
        rs->setField("P", value);
        rs->setField("Q", std::string(1000, 'q'));
        EXPECT_EQ(failureOf([&] { rs->update(); }), failure) << value;
        if (failure) {
            // A refused update leaves the set in Add mode, so cancelUpdate is needed before the
            // next addNew.
            EXPECT_EQ(rs->editMode(), Recordset::EditMode::Add);
            rs->cancelUpdate();
        }
    }
    // Only the three accepted values are stored, and the empty value reads as "", not Null.
    EXPECT_EQ(walk(*rs, "P"), (Names{"12345", "ñandú", ""}));
}

TEST_F(RecordsetTest, DuplicateAndNullKeysAreRefusedAndNothingIsStored) {
    // GroupPerson is the key field of this table.
    db->createTable({"GROUPSales", {{"GroupPerson", 25}, {"GroupPersonPin", 25}}, {"GroupPerson"}});
    auto rs = db->openRecordset("GROUPSales");
    rs->addNew();
    rs->setField("GroupPerson", "Ñandú");
    rs->update();
    // Key comparison ignores letter case, accented letters included: "ñANDÚ" clashes with the
    // stored "Ñandú".
    for (const char* same : {"Ñandú", "ñANDÚ"}) {
        rs->addNew();
        rs->setField("GroupPerson", same);
        EXPECT_EQ(failureOf([&] { rs->update(); }), kDuplicateKey) << same;
        rs->cancelUpdate();
    }
    rs->addNew();
    rs->setField("GroupPersonPin", "1");
    // A row whose key field was never set is refused with kNullKey.
    EXPECT_EQ(failureOf([&] { rs->update(); }), kNullKey);
    EXPECT_EQ(column("GROUPSales", "GroupPerson"), Names{"Ñandú"});
}

TEST_F(RecordsetTest, FindFirstMatchesLetterCaseAsideAndKeepsThePlaceWhenNothingMatches) {
    // Rows with an apostrophe, a percent sign and a longer name starting with "bob" check that
    // search text is matched literally and exactly.
    addRow("Persons", {"Name", "Pin"}, "ÑANDÚ");
    addRow("Persons", {"Name", "Pin"}, "O'Brien");
    addRow("Persons", {"Name", "Pin"}, "50% off");
    addRow("Persons", {"Name", "Pin"}, "bobcat");
    struct Case {
        std::string text;
        Match match;
        std::optional<std::string> found;
    };
    const std::vector<Case> cases = {
        {"bob", Match::Equal, "Bob"},
        {"BOB", Match::BeginsWith, "Bob"},
        {"bobc", Match::BeginsWith, "bobcat"},
        {"ñandú", Match::Equal, "ÑANDÚ"},
        {"ñan", Match::BeginsWith, "ÑANDÚ"},
        {"o'b", Match::BeginsWith, "O'Brien"},
        {"50%", Match::BeginsWith, "50% off"},
        {"%", Match::BeginsWith, std::nullopt},   // no pattern characters
        {"_", Match::BeginsWith, std::nullopt},
        {"Bo", Match::Equal, std::nullopt},
        {" Bob", Match::BeginsWith, std::nullopt},  // blanks count
        {"nandu", Match::Equal, std::nullopt},      // accents count
    };
    auto rs = persons();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Each case starts on the last row, bobcat, so a found row shows that the search begins at
        // the set's first row, and a miss shows the current row stays on bobcat.
        rs->moveLast();
        rs->findFirst("Name", c.text, c.match);
        EXPECT_EQ(rs->noMatch(), !c.found.has_value());
        EXPECT_EQ(rs->field("Name"), c.found.value_or("bobcat"));
    }
    // Table-type sets refuse findFirst with kNotSupported.
    EXPECT_EQ(failureOf([&] { persons(Type::Table)->findFirst("Name", "Ann"); }), kNotSupported);
}

TEST_F(RecordsetTest, FindFirstTakesTheFirstRowOfTheSetAndSkipsDeletedOnes) {
    addRow("Persons", {"Name", "Pin"}, "ann");
    auto rs = persons();
    // With the first Ann deleted, findFirst must skip her and land on the lowercase "ann" added as
    // the fourth row; one step back from there is Cy.
    rs->deleteCurrent();  // the first Ann
    rs->findFirst("Name", "ANN");
    ASSERT_FALSE(rs->noMatch());
    rs->movePrevious();
    EXPECT_EQ(rs->field("Name"), "Cy");  // the found row is the fourth
    // A set opened with a condition finds only among its own rows.
    auto some = db->openRecordset("Persons", "Name", "Cy");
    some->findFirst("Name", "Bob");
    EXPECT_TRUE(some->noMatch());
}

TEST_F(RecordsetTest, BookmarksReturnToTheirRow) {
    auto rs = persons();
    rs->moveNext();
    const auto mark = rs->bookmark();
    rs->moveLast();
    // setBookmark makes Bob current again after moving away from him.
    rs->setBookmark(mark);
    EXPECT_EQ(rs->field("Name"), "Bob");

    // Count as the persons tab does: keep the place, go last, come back.
    rs->moveLast();
    EXPECT_EQ(rs->recordCount(), 3);
    rs->setBookmark(mark);
    EXPECT_EQ(rs->field("Name"), "Bob");

    // A bookmark taken in one set is not valid in another set opened on the same table.
    EXPECT_EQ(failureOf([&] { persons()->setBookmark(mark); }), kNotValidBookmark);
    rs->deleteCurrent();
    // Once its row is deleted, the bookmark fails with kRecordDeleted.
    EXPECT_EQ(failureOf([&] { rs->setBookmark(mark); }), kRecordDeleted);
}

TEST_F(RecordsetTest, AClosedSetRefusesWork) {
    auto rs = persons();
    rs->close();
    EXPECT_FALSE(rs->isOpen());
    EXPECT_EQ(failureOf([&] { rs->field("Name"); }), kObjectClosed);
    EXPECT_EQ(failureOf([&] { rs->moveFirst(); }), kObjectClosed);
    // After close even eof fails with kObjectClosed.
    EXPECT_EQ(failureOf([&] { rs->eof(); }), kObjectClosed);
}

TEST_F(RecordsetTest, ChangesThroughARecordSetFollowTheTransaction) {
    auto rs = persons();
    db->beginTrans();
    rs->addNew();
    rs->setField("Name", "Temp");
    rs->update();
    rs->edit();
    rs->setField("Name", "Annie");
    rs->update();
    // rollback undoes both the added Temp row and the edit of Ann.
    db->rollback();
    EXPECT_EQ(column("Persons", "Name"), (Names{"Ann", "Bob", "Cy"}));
    // The current row is read live, so it shows Ann again once the edit is rolled back.
    EXPECT_EQ(rs->field("Name"), "Ann");
}

TEST_F(RecordsetTest, ADroppedTableReadsAsMissing) {
    makeTable("GROUPSales", {"GroupPerson"}, {"Ann"});
    auto rs = db->openRecordset("GROUPSales");
    db->dropTable("GROUPSales");
    // A set whose table was dropped reports kTableNotFound on its next read.
    EXPECT_EQ(failureOf([&] { rs->field("GroupPerson"); }), kTableNotFound);
}

// Rows are read a stretch at a time; whatever writes to the file afterwards,
// through this connection or another one, in a transaction or not, the next
// read shows the file as it is.
TEST_F(RecordsetTest, RowsReadAheadFollowEveryLaterWrite) {
    Names names;
    // 300 rows, P0 to P299, so reads reach rows far from the first one.
    for (int i = 0; i < 300; ++i) names.push_back("P" + std::to_string(i));
    makeTable("Big", {"Name", "Pin"}, names);
    auto rs = db->openRecordset("Big");
    // at always walks from the first row, so every check goes through the set's move path rather
    // than jumping straight to the row.
    auto at = [&](int row) {
        rs->moveFirst();
        for (int i = 0; i < row; ++i) rs->moveNext();
        return rs->field("Pin").value_or("<null>");
    };
    EXPECT_EQ(at(0), "P0-Pin");

    // A second connection to the same file, opened through the database service.
    auto elsewhere = Database::open(file());
    auto edit = [](Database& database, const std::string& name, const std::string& pin) {
        auto row = database.openRecordset("Big", "Name", name);
        row->edit();
        row->setField("Pin", pin);
        row->update();
    };
    edit(*elsewhere, "P5", "five");  // another connection
    EXPECT_EQ(at(5), "five");

    elsewhere->beginTrans();
    edit(*elsewhere, "P6", "six");
    // A change not yet committed on the other connection is not seen through db.
    EXPECT_EQ(at(6), "P6-Pin");  // not committed: not seen from here
    elsewhere->commitTrans();
    EXPECT_EQ(at(6), "six");

    db->beginTrans();
    edit(*db, "P7", "seven");
    EXPECT_EQ(at(7), "seven");  // this connection sees its own change
    db->rollback();
    EXPECT_EQ(at(7), "P7-Pin");

    edit(*db, "P8", "eight");
    // at(8) makes P8 current before the other connection deletes it.
    at(8);
    elsewhere->deleteWhere("Big", "Name", "P8");
    EXPECT_EQ(failureOf([&] { rs->field("Name"); }), kRecordDeleted);
    rs->moveNext();
    EXPECT_EQ(rs->field("Name"), "P9");

    // An empty Pin written elsewhere reads as "" even at row 250, not as Null or as a stale value.
    edit(*elsewhere, "P250", "");
    EXPECT_EQ(at(250), "");

    // A row deleted here keeps its place in the set; the engine may give its
    // key to the row added next, which must read as itself.
    rs->moveLast();
    rs->deleteCurrent();
    rs->addNew();
    rs->setField("Name", "Late");
    rs->update();
    rs->moveLast();
    EXPECT_EQ(rs->field("Name"), "Late");
    // Expected order: P299 is deleted and Late added at the end, then index 8, which holds "P8",
    // is removed.
    names.pop_back();
    names.push_back("Late");
    names.erase(names.begin() + 8);
    EXPECT_EQ(column("Big", "Name"), names);  // across every stretch, in set order
}

// Another program's commit is seen by rows already read once a moment has
// passed (the set then asks the engine whether the file changed); rows whose
// file nobody changed keep serving.
TEST_F(RecordsetTest, RowsReadAheadFollowAnotherProgramsCommit) {
    // The set's check for changes made outside this program depends on time passing; each 120 ms
    // step is taken on this clock instead of sleeping, and the clock's destructor clears it again.
    SteppedDbClock clock;
    auto rs = db->openRecordset("Persons");
    EXPECT_EQ(rs->field("Pin"), "Ann-Pin");
    // Another program: a connection of the engine's own, unknown to this
    // program's database service.
    sqlite3* other = nullptr;
    // A plain SQLite connection that bypasses the database service entirely.
    ASSERT_EQ(sqlite3_open_v2(file().c_str(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    const auto run = [&](const char* sql) {
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(other, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
        sqlite3_free(error);
    };
    // The test expects rowid 1 to be Ann's row, the one current in rs.
    run("UPDATE Persons SET Pin = 'changed' WHERE rowid = 1");
    // Time passes before the next read, so the set asks the engine whether the file changed and
    // fetches the new Pin.
    clock.advance(std::chrono::milliseconds(120));
    EXPECT_EQ(rs->field("Pin"), "changed");
    clock.advance(std::chrono::milliseconds(120));
    EXPECT_EQ(rs->field("Pin"), "changed");  // nothing changed since: still served
    run("DELETE FROM Persons WHERE rowid = 1");
    clock.advance(std::chrono::milliseconds(120));
    // After the outside delete and another step, reading Ann's row reports kRecordDeleted.
    EXPECT_EQ(failureOf([&] { rs->field("Pin"); }), kRecordDeleted);
    sqlite3_close(other);
}

// A set of scattered rows (every seventh) reads them by their keys.
TEST_F(RecordsetTest, ScatteredRowsOfASetReadAsThemselves) {
    makeTable("Mixed", {"Name", "Kind"});
    Names sevenths;
    {
        auto rs = db->openRecordset("Mixed");
        // 400 rows, Kind "x" on every seventh: P0, P7, P14 and so on.
        for (int i = 0; i < 400; ++i) {
            rs->addNew();
            rs->setField("Name", "P" + std::to_string(i));
            rs->setField("Kind", i % 7 == 0 ? "x" : "y");
            rs->update();
            if (i % 7 == 0) sevenths.push_back("P" + std::to_string(i));
        }
    }
    auto rs = db->openRecordset("Mixed", "Kind", "x");
    EXPECT_EQ(walk(*rs, "Name"), sevenths);
    // P14 is the third row of the x set (P0, P7, P14), so two moveNext calls from the first row
    // land on it.
    db->deleteWhere("Mixed", "Name", "P14");
    rs->moveFirst();
    rs->moveNext();
    rs->moveNext();
    EXPECT_EQ(failureOf([&] { rs->field("Name"); }), kRecordDeleted);
    rs->moveNext();
    // Moving past the deleted row reaches P21, the next seventh.
    EXPECT_EQ(rs->field("Name"), "P21");
}

}  // namespace
}  // namespace tv::db::test
