// Send's checks, each in its place in the order: what stops a page before
// anything is dialled, what the operator is told, and in what state the
// window and the port are left.
#include <functional>
#include <ostream>
#include <string>

#include "app/call_fixture.h"

namespace tv::test {
namespace {

// Each table row's arrange function receives a SendCheckTest&, and these using-declarations make
// the fixture's protected members public so those lambdas can reach them.
class SendCheckTest : public CallFixture {
public:
    // The table's arrangements reach the fixture through these.
    using CallFixture::addPerson;
    using CallFixture::choosePerson;
    using CallFixture::dir;
    using CallFixture::shared;
    using CallFixture::typeMessage;
    using CallFixture::window;

protected:
    // True only when every listed control is enabled. Each case must end with the window fully
    // usable, whatever Send disabled or left alone along the way.
    bool commandsEnabled() const {
        return window->Image4.enabled() && window->Image11.enabled() && window->SSCommand3.enabled() &&
               window->SSCommand7.enabled() && window->SSCommand11.enabled() && window->cboPersons.enabled() &&
               window->mnuFile.enabled() && window->mnuEdit.enabled() && window->mnuHelp.enabled() &&
               window->mnuMisc.enabled() && window->txtMessage.enabled();
    }
};

// One row of the send table: how to set up the refusal, the single box expected, and whether the
// port reads open afterwards.
struct SendCheck {
    const char* name;
    // Runs after the setup opener is hooked and before SendPage, so any setup request made during
    // Send is captured.
    std::function<void(SendCheckTest&)> arrange;
    std::string box;  // the one box expected ("" for none)
    // Read after run(1000). Only the group-mode-without-a-group row expects true.
    bool portOpenAfter;
    // Test names show the case, not its bytes.
    friend void PrintTo(const SendCheck& c, std::ostream* os) { *os << c.name; }
};

class SendCheckTable : public SendCheckTest, public ::testing::WithParamInterface<SendCheck> {};

TEST_P(SendCheckTable, StopsWithoutDialling) {
    const SendCheck& c = GetParam();
    std::vector<int> setupTabs;
    // Records the tab numbers that the window asks the setup window to open, instead of opening a
    // form. Rows with no box expect exactly one request, for tab 0; rows with a box expect none.
    window->setSetupOpener([&](int tab) { setupTabs.push_back(tab); });
    c.arrange(*this);
    window->SendPage();
    // The second of clock lets any timer-driven step after SendPage run, so a dial that would
    // happen late is still caught.
    run(1000);

    if (c.box.empty()) {
        EXPECT_TRUE(rt.boxes().empty());
        EXPECT_EQ(setupTabs, std::vector<int>{0});
    } else {
        EXPECT_EQ(boxTexts(), std::vector<std::string>{c.box});
        EXPECT_TRUE(setupTabs.empty());
    }
    EXPECT_EQ(peer->dialled(), "");
    // Besides the peer seeing no dial, no ATD command may appear anywhere in what it received.
    EXPECT_EQ(peer->received().find("ATD"), std::string::npos) << peer->received();
    EXPECT_EQ(window->MSComm1.portOpen(), c.portOpenAfter);
    EXPECT_TRUE(idle());
    EXPECT_TRUE(commandsEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Send, SendCheckTable,
    ::testing::Values(
        SendCheck{"NoModemSettingsOpensTheModemTab",
                  [](SendCheckTest& t) {
                      // Without modem.cfg there are no modem settings at all, so Send asks for the
                      // Modem tab and shows no box.
                      std::filesystem::remove(t.dir / "modem.cfg");
                      t.choosePerson("Ana");
                      t.typeMessage("Hello");
                  },
                  "", false},
        SendCheck{"UpperCaseModemSettingsDoNotCount",
                  [](SendCheckTest& t) {
                      // The file is looked up by its exact name, so MODEM.CFG counts as missing
                      // and behaves like the row above.
                      std::filesystem::rename(t.dir / "modem.cfg", t.dir / "MODEM.CFG");
                      t.choosePerson("Ana");
                      t.typeMessage("Hello");
                  },
                  "", false},
        SendCheck{"NoPersonIsAskedBeforeTheMessage", [](SendCheckTest& t) { t.typeMessage(""); },
                  "You have to select somebody before sending a page", false},
        SendCheck{"BlankMessage",
                  [](SendCheckTest& t) {
                      t.choosePerson("Ana");
                      // For Send a blank message counts as empty, whereas AddToQueue stores blanks
                      // as an empty message.
                      t.typeMessage("   ");
                  },
                  "You have to type a message", false},
        SendCheck{"GroupModeWithoutAGroupLeavesThePortOpen",
                  [](SendCheckTest& t) {
                      // Entering group mode without choosing a group. This is the one row that
                      // leaves the port open.
                      t.window->StartGroupPaging();
                      t.typeMessage("Hello");
                  },
                  "You must select a group before sending the messages", true},
        // Eve's company is not stored: the modem-number label still shows
        // Ana's company's number, which must not be dialled for Eve.
        SendCheck{"CompanyNotStoredDialsNothing",
                  [](SendCheckTest& t) {
                      t.addPerson("Eve", "5678", "Ghost");
                      t.window->cboPersons.addItem("Eve");
                      t.choosePerson("Ana");
                      t.choosePerson("Eve");
                      // ASSERT_EQ inside this void lambda returns only from the lambda, so a
                      // failure here is reported and the test still goes on to SendPage.
                      ASSERT_EQ(t.window->lblModemNumber.caption(), "5551234");
                      t.typeMessage("Hello");
                  },
                  "Password not supplied for this paging company", false},
        SendCheck{"PersonDeletedSinceChosen",
                  [](SendCheckTest& t) {
                      t.choosePerson("Ana");
                      // The row is deleted after Ana is chosen, so Send's fresh lookup of the
                      // person fails and the box names her.
                      t.shared.gdbMain->deleteWhere("Persons", "Name", "Ana");
                      t.typeMessage("Hello");
                  },
                  "Ana was not found among the persons (it may have been deleted meanwhile), so nothing was sent. "
                  "Choose the person again.",
                  false},
        // Settings that give no dial command: nothing is dialled, not even on
        // the default port, and the box names the setting to fix and what
        // modem.cfg holds for it.
        SendCheck{"PortItemUnset",
                  [](SendCheckTest& t) {
                      // Resetting the optional port item leaves it empty, the same as an empty
                      // first item in modem.cfg.
                      t.shared.gvarCommPort().reset();
                      t.choosePerson("Ana");
                      t.typeMessage("Hello");
                  },
                  std::string(res::call::NoDialPortText.en) +
                      "\n\nmodem.cfg: the port item (item 1 of 8) is empty; it must be 1, 2, 3 or 4.",
                  false},
        SendCheck{"PortItemOutOfRange",
                  [](SendCheckTest& t) {
                      // Nine falls outside the accepted 1 to 4, so no dial command results.
                      t.shared.gvarCommPort() = "9";
                      t.choosePerson("Ana");
                      t.typeMessage("Hello");
                  },
                  std::string(res::call::NoDialPortText.en) +
                      "\n\nmodem.cfg: the port item (item 1 of 8) is \"9\"; it must be 1, 2, 3 or 4.",
                  false},
        SendCheck{"ShortModemCfgLeftNoDialCommand",
                  [](SendCheckTest& t) {
                      t.shared.gstrDialCommand.clear();  // start-up's read of modem.cfg failed
                      t.choosePerson("Ana");
                      t.typeMessage("Hello");
                  },
                  std::string(res::call::NoDialModeText.en), false},
        SendCheck{"EmptyGroupTableFindsNoCompany",
                  [](SendCheckTest& t) {
                      // A group table with no rows: choose(0) picks it, no member gives a company,
                      // and Send stops at the password box.
                      data::createGroupTable(*t.shared.gdbMain, "GROUPEmpty");
                      t.window->StartGroupPaging();
                      t.window->cboGroups1.choose(0);
                      t.typeMessage("Hello");
                  },
                  "Password not supplied for this paging company", false}),
    [](const auto& info) { return std::string(info.param.name); });

// Uses the same arrangement as the row GroupModeWithoutAGroupLeavesThePortOpen, but looks at the
// window right after SendPage, before the clock runs, and then again after one second.
TEST_F(SendCheckTest, GroupModeWithoutAGroupShowsWaitingAndThePortReadsOpen) {
    window->StartGroupPaging();
    typeMessage("Hello");
    window->SendPage();
    EXPECT_EQ(window->SSPanel1.caption(), "Waiting for response");
    EXPECT_EQ(window->pnlReliable.caption(), "Tessivar 1.1");
    EXPECT_EQ(rt.boxes().at(0).request.title, "Select first");
    run(1000);
    // The port panel is updated on the clock, so it is read only after run(1000).
    EXPECT_EQ(window->SSPanel3.caption(), "Port: Open");
    EXPECT_EQ(window->call().gstrPagingMode, app::PagingMode::Group);
}

// Nothing is dialled without a password, so the queue waits for the next
// call instead of being dropped with the page that could not go.
TEST_F(SendCheckTest, MissingPasswordHangsUpAndKeepsTheQueue) {
    // One page is queued for Bruno first. Eve's company Ghost has no Paging row, so Send finds no
    // password.
    choosePerson("Bruno");
    typeMessage("Queued");
    window->AddToQueue();
    ASSERT_EQ(queueRows(), 1);
    addPerson("Eve", "5678", "Ghost");
    window->cboPersons.addItem("Eve");
    choosePerson("Eve");
    typeMessage("Hello");
    window->SendPage();
    // The queued row, its count and the pending flag all survive the refused send.
    EXPECT_EQ(queueRows(), 1);
    EXPECT_EQ(window->queue().gintQueueCount(), 1);
    EXPECT_TRUE(window->queue().gstrQueuePending());
    ASSERT_EQ(rt.boxes().size(), 1u);
    EXPECT_EQ(rt.boxes()[0].request.title, "Password not supplied");
    EXPECT_EQ(rt.boxes()[0].request.icon, forms::BoxIcon::Critical);
    // The box comes after the hang-up: the port is already closed.
    EXPECT_FALSE(window->MSComm1.portOpen());
}

TEST_F(SendCheckTest, DialModeInOtherLettersStillDials) {
    auto c = designConfig();
    c.DialMode = "tone";
    writeModemConfig(c);
    // Clearing the stored dial command makes applyModemConfig build it again from the file, so
    // "tone" in lower case must still produce the ATDT prefix.
    shared.gstrDialCommand.clear();
    applyModemConfig();
    choosePerson("Ana");
    typeMessage("Hello");
    window->SendPage();
    run(1000);
    EXPECT_EQ(peer->dialled(), "ATDT5551234");
}

TEST_F(SendCheckTest, ApostropheInTheModemNumberIsOnlyData) {
    data::createGroupTable(*shared.gdbMain, "GROUPQuote");
    auto group = shared.gdbMain->openRecordset("GROUPQuote", db::Type::Dynaset);
    group->addNew();
    group->setField("GroupPerson", "Ana");
    group->setField("GroupPersonPin", "1234");
    // The quotes in this value must be taken as part of the modem number. No Paging company
    // matches it, so Send stops at the password box and the window returns to idle.
    group->setField("GroupModemNumber", "x' OR '1'='1");
    group->update();
    window->StartGroupPaging();
    window->cboGroups1.choose(0);
    typeMessage("Hello");
    window->SendPage();
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"Password not supplied for this paging company"});
    EXPECT_TRUE(idle());
}

}  // namespace
}  // namespace tv::test
