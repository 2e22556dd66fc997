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
        return queueRows() == 1 && window->call().gintQueueCount == 1 && window->call().gstrQueuePending == "True";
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
    EXPECT_FALSE(shared.grsQueue);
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

// Line breaks and control characters in the message: one field on the line,
// one line in the log, and the Chars count tells the same length.
TEST_F(CallFaultTest, MessageGoesOutAsOneField) {
    choosePerson("Ana");
    window->txtMessage.setText("Call me\r\nat home\tnow\x01");
    rt.advance(250);
    EXPECT_EQ(window->Label7.caption(), "Chars:  18");
    window->SendPage();
    ASSERT_TRUE(runUntil([&] { return idle(); }, 40000));
    const auto lines = peer->onlineLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Call me at homenow"), lines.end());
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "at home\tnow\x01"), 0);
    EXPECT_EQ(window->SSPanel1.caption(), "End of Transmission - Successful");
    const std::string entry = log();
    EXPECT_NE(entry.find("Message: Call me at homenow\r\n"), std::string::npos) << entry;
    EXPECT_EQ(std::count(entry.begin(), entry.end(), '\n'), 1);
}

TEST(OneLineField, LineBreaksBecomeABlankOtherControlsGo) {
    EXPECT_EQ(data::oneLineField("a\r\nb\rc\nd"), "a b c d");
    EXPECT_EQ(data::oneLineField("a\r\n\r\nb"), "a  b");
    EXPECT_EQ(data::oneLineField(std::string("x\0y\ty\x1b\x7fz", 8)), "xyyz");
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
    EXPECT_EQ(window->call().gstrPagingMode, "GROUP");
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
    ASSERT_EQ(rt.boxes().size(), 1u);
    EXPECT_FALSE(window->MSComm1.portOpen());
    EXPECT_EQ(queueRows(), 0);
    EXPECT_EQ(window->call().gintQueueCount, 0);
}

}  // namespace
}  // namespace tv::test
