// How calls end when they do not end well: a busy line, an invalid unit, a
// terminal that never asks for the ID or never lets us in, a company that
// does not answer, and the operator's Cancel. What matters after each is
// whether the queue survived, what the window says and that it is usable.
#include <ostream>
#include <functional>

#include "app/call_fixture.h"

namespace tv::test {
namespace {

class CallEndingTest : public CallFixture {
protected:
    void sendToAna(const std::string& message = "Hello Ana") {
        choosePerson("Ana");
        typeMessage(message);
        window->SendPage();
    }

    void runUntilConnected() {
        ASSERT_TRUE(runUntil([&] { return window->Timer2.enabled(); }, 10000));
        connectReadAt = now();
    }

    // The schedule tick in which the peer received `text` online (-1: never).
    long long tickOf(const std::string& text) const {
        for (const auto& l : peer->lines())
            if (l.online && l.text == text) return (l.atMs - connectReadAt) / 1500;
        return -1;
    }

    bool windowUsable() const {
        return window->Image4.enabled() && window->SSCommand7.enabled() && window->cboPersons.enabled() &&
               window->mnuFile.enabled() && window->mnuMisc.enabled() && window->txtMessage.enabled() &&
               window->SSCommand6.enabled() && !window->MSComm1.portOpen();
    }

    long long connectReadAt = 0;
};

struct Ending {
    const char* name;
    std::function<void(PeerScript&)> script;
    bool queueSurvives;
    const char* terminalLine;  // lblTerminal afterwards
    const char* box;           // "" when no box
    // Test names show the case, not its bytes.
    friend void PrintTo(const Ending& c, std::ostream* os) { *os << c.name; }
};

class EndingTable : public CallEndingTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(EndingTable, EndsWithTheRightWordsAndQueueFate) {
    const Ending& e = GetParam();
    PeerScript s = script;
    e.script(s);
    peer->setScript(s);
    queueBruno();
    sendToAna();
    ASSERT_FALSE(idle());
    ASSERT_TRUE(runUntil([&] { return idle(); }, 40000));
    run(300);

    EXPECT_EQ(window->lblTerminal.caption(), e.terminalLine);
    if (std::string(e.box).empty())
        EXPECT_TRUE(boxTexts().empty()) << boxTexts().front();
    else
        EXPECT_EQ(boxTexts(), std::vector<std::string>{e.box});
    EXPECT_TRUE(windowUsable());
    EXPECT_EQ(peer->hangUps(), 1);
    // Bruno's page never went out.
    EXPECT_EQ(tickOf("Queued for Bruno"), -1);

    if (e.queueSurvives) {
        EXPECT_EQ(queueRows(), 1);
        EXPECT_EQ(window->queue().gintQueueCount(), 1);
        EXPECT_TRUE(window->queue().gstrQueuePending());
        // The flags that kept the queue are down for the next call.
        EXPECT_FALSE(window->call().gintLineBusy);
        EXPECT_FALSE(window->call().gintLoginFailed);
        EXPECT_FALSE(window->call().gintNoIDRequest);
    } else {
        EXPECT_EQ(queueRows(), 0);
        EXPECT_EQ(window->queue().gintQueueCount(), 0);
        EXPECT_FALSE(window->queue().gstrQueuePending());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Calls, EndingTable,
    ::testing::Values(
        Ending{"BusyOnDial", [](PeerScript& s) { s.dial = PeerScript::Dial::Busy; }, true, "Paging Company is busy",
               "Phone is Busy"},
        Ending{"BusyAfterConnect", [](PeerScript& s) { s.login = PeerScript::Login::BusyAfterConnect; }, true,
               "Paging Company is busy", "Phone is Busy"},
        // The queue is dropped, and the operator learns which pages did not go.
        Ending{"InvalidUnit", [](PeerScript& s) { s.invalidUnits = {"1234"}; }, false,
               "Paging unit is invalid. Aborting!!",
               "Queued pages removed from the queue without being sent: 1.\n\nUnit 2345: Queued for Bruno\n\nSend "
               "them again if they are still needed."},
        Ending{"NoIdRequest", [](PeerScript& s) { s.login = PeerScript::Login::NoIdRequest; }, true,
               "Sending Pin Id", "Paging Company did not send ID request"},
        Ending{"ThirdIdReading", [](PeerScript& s) { s.login = PeerScript::Login::AlwaysId; }, true,
               // The third "ID=" answers the unit number sent at tick 7.
               "Sending Pin Id", "Login was not succesful"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CallEndingTest, NoIdRequestAbortsAtTickSevenAfterThePassword) {
    PeerScript s = script;
    s.login = PeerScript::Login::NoIdRequest;
    peer->setScript(s);
    queueBruno();
    sendToAna();
    runUntilConnected();
    ASSERT_TRUE(runUntil([&] { return idle(); }, 20000));
    run(300);
    EXPECT_EQ(tickOf("SECRET"), 5);
    EXPECT_EQ(tickOf("ATH+++"), 7);
    EXPECT_EQ(tickOf("1234"), -1);
    EXPECT_EQ(tickOf("Hello Ana"), -1);
    EXPECT_TRUE(window->SSCommand7.enabled());
    ASSERT_EQ(rt.boxes().size(), 1u);
    EXPECT_EQ(rt.boxes()[0].request.title, "Aborting transmission");
    EXPECT_EQ(rt.boxes()[0].request.icon, forms::BoxIcon::Exclamation);
    // No message went out, so the page log has no line.
    EXPECT_FALSE(std::filesystem::exists(dir / "logfile.dat"));
}

TEST_F(CallEndingTest, GroupWithoutIdRequestEndsAtTickFiveKeepingItsPages) {
    PeerScript s = script;
    s.login = PeerScript::Login::NoIdRequest;
    peer->setScript(s);
    addGroup("GROUPSales", {"Ana", "Bruno"});
    window->StartGroupPaging();
    window->cboGroups1.choose(0);
    typeMessage("Meeting");
    window->SendPage();
    runUntilConnected();
    ASSERT_TRUE(runUntil([&] { return idle(); }, 20000));
    run(300);
    EXPECT_EQ(tickOf("SECRET"), 5);
    EXPECT_EQ(tickOf("ATH+++"), 5);
    EXPECT_EQ(tickOf("1234"), -1);
    EXPECT_EQ(window->lblTerminal.caption(), "Logon to system");
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"Paging Company did not send ID request"});
    EXPECT_EQ(queueRows(), 2);
    EXPECT_EQ(window->queue().gintQueueCount(), 2);
    EXPECT_TRUE(window->queue().gstrQueuePending());
    EXPECT_EQ(window->call().gstrPagingMode, app::PagingMode::Single);
}

TEST_F(CallEndingTest, BusyKeepsTheCountdownAndTheNextSendStartsAfresh) {
    PeerScript s = script;
    s.dial = PeerScript::Dial::Busy;
    peer->setScript(s);
    sendToAna();
    ASSERT_TRUE(runUntil([&] { return idle(); }, 10000));
    const int waited = window->call().gintSecondsWaited;
    EXPECT_GE(waited, 2);
    run(2000);
    EXPECT_EQ(window->call().gintSecondsWaited, waited);
    EXPECT_EQ(window->Label8.caption(), "Time Out: " + std::string(" ") + std::to_string(45 - waited));

    peer->setScript(script);
    window->SendPage();
    EXPECT_EQ(window->call().gintSecondsWaited, 0);
}

TEST_F(CallEndingTest, DialTimeOutGivesUpAtTheConfiguredSecond) {
    data::ModemConfig c = designConfig();
    c.TimeOut = "5";
    writeModemConfig(c);
    applyModemConfig();
    PeerScript s = script;
    s.dial = PeerScript::Dial::Silent;
    peer->setScript(s);
    queueBruno();
    run(1000);
    EXPECT_EQ(window->Label8.caption(), "Time Out:  5");

    sendToAna();
    std::vector<std::string> countdown;
    for (int i = 0; i < 49; ++i) {
        run(kStepMs);
        if (countdown.empty() || countdown.back() != window->Label8.caption())
            countdown.push_back(window->Label8.caption());
    }
    // 4.9 s after dialling: still waiting for an answer.
    EXPECT_TRUE(window->tmrBefore.enabled());
    EXPECT_TRUE(window->MSComm1.portOpen());
    // Send fell on a reading's second: the reading of that second runs
    // before the dial timer's, so " 1" is never shown before the hang-up.
    EXPECT_EQ(countdown, (std::vector<std::string>{"Time Out:  5", "Time Out:  4", "Time Out:  3", "Time Out:  2"}));

    run(kStepMs);  // 5 s
    EXPECT_TRUE(idle());
    EXPECT_FALSE(window->MSComm1.portOpen());
    EXPECT_EQ(window->lblTerminal.caption(), "Paging company did not answer");
    EXPECT_TRUE(rt.boxes().empty());
    // Nothing went out: the queue waits for the next call.
    EXPECT_EQ(queueRows(), 1);
    EXPECT_EQ(window->queue().gintQueueCount(), 1);
    EXPECT_TRUE(window->queue().gstrQueuePending());
    run(1000);
    // A kept queue leaves the countdown where it stopped.
    EXPECT_EQ(window->Label8.caption(), "Time Out:  0");
    run(300);
    EXPECT_EQ(peer->hangUps(), 1);
}

// NO CARRIER while dialling is the company not answering too: the same
// words, no box, and the queue kept.
TEST_F(CallEndingTest, NoCarrierWhileDiallingIsNoAnswerAndKeepsTheQueue) {
    PeerScript s = script;
    s.dial = PeerScript::Dial::Silent;
    peer->setScript(s);
    queueBruno();
    sendToAna();
    run(2000);
    ASSERT_TRUE(window->tmrBefore.enabled());
    peer->inject("\r\nNO CARRIER\r\n");
    ASSERT_TRUE(runUntil([&] { return idle(); }, 3000));
    EXPECT_EQ(window->lblTerminal.caption(), "Paging company did not answer");
    EXPECT_TRUE(rt.boxes().empty());
    EXPECT_EQ(queueRows(), 1);
    EXPECT_EQ(window->queue().gintQueueCount(), 1);
    EXPECT_FALSE(window->call().gintNoAnswer);
    EXPECT_TRUE(windowUsable());
}

TEST_F(CallEndingTest, CancelWhileIdleEmptiesTheQueue) {
    queueBruno();
    window->SSCommand2.click();
    EXPECT_EQ(queueRows(), 0);
    EXPECT_EQ(window->queue().gintQueueCount(), 0);
    EXPECT_FALSE(window->queue().gstrQueuePending());
    // The port was closed: nothing says goodbye.
    EXPECT_NE(window->Label3.caption(), "Disconnected - Thank you");
}

TEST_F(CallEndingTest, CancelButtonDuringACallSaysGoodbye) {
    queueBruno();
    sendToAna();
    runUntilConnected();
    run(3000);
    ASSERT_FALSE(idle());
    window->SSCommand2.click();
    EXPECT_TRUE(idle());
    EXPECT_EQ(window->Label3.caption(), "Disconnected - Thank you");
    EXPECT_TRUE(windowUsable());
    EXPECT_EQ(queueRows(), 0);
    run(2000);  // later readings find the port closed and leave the words
    EXPECT_EQ(window->Label3.caption(), "Disconnected - Thank you");
    EXPECT_EQ(peer->hangUps(), 1);
}

TEST_F(CallEndingTest, CancelPictureLeavesTheTerminalWindowAsItWas) {
    sendToAna();
    runUntilConnected();
    run(3000);
    ASSERT_FALSE(idle());
    window->Label3.setCaption("as it was");
    window->Image6.mouseDown(forms::MouseButton::Left, 3, 3);
    EXPECT_FALSE(idle());  // the press alone does not cancel
    window->mouseUp(forms::MouseButton::Left, 3, 3);
    EXPECT_TRUE(idle());
    EXPECT_EQ(window->Label3.caption(), "as it was");
    EXPECT_TRUE(windowUsable());
    EXPECT_FALSE(window->call().gintUserCancel);
    run(300);
    EXPECT_EQ(peer->hangUps(), 1);
}

}  // namespace
}  // namespace tv::test
