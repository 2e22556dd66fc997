#pragma once
// Plain value types shared by the forms model and its backends. Lengths on a
// form are in twips (1440 to the inch, 15 to a pixel on an ordinary screen);
// pointer and screen positions are in pixels, as the window system gives them.
#include <cstdint>
#include <optional>
#include <string>

namespace tv::forms {

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int width = 0;
    int height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// A calendar date and time of day, local time, as log entries print it.
struct DateTime {
    int year = 2000;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    friend bool operator==(const DateTime&, const DateTime&) = default;
};

// `dt` moved on by a number of whole seconds (may be negative), across days,
// months and years by the Gregorian calendar.
DateTime addSeconds(const DateTime& dt, long long seconds);

enum class MouseButton { Left = 1, Right = 2, Middle = 4 };

enum class Alignment { Left, Right, Centre };

enum class MousePointer { Default, Hourglass };

// What the screen reports: size in pixels, the pixel-to-twip scale and depth.
struct ScreenInfo {
    int widthPixels = 800;
    int heightPixels = 600;
    int twipsPerPixelX = 15;
    int twipsPerPixelY = 15;
    int bitsPerPixel = 16;
    int planes = 1;

    int widthTwips() const { return widthPixels * twipsPerPixelX; }
    int heightTwips() const { return heightPixels * twipsPerPixelY; }
    friend bool operator==(const ScreenInfo&, const ScreenInfo&) = default;
};

// ---- Message and input boxes ----------------------------------------------

enum class BoxIcon { None, Critical, Question, Exclamation, Information };

enum class BoxButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };

enum class Answer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

struct MessageBoxSpec {
    std::string text;
    std::string title;
    BoxIcon icon = BoxIcon::None;
    BoxButtons buttons = BoxButtons::Ok;
    // 0 = the first button of `buttons`, 1 the second, 2 the third.
    int defaultButton = 0;
};

// The answer of button `index` of a button set; an index past the last button
// gives the first button's answer.
Answer answerOfButton(BoxButtons buttons, int index);
inline Answer defaultAnswer(const MessageBoxSpec& request) {
    return answerOfButton(request.buttons, request.defaultButton);
}
int buttonCount(BoxButtons buttons);

struct InputBoxSpec {
    std::string prompt;
    std::string title;
    std::string defaultText;
};

}  // namespace tv::forms
