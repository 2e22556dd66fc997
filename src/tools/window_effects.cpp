#include "tools/window_effects.h"

#include <cmath>
#include <cstdint>

namespace tv::tools {

namespace {

// Rounded to the nearest whole number, halves to the even neighbour.
int roundEven(double value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

std::vector<forms::Rect> rectangleSeries(const forms::Rect& window, int steps, bool opening) {
    std::vector<forms::Rect> series;
    if (steps <= 0) return series;
    series.reserve(static_cast<std::size_t>(steps));
    // Sizes are taken as signed 16-bit numbers: one past 32767 wraps.
    const int W = static_cast<std::int16_t>(window.width);
    const int H = static_cast<std::int16_t>(window.height);
    for (int n = 1; n <= steps; ++n) {
        const int i = opening ? n : steps - n + 1;
        const double part = static_cast<double>(i) / steps;
        const int w = roundEven(W * part);
        const int h = roundEven(H * part);
        const int x = roundEven(window.left + (W - w) / 2.0);
        const int y = roundEven(window.top + (H - h) / 2.0);
        series.push_back(forms::Rect{x, y, w, h});
    }
    return series;
}

void WindowEffects::animate(forms::Form& form, int steps, bool opening) {
    forms::Runtime& runtime = form.runtime();
    const forms::ScreenInfo screen = runtime.screen();
    const forms::Rect& place = form.place();
    // The window's rectangle on the screen in pixels, as the backend places it.
    const forms::Rect window{place.left / screen.twipsPerPixelX, place.top / screen.twipsPerPixelY,
                             place.width / screen.twipsPerPixelX, place.height / screen.twipsPerPixelY};
    // A system colour resolves to its current value.
    const forms::Rgb fill = form.backColor().value_or(runtime.windowBackColor());
    runtime.drawScreenRectangles(rectangleSeries(window, steps, opening), fill);
}

void WindowEffects::AnimateFormOpen(forms::Form& form, int steps) { animate(form, steps, true); }

void WindowEffects::AnimateFormClose(forms::Form& form, int steps) { animate(form, steps, false); }

}  // namespace tv::tools
