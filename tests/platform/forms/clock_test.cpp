// The virtual clock: timers fire in due order as the test advances it.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/forms/headless_runtime.h"

using namespace tv::forms;

namespace {

struct Fixture : ::testing::Test {
    HeadlessRuntime rt;
    Form form{rt, "frmTest"};
    std::vector<std::pair<long long, std::string>> fired;

    Timer& timer(const std::string& name, int interval, bool enabled) {
        Timer& t = form.addTimer(name, interval, enabled);
        t.onTimer = [this, &t] { fired.emplace_back(rt.clock().nowMs(), t.name()); };
        return t;
    }
};

using ClockTest = Fixture;

TEST_F(ClockTest, TwoTimersFireInDueOrderWithTiesInSchedulingOrder) {
    timer("Timer1", 1000, true);
    timer("Timer2", 1500, true);
    form.load();
    rt.advance(9000);
    // At a tie the 1500 ms timer was rescheduled earlier (t - 1500) than the
    // 1000 ms one (t - 1000), so it goes first.
    const std::vector<std::pair<long long, std::string>> expected{
        {1000, "Timer1"}, {1500, "Timer2"}, {2000, "Timer1"}, {3000, "Timer2"}, {3000, "Timer1"},
        {4000, "Timer1"}, {4500, "Timer2"}, {5000, "Timer1"}, {6000, "Timer2"}, {6000, "Timer1"},
        {7000, "Timer1"}, {7500, "Timer2"}, {8000, "Timer1"}, {9000, "Timer2"}, {9000, "Timer1"},
    };
    EXPECT_EQ(fired, expected);

    rt.advance(24000);  // 33 s in all
    int ones = 0, twos = 0;
    for (auto& [ms, name] : fired) (name == "Timer1" ? ones : twos)++;
    EXPECT_EQ(ones, 33);
    EXPECT_EQ(twos, 22);
    EXPECT_EQ(fired.back(), std::make_pair(33000LL, std::string("Timer1")));
    EXPECT_EQ(rt.clock().nowMs(), 33000);
}

TEST_F(ClockTest, ThirtyThreeSecondsOfATimerRunWithoutWaiting) {
    // The 1.5 s schedule of a queued call reaches its 22nd tick at 33 s; the
    // clock is virtual, so this costs no real time.
    timer("Timer2", 1500, true);
    form.load();
    rt.advance(32999);
    EXPECT_EQ(fired.size(), 21u);
    rt.advance(1);
    ASSERT_EQ(fired.size(), 22u);
    EXPECT_EQ(fired.back().first, 33000);
}

TEST_F(ClockTest, TimersRunOnlyWhileEnabledWithAnIntervalOnALoadedForm) {
    Timer& t = timer("t", 1000, true);
    rt.advance(5000);
    EXPECT_TRUE(fired.empty()) << "not loaded";

    form.load();  // at 5000: first tick one interval later
    rt.advance(999);
    EXPECT_TRUE(fired.empty());
    rt.advance(1);
    EXPECT_EQ(fired.size(), 1u);

    t.setInterval(0);
    rt.advance(10000);
    EXPECT_EQ(fired.size(), 1u) << "interval 0 never fires";

    t.setInterval(1000);
    ASSERT_TRUE(form.unload());
    rt.advance(10000);
    EXPECT_EQ(fired.size(), 1u) << "unloading stops the timers";
    EXPECT_FALSE(rt.nextDue(t).has_value());
}

TEST_F(ClockTest, ChangingTheIntervalRestartsAndReenablingCountsAfresh) {
    Timer& t = timer("t", 1000, true);
    form.load();
    rt.advance(700);
    t.setInterval(500);  // restarts at 700
    rt.advance(1000);
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_EQ(fired[0].first, 1200);
    EXPECT_EQ(fired[1].first, 1700);

    t.setEnabled(true);  // already on: no restart
    EXPECT_EQ(rt.nextDue(t), 2200);
    t.setEnabled(false);
    rt.advance(300);  // now 2000
    t.setEnabled(true);
    EXPECT_EQ(rt.nextDue(t), 2500);
}

TEST_F(ClockTest, HandlersSwitchTimersOnAndOff) {
    // As the call does: the answer timer, once the poll sees CONNECT, stops
    // itself and starts the schedule; the schedule stops itself at its 3rd tick.
    Timer& poll = timer("poll", 1000, true);
    Timer& schedule = timer("schedule", 1500, false);
    int ticks = 0;
    poll.onTimer = [&] {
        fired.emplace_back(rt.clock().nowMs(), "poll");
        if (rt.clock().nowMs() == 2000) {
            schedule.setEnabled(true);
            poll.setEnabled(false);
        }
    };
    schedule.onTimer = [&] {
        fired.emplace_back(rt.clock().nowMs(), "schedule");
        if (++ticks == 3) schedule.setEnabled(false);
    };
    form.load();
    rt.advance(20000);
    const std::vector<std::pair<long long, std::string>> expected{
        {1000, "poll"}, {2000, "poll"}, {3500, "schedule"}, {5000, "schedule"}, {6500, "schedule"}};
    EXPECT_EQ(fired, expected);
}

// As in Qt: a timer whose handler waits in a box is not fired again until the
// handler returns; the other timers keep firing under the box.
TEST_F(ClockTest, ATimerIsNotFiredAgainWhileItsHandlerWaitsInABox) {
    Timer& t = timer("Timer2", 1500, true);
    Timer& other = timer("Timer1", 1000, true);
    (void)other;
    int depth = 0;
    int ticks = 0;
    t.onTimer = [&] {
        fired.emplace_back(rt.clock().nowMs(), "Timer2");
        if (++ticks <= 2) {  // a second box would open if Timer2 fired under the first
            ++depth;
            rt.messageBox(MessageBoxSpec{"Paging Company did not send ID request", "Aborting transmission",
                                         BoxIcon::Exclamation, BoxButtons::Ok, 0});
            --depth;
        }
    };
    bool answered = false;
    rt.setResponder([&](const MessageBoxSpec&) {
        if (!answered) {
            answered = true;
            rt.advance(3000);  // the box stays open 3 s
        }
        return Answer::Ok;
    });
    form.load();
    rt.advance(5000);

    std::vector<std::pair<long long, std::string>> expected{
        {1000, "Timer1"}, {1500, "Timer2"},                    // box opens at 1500
        {2000, "Timer1"}, {3000, "Timer1"}, {4000, "Timer1"},  // under the box: Timer1 only
        {5000, "Timer1"}};                                     // box closed at 4500
    EXPECT_EQ(fired, expected);
    EXPECT_EQ(depth, 0);
    EXPECT_EQ(rt.boxes().size(), 1u);
    EXPECT_EQ(rt.clock().nowMs(), 5000);
    // Missed ticks are not made up: next due one interval after the box closed.
    EXPECT_EQ(rt.nextDue(t), 6000);
}

TEST(VirtualClock, WallClockMovesWithVirtualTimeAcrossMidnightAndMonths) {
    HeadlessRuntime rt;
    rt.virtualClock().setStart(DateTime{1999, 12, 31, 23, 59, 30});
    EXPECT_EQ(rt.clock().wallNow(), (DateTime{1999, 12, 31, 23, 59, 30}));
    rt.advance(45'500);
    EXPECT_EQ(rt.clock().wallNow(), (DateTime{2000, 1, 1, 0, 0, 15}));
    EXPECT_EQ(addSeconds(DateTime{2000, 2, 28, 12, 0, 0}, 86400), (DateTime{2000, 2, 29, 12, 0, 0}));
    EXPECT_EQ(addSeconds(DateTime{1900, 2, 28, 12, 0, 0}, 86400), (DateTime{1900, 3, 1, 12, 0, 0}));
    EXPECT_EQ(addSeconds(DateTime{2024, 3, 1, 0, 0, 0}, -1), (DateTime{2024, 2, 29, 23, 59, 59}));
}

TEST_F(ClockTest, QuitStopsTheClockFiring) {
    timer("t", 100, true);
    form.load();
    rt.advance(250);
    rt.quit();
    rt.advance(1000);
    EXPECT_EQ(fired.size(), 2u);
    EXPECT_TRUE(rt.quitCalled());
}

}  // namespace
