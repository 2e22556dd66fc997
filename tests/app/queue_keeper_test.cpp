// The queue's keeper on a real database file, without a window: what waits,
// what is sent, what is dropped and named, and what a file held by another
// program does to each.
#include "app/queue_keeper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "data/schema.h"
#include "data/sent_marks.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "support/held_database.h"
#include "support/temp_dir.h"

namespace tv::test {
namespace {

using app::Page;
using app::QueueKeeper;
using Kind = QueueKeeper::Trouble::Kind;
using Hold = HeldDatabase::Hold;

const Page kBruno{"2345", "For Bruno"};
const Page kCarla{"3456", "For Carla"};
const Page kDario{"4567", "For Dario"};

class QueueKeeperTest : public ::testing::Test {
protected:
    void SetUp() override { open(); }

    void open(bool schema = true) {
        db = db::Database::open(file());
        if (schema) data::ensureSchema(*db);
        keeper = std::make_unique<QueueKeeper>([this]() -> db::Database& { return *db; }, dir.path());
    }

    // The program ends (however) and starts again on the same files.
    void restart() {
        keeper.reset();
        db.reset();
        open();
    }

    std::filesystem::path file() const { return dir / "quenlo1.mdb"; }

    // The table's rows as pages, in table order.
    std::vector<Page> table() {
        std::vector<Page> pages;
        for (const auto& row : db::Database::open(file())->readRows("Queue", {"QPin", "QMessage"}))
            pages.push_back({row[0].value_or(""), row[1].value_or("")});
        return pages;
    }

    std::vector<Page> waiting(const std::string& company) const {
        std::vector<Page> pages;
        for (auto id : keeper->waitingFor(company)) pages.push_back(keeper->find(id)->page);
        return pages;
    }

    QueueKeeper::EntryId idOf(const std::string& unit) const {
        for (const auto& e : keeper->entries())
            if (e.page.unit == unit) return e.id;
        ADD_FAILURE() << unit << " not kept";
        return 0;
    }

    // Bruno and Carla queued; Bruno's page goes while another program holds
    // the file, so his row stays, marked; then the program ends.
    void brunoSentWhileHeldThenEnd() {
        keeper->add(kBruno, "Skytel");
        keeper->add(kCarla, "Skytel");
        {
            HeldDatabase other(file(), Hold::Writing);
            keeper->sent(idOf("2345"));
        }
        restart();
    }

    static std::vector<Kind> kinds(const QueueKeeper::Report& r) {
        std::vector<Kind> out;
        for (const auto& t : r.troubles) out.push_back(t.kind);
        return out;
    }

    TempDir dir;
    std::shared_ptr<db::Database> db;
    std::unique_ptr<QueueKeeper> keeper;
};

TEST_F(QueueKeeperTest, PagesWaitForTheirCompanyUntilSentAndLeaveTheTableThen) {
    EXPECT_EQ(keeper->gintQueueCount(), 0);
    EXPECT_FALSE(keeper->gstrQueuePending());
    EXPECT_EQ(keeper->gstrQueueCompany(), "");
    keeper->add(kBruno, "Skytel");
    keeper->add(kCarla, "Skytel");
    EXPECT_EQ(keeper->gintQueueCount(), 2);
    EXPECT_TRUE(keeper->gstrQueuePending());
    EXPECT_EQ(keeper->gstrQueueCompany(), "Skytel");
    EXPECT_EQ(waiting("Skytel"), (std::vector<Page>{kBruno, kCarla}));
    EXPECT_TRUE(waiting("Metro").empty());
    EXPECT_EQ(table(), (std::vector<Page>{kBruno, kCarla}));

    keeper->sent(idOf("2345"));
    EXPECT_EQ(keeper->gintQueueCount(), 1);
    EXPECT_EQ(waiting("Skytel"), std::vector<Page>{kCarla});
    EXPECT_EQ(table(), std::vector<Page>{kCarla});
    EXPECT_TRUE(keeper->takeReport().empty());
}

// The file is held as Bruno's page goes: it is never sent again nor counted,
// its row stays and is marked until the file lets it go.
TEST_F(QueueKeeperTest, ASentPageWhoseRowIsHeldIsMarkedAndGoesAtTheNextChance) {
    keeper->add(kBruno, "Skytel");
    keeper->add(kCarla, "Skytel");
    HeldDatabase other(file(), Hold::Writing);
    keeper->sent(idOf("2345"));
    EXPECT_EQ(keeper->gintQueueCount(), 1);
    EXPECT_EQ(waiting("Skytel"), std::vector<Page>{kCarla});
    EXPECT_TRUE(keeper->unsettled());
    const auto report = keeper->takeReport();
    ASSERT_EQ(kinds(report), std::vector<Kind>{Kind::SentRowKept});
    EXPECT_EQ(report.troubles[0].pages, std::vector<Page>{kBruno});
    EXPECT_TRUE(report.troubles[0].cause);
    EXPECT_EQ(data::readSentMarks(dir.path()).size(), 1u);

    keeper->settle();  // still held
    EXPECT_EQ(table().size(), 2u);
    other.release();
    keeper->settle();
    EXPECT_EQ(table(), std::vector<Page>{kCarla});
    EXPECT_FALSE(keeper->unsettled());
    EXPECT_FALSE(std::filesystem::exists(dir / data::kSentMarksFile));
    EXPECT_TRUE(keeper->takeReport().empty());  // told once, when it failed
}

// The next start removes a marked row without a word and names the others.
TEST_F(QueueKeeperTest, ANewStartNamesOnlyThePagesThatWereNotSent) {
    brunoSentWhileHeldThenEnd();
    keeper->start();
    const auto report = keeper->takeReport();
    EXPECT_EQ(report.leftovers, std::vector<Page>{kCarla});
    EXPECT_FALSE(report.leftoversKept);
    EXPECT_TRUE(table().empty());
    EXPECT_EQ(keeper->gintQueueCount(), 0);
    EXPECT_FALSE(std::filesystem::exists(dir / data::kSentMarksFile));
}

// A start-up that cannot change the table says the rows stay; none is sent,
// and they go as soon as they can, the marked one still unnamed.
TEST_F(QueueKeeperTest, RowsAStartCannotRemoveAreNeverSentAndGoLater) {
    brunoSentWhileHeldThenEnd();
    HeldDatabase other(file(), Hold::Writing);
    keeper->start();
    const auto report = keeper->takeReport();
    EXPECT_EQ(report.leftovers, std::vector<Page>{kCarla});
    EXPECT_TRUE(report.leftoversKept);
    EXPECT_EQ(keeper->gintQueueCount(), 0);
    EXPECT_TRUE(waiting("").empty());
    EXPECT_EQ(data::readSentMarks(dir.path()).size(), 1u);  // Bruno's, still marked

    other.release();
    keeper->settle();
    EXPECT_TRUE(table().empty());
    EXPECT_TRUE(keeper->takeReport().empty());
    EXPECT_FALSE(std::filesystem::exists(dir / data::kSentMarksFile));
}

// Held exclusively while the program starts: the table cannot be read, so
// nothing of it is known or sent; it is read, and named, once it can be.
TEST_F(QueueKeeperTest, ATableStartUpCannotReadIsNamedWhenItCanBeRead) {
    keeper->add(kBruno, "Skytel");
    keeper.reset();
    db.reset();
    HeldDatabase other(file(), Hold::Exclusive);
    open(false);
    EXPECT_THROW(keeper->start(), std::exception);
    EXPECT_TRUE(keeper->unsettled());
    EXPECT_EQ(keeper->gintQueueCount(), 0);
    EXPECT_TRUE(waiting("Skytel").empty());
    keeper->settle();
    EXPECT_TRUE(keeper->takeReport().empty());

    other.release();
    keeper->add(kDario, "Metro");  // the program's own page is not a leftover
    // Ending now would name them in a box nobody may see: the next start
    // reads them instead.
    keeper->settleBeforeEnd();
    EXPECT_TRUE(keeper->takeReport().empty());
    EXPECT_TRUE(keeper->unsettled());
    keeper->settle();
    const auto report = keeper->takeReport();
    EXPECT_EQ(report.leftovers, std::vector<Page>{kBruno});
    EXPECT_FALSE(keeper->unsettled());
    EXPECT_EQ(table(), std::vector<Page>{kDario});
    EXPECT_EQ(waiting("Metro"), std::vector<Page>{kDario});
}

// A group sent again takes the place of its own waiting pages, all or
// nothing; other pages stay.
TEST_F(QueueKeeperTest, AGroupSentAgainReplacesItsWaitingPagesInOneStep) {
    keeper->add(kBruno, "Skytel");
    keeper->replaceGroup("GROUPSales", {"1234", "3456"}, "Meeting at 3", "Skytel");
    EXPECT_EQ(keeper->waitingBesides("GROUPSales"), 1);
    keeper->replaceGroup("GROUPSales", {"1234", "3456"}, "Meeting at 4", "Skytel");
    const std::vector<Page> expected = {kBruno, {"1234", "Meeting at 4"}, {"3456", "Meeting at 4"}};
    EXPECT_EQ(waiting("Skytel"), expected);
    EXPECT_EQ(table(), expected);

    HeldDatabase other(file(), Hold::Writing);
    EXPECT_THROW(keeper->replaceGroup("GROUPSales", {"1234", "3456", "9999"}, "Meeting at 5", "Skytel"),
                 std::exception);
    other.release();
    EXPECT_EQ(waiting("Skytel"), expected);
    EXPECT_EQ(table(), expected);
}

// Another program removes Bruno's row; a row added later takes its key. The
// keeper does not take the newcomer for Bruno's page: Bruno's is named, and
// the newcomer is never removed in its place.
TEST_F(QueueKeeperTest, ARowKeyTakenOverIsNeverTakenForTheOldPage) {
    keeper->add(kCarla, "Skytel");
    keeper->add(kBruno, "Skytel");
    const auto bruno = idOf("2345");
    auto other = db::Database::open(file());
    {
        auto rs = other->openRecordset("Queue", db::Type::Dynaset);
        rs->moveLast();
        rs->deleteCurrent();
        rs->addNew();
        rs->setField("QPin", "7777");
        rs->setField("QMessage", "another program's");
        rs->update();
    }
    EXPECT_EQ(keeper->confirm({idOf("3456"), bruno}), std::vector<QueueKeeper::EntryId>{idOf("3456")});
    auto report = keeper->takeReport();
    ASSERT_EQ(kinds(report), std::vector<Kind>{Kind::RowsGone});
    EXPECT_EQ(report.troubles[0].pages, std::vector<Page>{kBruno});
    keeper->empty();
    EXPECT_EQ(table(), (std::vector<Page>{{"7777", "another program's"}}));

    // The same when the keeper's own next row takes the key.
    keeper->add(kBruno, "Skytel");  // the last row
    other->deleteWhere("Queue", "QPin", "2345");
    keeper->add(kCarla, "Skytel");
    report = keeper->takeReport();
    ASSERT_EQ(kinds(report), std::vector<Kind>{Kind::RowsGone});
    EXPECT_EQ(report.troubles[0].pages, std::vector<Page>{kBruno});
    EXPECT_EQ(waiting("Skytel"), std::vector<Page>{kCarla});
}

// Emptying drops and names the waiting pages, never a sent one; a file held
// keeps every page waiting and says so.
TEST_F(QueueKeeperTest, EmptyingNamesTheUnsentOrKeepsThemAllWhenItCannot) {
    keeper->add(kBruno, "Skytel");
    keeper->add(kCarla, "Skytel");
    {
        HeldDatabase other(file(), Hold::Writing);
        keeper->sent(idOf("2345"));
        keeper->takeReport();
        keeper->empty();
        const auto report = keeper->takeReport();
        ASSERT_EQ(kinds(report), std::vector<Kind>{Kind::NotEmptied});
        EXPECT_EQ(report.troubles[0].pages, std::vector<Page>{kCarla});
        EXPECT_TRUE(report.dropped.empty());
        EXPECT_EQ(keeper->gintQueueCount(), 1);
    }
    keeper->empty();
    const auto report = keeper->takeReport();
    EXPECT_EQ(report.dropped, std::vector<Page>{kCarla});
    EXPECT_TRUE(report.troubles.empty());
    EXPECT_EQ(keeper->gintQueueCount(), 0);
    EXPECT_TRUE(table().empty());
    EXPECT_FALSE(std::filesystem::exists(dir / data::kSentMarksFile));
}

}  // namespace
}  // namespace tv::test
