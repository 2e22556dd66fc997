// The one-second reading of the port: where each answer word must stand in a
// reading to count, and that no input, however broken, upsets the window.
#include <ostream>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <random>

#include "app/call_fixture.h"

namespace tv::test {
namespace {

class TerminalWatchTest : public CallFixture {
protected:
    // Opens the port the way the Initialize button does and lets the
    // modem's "OK" to "ATZ" be read.
    void openPort() {
        window->InitializeModem();
        ASSERT_TRUE(window->MSComm1.portOpen());
        run(1500);
        ASSERT_EQ(peer->received(), "ATZ\r");
        rt.clearRecords();
    }

    // Puts bytes into the program's input and runs exactly to the next
    // reading, so that they make up one reading.
    void readOnce(const std::string& bytes) {
        if (!bytes.empty()) {
            peer->inject(bytes);
            ASSERT_TRUE(pty.waitForProgramInput(bytes.size(), std::chrono::seconds(5)));
        }
        const auto due = rt.nextDue(window->Timer1);
        ASSERT_TRUE(due.has_value());
        rt.advance(*due - now());
    }

    // What the line takes now without waiting; the rest is the caller's.
    std::size_t offer(const std::string& bytes) {
        ssize_t n = ::write(pty.master(), bytes.data(), bytes.size());
        return n > 0 ? static_cast<std::size_t>(n) : 0;
    }
};

struct Reading {
    const char* name;
    const char* bytes;
    bool connects;             // Timer2 switched on
    bool hangsUp;              // the port closed by the reading
    const char* terminalLine;  // lblTerminal afterwards
    const char* reliable;      // pnlReliable afterwards
    const char* box;           // "" for none
    // Test names show the case, not its bytes.
    friend void PrintTo(const Reading& c, std::ostream* os) { *os << c.name; }
};

class ReadingTable : public TerminalWatchTest, public ::testing::WithParamInterface<Reading> {};

TEST_P(ReadingTable, WordCountsOnlyWhereItMayStand) {
    const Reading& r = GetParam();
    openPort();
    window->lblTerminal.setCaption("before");
    window->pnlReliable.setCaption("Tessivar 1.1");
    window->tmrBefore.setEnabled(true);  // as while dialling: CONNECT counts only then
    readOnce(r.bytes);

    EXPECT_EQ(window->Timer2.enabled(), r.connects);
    EXPECT_EQ(!window->MSComm1.portOpen(), r.hangsUp);
    EXPECT_EQ(window->lblTerminal.caption(), r.terminalLine);
    EXPECT_EQ(window->pnlReliable.caption(), r.reliable);
    if (std::string(r.box).empty())
        EXPECT_TRUE(rt.boxes().empty());
    else
        EXPECT_EQ(boxTexts(), std::vector<std::string>{r.box});
    const bool acknowledged = std::string(r.terminalLine) == "Acknowledgement received";
    EXPECT_EQ(window->call().gstrAcknowledged, acknowledged);
}

INSTANTIATE_TEST_SUITE_P(
    Readings, ReadingTable,
    ::testing::Values(
        Reading{"ConnectAfterALineBreak", "\r\nCONNECT 2400\r\n", true, false, "Connecting to Paging Company",
                "Tessivar 1.1", ""},
        Reading{"ConnectAtTheFirstPosition", "CONNECT 2400\r\n", false, false, "before", "Tessivar 1.1", ""},
        Reading{"BusyInLowerCaseAnywhere", "NO ANSWER, line busy", false, true, "Paging Company is busy",
                "Tessivar 1.1", "Phone is Busy"},
        Reading{"BusyAtTheFirstPosition", "BUSY\r\n", false, true, "Paging Company is busy", "Tessivar 1.1",
                "Phone is Busy"},
        Reading{"InvalidFirst", "Invalid pager number\r\n", false, false, "before", "Tessivar 1.1", ""},
        Reading{"InvalidAfterALineBreak", "\r\nInvalid pager number\r\n", false, true,
                "Paging unit is invalid. Aborting!!", "Tessivar 1.1", ""},
        Reading{"NotValidAfterALineBreak", "\r\nUnit not valid\r\n", false, true,
                "Paging unit is invalid. Aborting!!", "Tessivar 1.1", ""},
        Reading{"PastParticipleAlone", "\r\nYour page was delivered.\r\n", false, false, "Acknowledgement received",
                "Acknowledgement not 100% authentic", ""},
        Reading{"PageAcceptedBesideAnotherEdWord", "\r\nPage accepted. Unit notified.\r\n", false, false,
                "Acknowledgement received", "Authentic acknowledgement", ""},
        Reading{"EdWordBeforePageAccepted", "\r\nUnit notified. Page accepted.\r\n", false, false,
                "Acknowledgement received", "Authentic acknowledgement", ""},
        Reading{"MessageAcceptedAtTheFirstPosition", "Message accepted\r\n", false, false,
                "Acknowledgement received", "Authentic acknowledgement", ""},
        // Only its "ed." counts there.
        Reading{"PageAcceptedAtTheFirstPosition", "Page accepted.\r\n", false, false, "Acknowledgement received",
                "Acknowledgement not 100% authentic", ""},
        Reading{"Acknowledged", "\r\nPage acknowledged\r\n", false, false, "Acknowledgement received",
                "Authentic acknowledgement", ""},
        Reading{"SplitWordIsNotFound", "\r\nCONNE", false, false, "before", "Tessivar 1.1", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TerminalWatchTest, EmptyReadingEmptiesTheTerminalWindowOnlyWhileThePortIsOpen) {
    window->Label3.setCaption("old text");
    readOnce("");
    EXPECT_EQ(window->Label3.caption(), "old text");  // port closed: nothing read
    openPort();
    readOnce("\r\n  spaced  ");
    EXPECT_EQ(window->Label3.caption(), "\r\n  spaced");  // blanks trimmed, line breaks kept
    readOnce("");
    EXPECT_EQ(window->Label3.caption(), "");
}

TEST_F(TerminalWatchTest, InitialisingAnOpenPortSendsNothingAndSaysSo) {
    openPort();
    shared.gstrLanguage = "SPANISH";
    window->InitializeModem();
    run(1500);
    EXPECT_EQ(peer->received(), "ATZ\r");  // the first initialisation's only
    ASSERT_EQ(rt.boxes().size(), 1u);
    EXPECT_EQ(rt.boxes()[0].request.text, "El modem ya fue inicializado");
    EXPECT_EQ(rt.boxes()[0].request.title, "Tessivar v1.1 ");
    EXPECT_EQ(rt.boxes()[0].request.icon, forms::BoxIcon::Information);
    EXPECT_EQ(window->mousePointer(), forms::MousePointer::Default);
}

TEST_F(TerminalWatchTest, TwoCrClicksBetweenReadingsSetTheFlagTheSameWay) {
    shared.gintSendCR = -1;
    readOnce("");
    ASSERT_EQ(window->SSPanel2.caption(), "CR:ON");
    window->SSPanel2.click();
    window->SSPanel2.click();  // the caption changes only at the next reading
    EXPECT_EQ(shared.gintSendCR, 0);
    readOnce("");
    EXPECT_EQ(window->SSPanel2.caption(), "CR:OFF");
    window->SSPanel2.click();
    EXPECT_EQ(shared.gintSendCR, -1);
}

TEST_F(TerminalWatchTest, ThirdReadingWithAnIdRequestEndsTheLogin) {
    openPort();
    readOnce("ID=");
    EXPECT_EQ(window->Label3.caption(), "ID requested");
    EXPECT_TRUE(window->call().gintIDReceived);
    readOnce("ID= ID=");  // one reading, however many
    readOnce("");
    EXPECT_TRUE(window->MSComm1.portOpen());
    EXPECT_TRUE(rt.boxes().empty());
    readOnce("\r\nID=");
    EXPECT_FALSE(window->MSComm1.portOpen());
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"Login was not succesful"});
    EXPECT_EQ(rt.boxes()[0].request.title, "Aborting transmission");
}

// An incoming call or line noise while idle: nothing was dialled, so nothing
// (password, unit, the draft message) goes to whoever is on the line.
TEST_F(TerminalWatchTest, ConnectWhileIdleStartsNothing) {
    openPort();
    choosePerson("Ana");
    typeMessage("Private draft");
    const std::size_t before = peer->received().size();
    peer->connectUnsolicited();
    readOnce("");
    EXPECT_FALSE(window->Timer2.enabled());
    run(30000);
    EXPECT_TRUE(idle());
    EXPECT_EQ(peer->received().substr(before), "");
    EXPECT_TRUE(rt.boxes().empty());
    EXPECT_FALSE(std::filesystem::exists(dir / "logfile.dat"));
    EXPECT_TRUE(window->MSComm1.portOpen());
}

// Random readings: NUL, eighth-bit bytes, line breaks and pieces of the
// answer words, and one 64 KB burst. Nothing may crash and the window must
// stay consistent after every reading.
TEST_F(TerminalWatchTest, GarbageNeverUpsetsTheWindow) {
    const std::vector<std::string> pieces = {"BUS",  "Y",     "CONN", "ECT",  " 2400", "ID",     "=",    "ed.",
                                             "Page", " acc",  "epted.", "Invalid", "not val", "id", "grant",
                                             "ledged", "Message accepted", "\r\n", "\r", "\n", std::string(1, '\0')};
    std::mt19937 random(20260117);
    auto garbage = [&] {
        std::string out;
        const int parts = std::uniform_int_distribution<int>(0, 12)(random);
        for (int i = 0; i < parts; ++i) {
            if (random() % 2)
                out += pieces[random() % pieces.size()];
            else
                out += static_cast<char>(random() % 256);
        }
        return out;
    };
    auto checkConsistent = [&] {
        if (!window->MSComm1.portOpen()) {
            EXPECT_FALSE(window->Timer2.enabled());
            EXPECT_FALSE(window->tmrBefore.enabled());
            EXPECT_TRUE(window->Image4.enabled());
        }
        // The count is the queue's table, whatever the readings did.
        EXPECT_EQ(window->queue().gintQueueCount(), queueRows());
        const std::string& label = window->Label3.caption();
        EXPECT_TRUE(label.empty() || (label.front() != ' ' && label.back() != ' '));
        // The reading was taken whole: nothing of it waits for the next tick.
        EXPECT_EQ(window->MSComm1.inputLen(), 0);
    };

    openPort();
    for (int second = 0; second < 60; ++second) {
        if (!window->MSComm1.portOpen()) window->InitializeModem();
        offer(garbage());
        run(1000);
        checkConsistent();
    }

    // A 64 KB burst, fed as fast as the line takes it.
    if (!window->MSComm1.portOpen()) window->InitializeModem();
    std::string burst;
    while (burst.size() < 64 * 1024) burst += garbage();
    burst.resize(64 * 1024);
    std::size_t sent = 0;
    for (int second = 0; second < 200 && sent < burst.size(); ++second) {
        sent += offer(burst.substr(sent));
        rt.advance(1000);  // the peer is left out: it would answer the burst
        checkConsistent();
        if (!window->MSComm1.portOpen()) window->InitializeModem();
    }
    EXPECT_EQ(sent, burst.size());
    run(5000);
    checkConsistent();
    ASSERT_TRUE(runUntil([&] { return idle(); }, 40000));
    checkConsistent();
}

}  // namespace
}  // namespace tv::test
