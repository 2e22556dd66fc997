#pragma once
// What the forms ask of the screen: its size, what lies under the pointer,
// text sizes, the window colour, the clipboard, and the window effects drawn
// over the screen.
#include <QPoint>
#include <QPointer>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/runtime.h"

namespace tv::qt {

class FormView;
class RectOverlay;

forms::ScreenInfo screenInfo();
// What lies under the screen point `at` (pixels), among the forms' windows.
forms::WindowHit windowAt(QPoint at, const std::map<const forms::Form*, std::unique_ptr<FormView>>& views);
forms::Size measureText(const std::string& text, const std::string& fontName, double fontSize, bool bold,
                        int wrapWidth);
forms::Rgb windowColor();
std::unique_ptr<forms::Clipboard> makeClipboard();

// The window effects still drawing.
class Overlays {
public:
    Overlays() = default;
    ~Overlays();
    Overlays(const Overlays&) = delete;
    Overlays& operator=(const Overlays&) = delete;

    // Draws `rects` (screen pixels) over what lies on the screen there now.
    void draw(const std::vector<forms::Rect>& rects, forms::Rgb fill);
    // Keeps the effects over a window just shown (with no window manager to
    // keep them on top).
    void raise();
    // Lets the effects still drawing come to their end.
    void finish();

private:
    std::vector<QPointer<RectOverlay>> overlays_;
};

}  // namespace tv::qt
