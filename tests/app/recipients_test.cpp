// The queue of one company's pages, the group list and the stored message.
#include "app/call_fixture.h"

namespace tv::test {
namespace {

// Each helper drives the window the way an operator would, so a test reads as the operator's steps
// and checks only what the window and the Queue table show afterwards.
class RecipientsTest : public CallFixture {
protected:
    // The order matters: AddToQueue reads whichever person is chosen and whatever message is typed
    // at the moment it is called. A refused entry leaves both as they were (see
    // EmptyMessageIsRefused).
    void add(const std::string& person, const std::string& message) {
        choosePerson(person);
        typeMessage(message);
        window->AddToQueue();
    }

    // Returns the Queue table's rows in recordset order as (QPin, QMessage) pairs. A field with no
    // value becomes "<null>", so an unset field shows up plainly in a failing comparison instead
    // of matching an empty string.
    std::vector<std::pair<std::string, std::string>> queued() {
        std::vector<std::pair<std::string, std::string>> out;
        auto rs = shared.gdbMain->openRecordset("Queue", db::Type::Dynaset);
        for (; !rs->eof(); rs->moveNext())
            out.emplace_back(rs->field("QPin").value_or("<null>"), rs->field("QMessage").value_or("<null>"));
        return out;
    }
};

// With an empty queue, the missing person is what stops the entry. Compare
// EntriesOfAnotherCompanyAreRefused, where one queued entry makes the company rule fire before
// this one.
TEST_F(RecipientsTest, FirstEntryWithoutAPersonAsksForOneNotForTheCompany) {
    typeMessage("Hello");
    window->AddToQueue();
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"Please select an user before adding it to the queue"});
    EXPECT_EQ(rt.boxes()[0].request.icon, forms::BoxIcon::Critical);
    EXPECT_EQ(window->queue().gintQueueCount(), 0);
    EXPECT_FALSE(window->queue().gstrQueuePending());
    EXPECT_EQ(queueRows(), 0);
}

TEST_F(RecipientsTest, EntriesOfOneCompanyAreQueuedTrimmedAndTheRecipientIsReset) {
    add("Ana", "  Call me  ");
    add("Bruno", "   ");  // blanks pass the test and are stored empty
    // The streamed boxTexts().front() is evaluated only when the expectation fails, that is, when
    // at least one box exists, so it never reads an empty list.
    EXPECT_TRUE(rt.boxes().empty()) << boxTexts().front();
    // Both entries are trimmed: "  Call me  " becomes "Call me" and "   " becomes "". The pins are
    // the ones the fixture stores for Ana and Bruno.
    EXPECT_EQ(queued(), (std::vector<std::pair<std::string, std::string>>{{"1234", "Call me"}, {"2345", ""}}));
    EXPECT_EQ(window->queue().gintQueueCount(), 2);
    EXPECT_TRUE(window->queue().gstrQueuePending());
    // After a successful add, every recipient label goes back to "None", the person list goes back
    // to its placeholder, and the message box is emptied, ready for the next entry.
    EXPECT_EQ(window->lblPin1.caption(), "None");
    EXPECT_EQ(window->lblCompanyName.caption(), "None");
    EXPECT_EQ(window->lblModemNumber.caption(), "None");
    EXPECT_EQ(window->cboPersons.listIndex(), -1);
    EXPECT_EQ(window->cboPersons.text(), "User List");
    EXPECT_EQ(window->txtMessage.text(), "");
}

// The first queued entry fixes the company. Dario belongs to another company, so his entry gets
// the Information box and the queue stays at one row.
TEST_F(RecipientsTest, EntriesOfAnotherCompanyAreRefused) {
    add("Ana", "One");
    add("Dario", "Two");
    EXPECT_EQ(boxTexts(),
              std::vector<std::string>{"In a queue you can only send messages users in the same paging company"});
    EXPECT_EQ(rt.boxes()[0].request.icon, forms::BoxIcon::Information);
    EXPECT_EQ(window->queue().gintQueueCount(), 1);
    EXPECT_EQ(queueRows(), 1);
    // With one entry queued, no person chosen meets the company rule first.
    rt.clearRecords();
    typeMessage("Three");
    window->AddToQueue();
    EXPECT_EQ(boxTexts(),
              std::vector<std::string>{"In a queue you can only send messages users in the same paging company"});
    EXPECT_EQ(window->queue().gintQueueCount(), 1);
}

// Ana is chosen but the message is empty, so only the message rule applies.
TEST_F(RecipientsTest, EmptyMessageIsRefused) {
    add("Ana", "");
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"You must type the message before adding it to the queue"});
    EXPECT_EQ(window->queue().gintQueueCount(), 0);
    EXPECT_EQ(queueRows(), 0);
    EXPECT_EQ(window->lblPin1.caption(), "1234");  // a refused entry resets nothing
}

TEST_F(RecipientsTest, ChoosingAPersonFillsTheRecipientAndKeepsWhatALookupDoesNotFind) {
    // The pin and company are stored with surrounding spaces to see which captions keep them.
    // Clearing and refilling the list makes both new people choosable.
    addPerson("O'Hara", " 777 ", "  Metro ");
    addPerson("Zelda", "888", "Gone Co");  // no Paging row of that name
    window->cboPersons.clear();
    fillPersons();

    choosePerson("O'Hara");
    EXPECT_EQ(window->lblPin1.caption(), " 777 ");  // as stored
    // The company is shown trimmed ("  Metro " becomes "Metro"), while the pin at the line above
    // keeps its spaces. The modem number and password come from the Paging row named Metro.
    EXPECT_EQ(window->lblCompanyName.caption(), "Metro");
    EXPECT_EQ(window->lblModemNumber.caption(), "5559876");
    EXPECT_EQ(window->call().gstrPassword, "METROPW");

    // The lookup for Gone Co finds nothing. Pin and company still update, while the modem number
    // and password keep Metro's values from the previous choice, and no box is shown.
    choosePerson("Zelda");
    EXPECT_EQ(window->lblPin1.caption(), "888");
    EXPECT_EQ(window->lblCompanyName.caption(), "Gone Co");
    EXPECT_EQ(window->lblModemNumber.caption(), "5559876");
    EXPECT_EQ(window->call().gstrPassword, "METROPW");
    EXPECT_TRUE(rt.boxes().empty());
}

TEST_F(RecipientsTest, GroupListHoldsOnlyCapitalGroupTablesSorted) {
    // With no group tables, the list is empty and shows its placeholder text.
    window->StartGroupPaging();
    EXPECT_TRUE(window->cboGroups1.items().empty());
    EXPECT_EQ(window->cboGroups1.text(), "Groups Paging");

    // Only tables whose names begin with "GROUP" in capitals are listed, so GroupOther is left
    // out. The list is sorted, which puts GROUPAdmin before GROUPSales even though Sales was
    // created first.
    data::createGroupTable(*shared.gdbMain, "GROUPSales");
    data::createGroupTable(*shared.gdbMain, "GroupOther");
    data::createGroupTable(*shared.gdbMain, "GROUPAdmin");
    choosePerson("Ana");
    // Entering group mode clears the single-recipient labels that choosing Ana had filled.
    window->StartGroupPaging();
    EXPECT_EQ(window->cboGroups1.items(), (std::vector<std::string>{"GROUPAdmin", "GROUPSales"}));
    EXPECT_TRUE(window->cboGroups1.visible());
    EXPECT_EQ(window->call().gstrPagingMode, app::PagingMode::Group);
    EXPECT_EQ(window->lblPin1.caption(), "None");
    EXPECT_EQ(window->lblCompanyName.caption(), "None");
    EXPECT_EQ(window->lblModemNumber.caption(), "None");
    EXPECT_EQ(window->cboPersons.text(), "Ana");  // the person's choice is left alone

    // Adding to the queue goes back to single mode but leaves the list shown.
    add("Bruno", "x");
    EXPECT_EQ(window->call().gstrPagingMode, app::PagingMode::Single);
    EXPECT_TRUE(window->cboGroups1.visible());
}

TEST_F(RecipientsTest, StoredMessageComesBackAndAnEmptyStoreKeepsIt) {
    typeMessage("draft");
    // Retrieving when nothing has been stored empties the message box instead of keeping "draft".
    window->RetrieveMessage();  // nothing stored yet
    EXPECT_EQ(window->txtMessage.text(), "");

    typeMessage("  first  ");
    window->StoreMessage();
    typeMessage("");
    // Storing an empty message is refused with an Exclamation box, and the earlier store survives.
    // Retrieving then returns "  first  " untrimmed.
    window->StoreMessage();
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"Message box is empty, please type a message"});
    EXPECT_EQ(rt.boxes()[0].request.icon, forms::BoxIcon::Exclamation);
    window->RetrieveMessage();
    EXPECT_EQ(window->txtMessage.text(), "  first  ");
}

}  // namespace
}  // namespace tv::test
