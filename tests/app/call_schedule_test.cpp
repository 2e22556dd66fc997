// Whole calls over a real pty line: the bytes the terminal receives, on the
// timetable, and what the window and the page log show afterwards.
#include <fstream>
#include <sstream>

#include "app/call_fixture.h"

namespace tv::test {
namespace {

class CallScheduleTest : public CallFixture {
protected:
    // Sends from the Send picture: a press, then the release.
    void pressSend() {
        // The press goes to the picture, but the release goes to the window at a point far from
        // the picture.
        window->Image4.mouseDown(forms::MouseButton::Left, 10, 10);
        window->mouseUp(forms::MouseButton::Left, 5000, 5000);  // released off the picture: still sends
    }

    // The schedule tick in which each online line arrived, counted from the
    // moment CONNECT was read (tick n arrives n * 1.5 s later).
    std::vector<std::pair<long long, std::string>> onlineTicks() const {
        // Integer division puts a line into its tick. A line read 4600 ms after connectReadAt
        // falls in tick 3, since 4600 / 1500 = 3. Lines sent before going online are left out.
        std::vector<std::pair<long long, std::string>> out;
        for (const auto& l : peer->lines())
            if (l.online) out.emplace_back((l.atMs - connectReadAt) / 1500, l.text);
        return out;
    }

    void runUntilConnected() {
        ASSERT_TRUE(runUntil([&] { return window->Timer2.enabled(); }, 10000));
        // The time is taken at the first 100 ms step on which Timer2 is seen enabled, so the tick
        // times are only as fine as the step.
        connectReadAt = now();
    }

    // Returns the page log file from the program folder as text.
    std::string log() { return dir.read("logfile.dat"); }

    long long connectReadAt = 0;
};

TEST_F(CallScheduleTest, SinglePageFollowsTheTimetableAndLogsOnce) {
    choosePerson("Ana");
    typeMessage("  Call the office");
    pressSend();
    // One step lets the dial command reach the peer. During the call the message box and the File
    // menu are locked while SSCommand2 stays enabled.
    run(kStepMs);
    EXPECT_EQ(peer->dialled(), "ATDT5551234");
    EXPECT_FALSE(window->txtMessage.enabled());
    EXPECT_FALSE(window->mnuFile.enabled());
    EXPECT_TRUE(window->SSCommand2.enabled());

    runUntilConnected();
    ASSERT_TRUE(runUntil([&] { return idle(); }, 30000));
    run(300);  // the last bytes reach the peer

    using P = std::pair<long long, std::string>;
    // Two empty lines at tick 3, then the password, pin and message two ticks apart, and the
    // hang-up at 14. The message goes out without the two leading spaces it was typed with.
    EXPECT_EQ(onlineTicks(), (std::vector<P>{{3, ""}, {3, ""}, {5, "SECRET"}, {7, "1234"}, {9, "Call the office"},
                                             {14, ""}, {14, "ATH+++"}}));
    // The peer received every line, dial command included, each ended by a single CR.
    EXPECT_EQ(peer->received(), "ATDT5551234\r\r\rSECRET\r1234\rCall the office\r\rATH+++\r");
    EXPECT_EQ(peer->hangUps(), 1);

    EXPECT_EQ(window->SSPanel1.caption(), "End of Transmission - Successful");
    EXPECT_EQ(window->pnlReliable.caption(), "Authentic acknowledgement");
    EXPECT_EQ(window->Label3.caption(), "Disconnected - Thank you");
    EXPECT_FALSE(window->MSComm1.portOpen());
    EXPECT_TRUE(window->txtMessage.enabled());
    EXPECT_TRUE(window->mnuFile.enabled());

    const std::string entries = log();
    // One newline means one log entry for the one page sent.
    EXPECT_EQ(std::count(entries.begin(), entries.end(), '\n'), 1);
    EXPECT_NE(entries.find(" Unit: 1234 Message: Call the office\r\n"), std::string::npos) << entries;
}

TEST_F(CallScheduleTest, WithoutAcknowledgementBeforeTickFourteenTheResultIsPlain) {
    // The script is copied and changed, then handed to the peer: no acknowledgement, sayGranted
    // set. Send-CR is switched off in the shared state.
    PeerScript s = script;
    s.ack = "";
    s.sayGranted = true;
    peer->setScript(s);
    shared.gintSendCR = 0;
    choosePerson("Ana");
    typeMessage("Hello");
    window->SendPage();
    runUntilConnected();
    ASSERT_TRUE(runUntil([&] { return idle(); }, 30000));
    run(300);  // the last bytes reach the peer
    EXPECT_EQ(onlineTicks().front(), (std::pair<long long, std::string>{3, ""}));
    // The password is the second online line, because with send-CR off only one empty line goes
    // out at tick 3.
    EXPECT_EQ(onlineTicks()[1].second, "SECRET");  // one CR only with send-CR off
    // Without the acknowledgement the caption has no "Successful" part.
    EXPECT_EQ(window->SSPanel1.caption(), "End of Transmission");
}

TEST_F(CallScheduleTest, QueuedPagesRideBehindTheSinglePage) {
    // Two pages are queued before the single page is sent, Bruno first, then Carla.
    for (const char* name : {"Bruno", "Carla"}) {
        choosePerson(name);
        typeMessage(std::string("Queued for ") + name);
        window->AddToQueue();
    }
    ASSERT_EQ(window->queue().gintQueueCount(), 2);
    ASSERT_EQ(queueRows(), 2);

    choosePerson("Ana");
    typeMessage("First");
    window->SendPage();
    runUntilConnected();

    std::vector<int> counts;
    // One queue count is recorded after each 1.5 s tick, up to 22 ticks. Entry k is the count
    // after tick k + 1.
    for (int tick = 1; tick <= 22 && !idle(); ++tick) {
        run(1500);
        counts.push_back(window->queue().gintQueueCount());
    }
    ASSERT_TRUE(idle());
    run(300);

    using P = std::pair<long long, std::string>;
    // The single page ends at tick 9. The queued pages start at tick 14 as pin and message pairs
    // two ticks apart, each removed from the count as its message goes out, and the hang-up
    // follows at 22.
    EXPECT_EQ(onlineTicks(),
              (std::vector<P>{{3, ""}, {3, ""}, {5, "SECRET"}, {7, "1234"}, {9, "First"}, {14, "2345"},
                              {16, "Queued for Bruno"}, {18, "3456"}, {20, "Queued for Carla"}, {22, ""},
                              {22, "ATH+++"}}));
    EXPECT_EQ(counts.at(15), 1);  // after tick 16
    EXPECT_EQ(counts.at(19), 0);  // after tick 20
    EXPECT_EQ(window->SSPanel1.caption(), "Queue sent");
    EXPECT_EQ(queueRows(), 0);
    EXPECT_FALSE(window->queue().gstrQueuePending());

    const std::string entries = log();
    // Three log entries: the single page and the two queued pages.
    EXPECT_EQ(std::count(entries.begin(), entries.end(), '\n'), 3);
    EXPECT_NE(entries.find(" Unit: 2345 Message: Queued for Bruno\r\n"), std::string::npos);
}

TEST_F(CallScheduleTest, GroupOfThreeHangsUpAtTickNineteen) {
    // The group table is built from persons already in the database. StartGroupPaging fills
    // cboGroups1 with the one table name.
    addGroup("GROUPSales", {"Ana", "Bruno", "Carla"});
    window->StartGroupPaging();
    ASSERT_EQ(window->cboGroups1.items(), std::vector<std::string>{"GROUPSales"});
    window->cboGroups1.choose(0);
    typeMessage(" Meeting at 3 ");
    window->SendPage();
    run(kStepMs);
    EXPECT_EQ(peer->dialled(), "ATDT5551234");
    EXPECT_EQ(window->lblTerminal.caption(), "Dialing now");
    runUntilConnected();
    ASSERT_TRUE(runUntil([&] { return idle(); }, 40000));
    run(300);

    using P = std::pair<long long, std::string>;
    // Members are paged in table order from tick 7, pin then message two ticks apart, so the third
    // message is at 17 and the hang-up at 19. The message keeps its leading and trailing spaces
    // here.
    EXPECT_EQ(onlineTicks(), (std::vector<P>{{3, ""}, {3, ""}, {5, "SECRET"}, {7, "1234"}, {9, " Meeting at 3 "},
                                             {11, "2345"}, {13, " Meeting at 3 "}, {15, "3456"},
                                             {17, " Meeting at 3 "}, {19, ""}, {19, "ATH+++"}}));
    EXPECT_EQ(window->SSPanel1.caption(), "Queue sent");
    // After the group call the window is back in single mode, with the groups combo hidden and the
    // persons combo reset to its prompt text.
    EXPECT_EQ(window->call().gstrPagingMode, app::PagingMode::Single);
    EXPECT_FALSE(window->cboGroups1.visible());
    EXPECT_EQ(window->cboPersons.listIndex(), -1);
    EXPECT_EQ(window->cboPersons.text(), "User List");
    EXPECT_EQ(queueRows(), 0);
    const std::string entries = log();
    EXPECT_EQ(std::count(entries.begin(), entries.end(), '\n'), 3);
}

// A second CONNECT in a call is no answer to our dialling: the schedule goes
// on and every page goes out once.
TEST_F(CallScheduleTest, SecondConnectDoesNotRestartTheSchedule) {
    choosePerson("Ana");
    typeMessage("Twice");
    window->SendPage();
    runUntilConnected();
    // Ten ticks pass, so the message at tick 9 is already out before the extra CONNECT is
    // injected.
    run(1500 * 10);  // past the message at tick 9
    peer->inject("\r\nCONNECT 2400\r\n");
    ASSERT_TRUE(runUntil([&] { return idle(); }, 40000));
    run(300);
    std::vector<std::string> passwords;
    // The password must appear once among the online lines, showing the schedule did not start
    // again.
    for (const auto& [tick, text] : onlineTicks())
        if (text == "SECRET") passwords.push_back(text);
    EXPECT_EQ(passwords.size(), 1u);
    const std::string entries = log();
    EXPECT_EQ(std::count(entries.begin(), entries.end(), '\n'), 1);
    EXPECT_EQ(window->SSPanel1.caption(), "End of Transmission - Successful");
}

}  // namespace
}  // namespace tv::test
