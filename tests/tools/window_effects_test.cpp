// The window effects' rectangle series, and what reaches the screen.
#include "tools/window_effects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/forms/headless_runtime.h"

namespace tv::test {
namespace {

using forms::Rect;
using tools::rectangleSeries;

TEST(RectangleSeries, FiveHundredStepsOnA640PixelWindow) {
    const Rect window{80, 60, 640, 480};
    const std::vector<Rect> open = rectangleSeries(window, 500, true);
    // One rectangle per step, and none for the starting point.
    ASSERT_EQ(open.size(), 500u);
    // Step 1: 1.28 by 0.96 pixels round to 1 by 1; the centre 80 + 319.5 and
    // 60 + 239.5 round to the even neighbours.
    EXPECT_EQ(open[0], (Rect{400, 300, 1, 1}));
    // Step 250 of 500 is half size, 320 by 240, centred on (400, 300), so it starts at (240, 180).
    EXPECT_EQ(open[249], (Rect{240, 180, 320, 240}));
    EXPECT_EQ(open[499], window);

    const std::vector<Rect> close = rectangleSeries(window, 500, false);
    ASSERT_EQ(close.size(), 500u);
    EXPECT_EQ(close.front(), window);
    // The closing series is the opening series run backwards.
    EXPECT_TRUE(std::equal(close.begin(), close.end(), open.rbegin()));
}

TEST(RectangleSeries, HalvesRoundToTheEvenNeighbour) {
    struct Case {
        Rect window;
        int steps;
        Rect first;
    };
    for (const Case& c : std::vector<Case>{
             // 5 x 0.5 = 2.5 -> 2, 7 x 0.5 = 3.5 -> 4; 81 + 1.5 = 82.5 -> 82,
             // 10 + 1.5 = 11.5 -> 12.
             {{81, 10, 5, 7}, 2, {82, 12, 2, 4}},
             // 100 + 319.5 = 419.5 -> 420, 101 + 319.5 = 420.5 -> 420.
             {{100, 0, 640, 10}, 500, {420, 5, 1, 0}},
             {{101, 0, 640, 10}, 500, {420, 5, 1, 0}},
             // One step: the window itself.
             {{3, 4, 50, 60}, 1, {3, 4, 50, 60}},
         }) {
        SCOPED_TRACE(c.steps);
        const std::vector<Rect> series = rectangleSeries(c.window, c.steps, true);
        ASSERT_FALSE(series.empty());
        EXPECT_EQ(series.front(), c.first);
        EXPECT_EQ(series.back(), c.window);
    }
}

TEST(RectangleSeries, NoStepsDrawNothing) {
    // Zero or negative step counts give an empty series in both directions.
    for (int steps : {0, -1, -500}) {
        EXPECT_TRUE(rectangleSeries({0, 0, 640, 480}, steps, true).empty());
        EXPECT_TRUE(rectangleSeries({0, 0, 640, 480}, steps, false).empty());
    }
}

TEST(WindowEffects, DrawTheSeriesOfTheWindowsPlaceInItsBackColourOverTheScreen) {
    forms::HeadlessRuntime rt;
    forms::Form form{rt, "frmQuenlo"};
    // At 15 twips per pixel, 1200 / 15 = 80 and 9600 / 15 = 640; the series is built from the
    // pixel place.
    form.setPlace({1200, 900, 9600, 7200});  // twips: 80, 60, 640, 480 pixels
    tools::WindowEffects effects;

    // No colour of its own: the system's window colour.
    effects.AnimateFormOpen(form, 500);
    form.setBackColor({10, 20, 30});
    effects.AnimateFormClose(form, 500);
    effects.AnimateFormOpen(form, 0);

    const auto& drawn = rt.screenDrawings();
    // The zero-step call still makes a drawing entry, one with an empty series, so three calls
    // give three entries.
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0].first, rectangleSeries({80, 60, 640, 480}, 500, true));
    // The form had no back colour of its own yet, so the system window colour was used.
    EXPECT_EQ(drawn[0].second, rt.windowBackColor());
    EXPECT_EQ(drawn[1].first, rectangleSeries({80, 60, 640, 480}, 500, false));
    EXPECT_EQ(drawn[1].second, (forms::Rgb{10, 20, 30}));
    EXPECT_TRUE(drawn[2].first.empty());
}

}  // namespace
}  // namespace tv::test
