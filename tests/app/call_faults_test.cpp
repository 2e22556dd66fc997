// Faults of the line and of the page log under a call, over the real serial
// layer and the modem peer: a page is logged only when its bytes left, a
// failed call keeps the queue, and no handler trips over state that changed
// while one of its boxes was open.
#include <algorithm>
#include <fstream>
#include <iterator>

#include "app/call_fixture.h"
#include "data/text.h"
#include "resources/texts.h"

namespace tv::test {
namespace {

class CallFaultTest : public CallFixture {
protected:
    void sendToAna(const std::string& message = "Hello Ana") {
        choosePerson("Ana");
        typeMessage(message);
        window->SendPage();
        ASSERT_TRUE(runUntil([&] { return window->Timer2.enabled(); }, 10000));
    }

    // Runs the schedule on until just after tick `tick` (counted from CONNECT).
    void runToTick(int tick) {
        while (window->Timer2.enabled() && window->call().mintTick < tick) run(kStepMs);
    }

    std::string log() const {
        std::ifstream in(dir / "logfile.dat", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    bool hasBox(std::string_view text) const {
        for (const auto& b : rt.boxes())
            if (b.request.text.find(text) != std::string::npos) return true;
        return false;
    }

    bool queueKept() {
        return queueRows() == 1 && window->queue().gintQueueCount() == 1 && window->queue().gstrQueuePending();
    }

    void useXonXoff() {
        auto c = designConfig();
        c.Handshaking = "1";
        writeModemConfig(c);
        applyModemConfig();
    }
};

// The queued page's log line cannot be written; while its "Error" box is open
// the terminal says the unit is invalid and the hang-up drops the queue. After
// OK the queue step must not touch the record set that is gone.
TEST_F(CallFaultTest, QueueStepSurvivesAHangUpUnderItsLogBox) {
    queueBruno();
    std::filesystem::create_directory(dir / "logfile.dat");
    bool hungUpUnderBox = false;
    rt.setResponder([&](const forms::MessageBoxSpec& box) {
        if (box.title == "Error" && window->call().mintTick > 14 && !hungUpUnderBox) {
            peer->inject("\r\nUnit invalid\r\n");
            for (int i = 0; i < 20 && window->MSComm1.portOpen(); ++i) rt.advance(kStepMs);
            hungUpUnderBox = !window->MSComm1.portOpen();
        }
        return forms::Answer::Ok;
    });
    sendToAna();
    ASSERT_TRUE(runUntil([&] { return idle(); }, 40000));
    run(5000);
    EXPECT_TRUE(hungUpUnderBox);
    EXPECT_TRUE(idle());
    EXPECT_TRUE(window->call().riders.empty());
    EXPECT_EQ(queueRows(), 0);  // an invalid unit empties the queue, as ever
}

// XOFF holds the message on the line: it is not logged, the call does not end
// as a success, the queue is kept, and closing tells what was dropped.
TEST_F(CallFaultTest, OutputHeldByXoffIsNeitherLoggedNorReportedSent) {
    useXonXoff();
    queueBruno();
    sendToAna("Held back");
    runToTick(8);
    peer->xoff();
    ASSERT_TRUE(runUntil([&] { return idle(); }, 40000));
    run(3000);

    EXPECT_EQ(log(), "");
    EXPECT_NE(window->SSPanel1.caption(), "End of Transmission - Successful");
    EXPECT_NE(window->SSPanel1.caption(), "End of Transmission");
    EXPECT_TRUE(hasBox(res::call::LineHeldText.en));
    EXPECT_TRUE(hasBox("never left"));  // closing reported the dropped bytes
    EXPECT_TRUE(queueKept());
    EXPECT_EQ(peer->received().find("Held back"), std::string::npos);
    EXPECT_FALSE(window->MSComm1.portOpen());
    EXPECT_TRUE(window->txtMessage.enabled());
}

// XOFF for a moment only: the page goes out once XON came, and only then is
// it logged; the call ends as usual.
TEST_F(CallFaultTest, PageHeldForAMomentIsLoggedOnceItLeft) {
    useXonXoff();
    sendToAna("Slow line");
    runToTick(8);
    peer->xoff();
    runToTick(9);
    ASSERT_GT(window->MSComm1.pendingOutput(), 0u);
    EXPECT_EQ(log(), "");  // written to the port, not yet sent
    peer->xon();
    ASSERT_TRUE(runUntil([&] { return idle(); }, 40000));
    EXPECT_NE(log().find("Message: Slow line\r\n"), std::string::npos) << log();
    EXPECT_EQ(window->SSPanel1.caption(), "End of Transmission - Successful");
}

// The line goes away while XOFF holds the message back: the box names the
// port and why, the page is not logged, and the queue is kept.
TEST_F(CallFaultTest, LineLostUnderAHeldPageNamesThePortAndWhy) {
    useXonXoff();
    queueBruno();
    sendToAna("Held back");
    runToTick(8);
    peer->xoff();
    runToTick(9);
    ASSERT_GT(window->MSComm1.pendingOutput(), 0u);
    rt.clearRecords();
    pty.closeMaster();
    for (int i = 0; i < 30 && !idle(); ++i) rt.advance(kStepMs);
    ASSERT_TRUE(idle());
    ASSERT_EQ(rt.boxes().size(), 1u);
    const std::string& text = rt.boxes()[0].request.text;
    EXPECT_NE(text.find("COM2 ("), std::string::npos) << text;
    EXPECT_NE(text.find("stopped working"), std::string::npos) << text;
    EXPECT_EQ(text.find(res::call::CarrierLost.en), std::string::npos) << text;
    EXPECT_EQ(log(), "");
    EXPECT_TRUE(queueKept());
}

// NO CARRIER mid-call: the call ends as failed and the queue is kept.
TEST_F(CallFaultTest, NoCarrierEndsTheCallAsFailed) {
    queueBruno();
    sendToAna();
    runToTick(6);
    peer->noCarrier();
    ASSERT_TRUE(runUntil([&] { return idle(); }, 5000));
    run(20000);
    EXPECT_FALSE(window->MSComm1.portOpen());
    EXPECT_EQ(window->lblTerminal.caption(), res::call::CarrierLost.en);
    EXPECT_TRUE(hasBox(res::call::CarrierLostText.en));
    EXPECT_NE(window->SSPanel1.caption(), "End of Transmission - Successful");
    EXPECT_TRUE(queueKept());
    EXPECT_EQ(log(), "");
}

// Line breaks, a tab and control characters in the message: one field on the
// line (a tab is a blank there, like a line break), the message as typed in
// the log, and the Chars count tells the same length.
TEST_F(CallFaultTest, MessageGoesOutAsOneField) {
    choosePerson("Ana");
    window->txtMessage.setText("Call me\r\nat home\tnow\x01");
    rt.advance(250);
    EXPECT_EQ(window->Label7.caption(), "Chars:  19");
    window->SendPage();
    ASSERT_TRUE(runUntil([&] { return idle(); }, 40000));
    const auto lines = peer->onlineLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Call me at home now"), lines.end());
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "at home\tnow\x01"), 0);
    EXPECT_EQ(window->SSPanel1.caption(), "End of Transmission - Successful");
    const std::string entry = log();
    EXPECT_NE(entry.find("Message: Call me\r\nat home\tnow\x01\r\n"), std::string::npos) << entry;
}

// A queued page goes out as one field too, and is logged as stored.
TEST_F(CallFaultTest, QueuedPageWithATabGoesOutAsOneFieldAndIsLoggedAsStored) {
    choosePerson("Bruno");
    typeMessage("col1\tcol2\r\nline 2");
    window->AddToQueue();
    ASSERT_EQ(queueRows(), 1);
    sendToAna();
    ASSERT_TRUE(runUntil([&] { return idle(); }, 60000));
    const auto lines = peer->onlineLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "col1 col2 line 2"), lines.end());
    EXPECT_NE(log().find("Unit: 2345 Message: col1\tcol2\r\nline 2\r\n"), std::string::npos) << log();
}

TEST(OneLineField, LineBreaksBecomeABlankOtherControlsGo) {
    EXPECT_EQ(data::oneLineField("a\r\nb\rc\nd"), "a b c d");
    EXPECT_EQ(data::oneLineField("a\r\n\r\nb"), "a  b");
    EXPECT_EQ(data::oneLineField(std::string("x\0y\ty\x1b\x7fz", 8)), "xy yz");
    EXPECT_EQ(data::oneLineField("Se\xc3\xb1or"), "Se\xc3\xb1or");
}

// The line vanishes while idle: the port closes, the status and a box say so,
// and the queue, its count and the paging mode are kept.
TEST_F(CallFaultTest, LineLostWhileIdleKeepsTheQueue) {
    queueBruno();
    window->InitializeModem();
    ASSERT_TRUE(window->MSComm1.portOpen());
    run(1500);
    window->StartGroupPaging();
    rt.clearRecords();
    pty.closeMaster();
    for (int i = 0; i < 30 && window->MSComm1.portOpen(); ++i) rt.advance(kStepMs);
    EXPECT_FALSE(window->MSComm1.portOpen());
    EXPECT_EQ(window->SSPanel3.caption(), "Port: Closed");
    ASSERT_EQ(rt.boxes().size(), 1u);
    EXPECT_EQ(rt.boxes()[0].request.title, "Error");
    EXPECT_TRUE(hasBox(res::call::LineLostText.en));
    EXPECT_TRUE(queueKept());
    EXPECT_EQ(window->call().gstrPagingMode, app::PagingMode::Group);
    rt.advance(3000);
    EXPECT_EQ(rt.boxes().size(), 1u);  // told once
}

}  // namespace
}  // namespace tv::test

namespace tv::test {
namespace {

// A termination signal in a call: the modem hangs up, the port closes (its
// lock goes with it), the queue stays and the program ends.
TEST_F(CallFaultTest, TerminationSignalInACallHangsUpAndEnds) {
    queueBruno();
    sendToAna();
    runToTick(4);
    window->EndOnSignal();
    run(300);
    EXPECT_FALSE(window->MSComm1.portOpen());
    EXPECT_EQ(peer->onlineLines().back(), "ATH+++");
    EXPECT_TRUE(rt.quitCalled());
    EXPECT_EQ(queueRows(), 1);
}

}  // namespace
}  // namespace tv::test

namespace tv::test {
namespace {

// A refused Add to queue whose box is open while the idle port reads an
// invalid-unit answer: the hang-up under the box empties the queue, and the
// refusal must not take the count below nothing afterwards.
TEST_F(CallFaultTest, RefusedQueueEntryCountsRightAfterAHangUpUnderItsBox) {
    window->InitializeModem();
    run(1500);
    queueBruno();
    rt.setResponder([&](const forms::MessageBoxSpec&) {
        peer->inject("\r\nUnit invalid\r\n");
        for (int i = 0; i < 20 && window->MSComm1.portOpen(); ++i) rt.advance(kStepMs);
        return forms::Answer::Ok;
    });
    window->AddToQueue();  // nobody chosen: the company label reads "None"
    // The refusal, and within it the hang-up's naming of the page it dropped.
    ASSERT_EQ(rt.boxes().size(), 2u);
    EXPECT_NE(rt.boxes()[1].request.text.find("Unit 2345: Queued for Bruno"), std::string::npos);
    EXPECT_FALSE(window->MSComm1.portOpen());
    EXPECT_EQ(queueRows(), 0);
    EXPECT_EQ(window->queue().gintQueueCount(), 0);
}

}  // namespace
}  // namespace tv::test

namespace tv::test {
namespace {

// A page log that cannot be written does not hold the line: the call runs
// to its end and hangs up on time, and the operator hears of the missing
// lines once, after the line is down, however long the box stays up.
TEST_F(CallFaultTest, AnUnwritableLogNeverHoldsTheLine) {
    queueBruno();
    std::filesystem::create_directory(dir / "logfile.dat");
    struct Seen {
        bool portOpen;
        bool callTimer;
        std::string result;
    };
    std::vector<Seen> errors;
    rt.setResponder([&](const forms::MessageBoxSpec& box) {
        if (box.title == "Error") {
            errors.push_back({window->MSComm1.portOpen(), !idle(), window->SSPanel1.caption()});
            for (int i = 0; i < 450; ++i) run(kStepMs);  // the operator is away for 45 s
        }
        return forms::Answer::Ok;
    });
    sendToAna();
    ASSERT_TRUE(runUntil([&] { return idle(); }, 60000));
    run(2000);

    ASSERT_EQ(errors.size(), 1u) << "told once, for both pages";
    EXPECT_FALSE(errors[0].portOpen);
    EXPECT_FALSE(errors[0].callTimer);
    EXPECT_EQ(errors[0].result, "Queue sent");
    EXPECT_TRUE(hasBox("Cannot append to logfile.dat"));
    EXPECT_TRUE(hasBox("Pages sent but missing from the page log: 2."));
    EXPECT_NE(peer->received().find("Queued for Bruno"), std::string::npos);
    EXPECT_EQ(peer->hangUps(), 1);
}

// A page whose bytes left is in the log before the program ends, also when
// the program ends between its write and the schedule's next look: by Yes to
// the quit question (true) or by a termination signal (false).
class ProgramEndTest : public CallFaultTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ProgramEndTest, APageThatLeftIsLoggedBeforeTheProgramEnds) {
    const bool byQuit = GetParam();
    useXonXoff();
    choosePerson("Ana");
    typeMessage("Last words");
    window->SendPage();
    ASSERT_TRUE(runUntil([&] { return window->Timer2.enabled(); }, 10000));
    runToTick(8);
    peer->xoff();
    runToTick(9);
    ASSERT_GT(window->MSComm1.pendingOutput(), 0u);
    peer->xon();  // the line takes it now; the schedule has not looked yet
    rt.setResponder([](const forms::MessageBoxSpec&) { return forms::Answer::Yes; });
    if (byQuit) {
        bool cancel = false;
        window->ConfirmQuit(cancel);
    } else {
        window->EndOnSignal();
    }
    EXPECT_TRUE(rt.quitCalled());
    EXPECT_NE(log().find("Message: Last words\r\n"), std::string::npos) << log();
}

INSTANTIATE_TEST_SUITE_P(Ends, ProgramEndTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Quit" : "Signal"; });

// The queue's rows removed under a running call (by another program): the
// call says so and never reports the queue sent.
TEST_F(CallFaultTest, QueueRowsGoneUnderTheCallAreAFailureNotQueueSent) {
    queueBruno();
    // Another program (a second copy at its start) empties the queue.
    db::Database::open(dir / "quenlo1.mdb")->deleteAll("Queue");
    choosePerson("Ana");
    typeMessage("Hello Ana");
    window->SendPage();
    ASSERT_TRUE(runUntil([&] { return idle(); }, 60000));
    run(1000);

    EXPECT_NE(window->SSPanel1.caption(), "Queue sent");
    EXPECT_EQ(window->SSPanel1.caption(), "Queue not sent");
    EXPECT_TRUE(hasBox("Queued pages were removed from the database by another program, so they were not sent: "
                       "1.\n\nUnit 2345: Queued for Bruno"));
    EXPECT_NE(log().find("Message: Hello Ana"), std::string::npos);  // the single page went
    EXPECT_EQ(log().find("Queued for Bruno"), std::string::npos);
    EXPECT_EQ(window->queue().gintQueueCount(), 0);
    EXPECT_FALSE(window->queue().gstrQueuePending());
}

}  // namespace
}  // namespace tv::test
