// A call whose line or page log fails under it: the program keeps running,
// the call ends through the hang-up and the window is usable again.
#include "app/call_fixture.h"

namespace tv::test {
namespace {

class CallReliabilityTest : public CallFixture {
protected:
    void startCall() {
        choosePerson("Ana");
        typeMessage("Hello");
        window->SendPage();
        ASSERT_TRUE(runUntil([&] { return window->Timer2.enabled(); }, 10000));
    }

    bool windowUsable() const {
        return window->Image4.enabled() && window->SSCommand3.enabled() && window->cboPersons.enabled() &&
               window->mnuFile.enabled() && window->txtMessage.enabled() && window->SSCommand6.enabled();
    }

    bool anErrorBox() const {
        for (const auto& b : rt.boxes())
            if (b.request.title == "Error" && !b.request.text.empty()) return true;
        return false;
    }
};

TEST_F(CallReliabilityTest, LineThatVanishesMidCallEndsTheCall) {
    startCall();
    run(3000);
    pty.closeMaster();
    // The peer's end is gone: only the program's clock moves now.
    for (int i = 0; i < 100 && !idle(); ++i) rt.advance(kStepMs);
    EXPECT_TRUE(idle());
    EXPECT_FALSE(window->MSComm1.portOpen());
    EXPECT_TRUE(windowUsable());
    EXPECT_TRUE(anErrorBox());
    rt.advance(5000);  // later readings find the port closed
    EXPECT_EQ(window->SSPanel3.caption(), "Port: Closed");
}

TEST_F(CallReliabilityTest, PagesQueuedOnAFailedLineWaitForTheNextCall) {
    choosePerson("Bruno");
    typeMessage("Queued");
    window->AddToQueue();
    startCall();
    run(3000);
    pty.closeMaster();
    for (int i = 0; i < 100 && !idle(); ++i) rt.advance(kStepMs);
    ASSERT_TRUE(idle());
    EXPECT_EQ(queueRows(), 1);
    EXPECT_EQ(window->queue().gintQueueCount(), 1);
    EXPECT_TRUE(window->queue().gstrQueuePending());
    EXPECT_FALSE(window->call().gintCallFailed);
}

TEST_F(CallReliabilityTest, PortClosedUnderTheScheduleEndsAtTheNextWrite) {
    choosePerson("Bruno");
    typeMessage("Queued");
    window->AddToQueue();
    startCall();
    run(4 * 1500);  // ticks 1 to 4: the wake-up is out, the password is next
    ASSERT_TRUE(window->Timer2.enabled());
    window->MSComm1.setPortOpen(false);  // as the setup window's Apply does
    run(1500);                           // tick 5 cannot write the password
    EXPECT_TRUE(idle());
    EXPECT_TRUE(windowUsable());
    EXPECT_TRUE(anErrorBox());
    EXPECT_EQ(peer->received().find("SECRET"), std::string::npos) << peer->received();
    EXPECT_EQ(queueRows(), 1);  // the queued page was not sent: it stays
    run(3000);
    EXPECT_TRUE(idle());
}

TEST_F(CallReliabilityTest, UnwritablePageLogStillCompletesTheCall) {
    std::filesystem::create_directory(dir / "logfile.dat");
    startCall();
    ASSERT_TRUE(runUntil([&] { return idle(); }, 30000));
    run(300);
    EXPECT_EQ(window->SSPanel1.caption(), "End of Transmission - Successful");
    EXPECT_TRUE(anErrorBox());
    const auto lines = peer->onlineLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Hello"), lines.end());
    EXPECT_EQ(lines.back(), "ATH+++");
    EXPECT_TRUE(windowUsable());
}

}  // namespace
}  // namespace tv::test
