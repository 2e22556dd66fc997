#include "platform/forms/runtime.h"

#include <chrono>
#include <ctime>

#include "platform/forms/form.h"

namespace tv::forms {

long long SystemClock::nowMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

DateTime SystemClock::wallNow() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

Size Runtime::frameExtra(const Form& form) const {
    // A common window frame at 15 twips a pixel: 4-pixel sizable border,
    // 3-pixel fixed border (1 without a title bar), 19-pixel caption bar,
    // 20-pixel menu bar.
    const int tpp = 15;
    int border = 0;
    int captionBar = 0;
    switch (form.borderStyle()) {
        case BorderStyle::None: break;
        case BorderStyle::Sizable: border = 4; break;
        case BorderStyle::FixedSingle:
        case BorderStyle::FixedDialog: border = 3; break;
    }
    const bool titled = form.borderStyle() != BorderStyle::None && (!form.caption().empty() || form.controlBox());
    if (titled) captionBar = 19;
    // Without a title bar a fixed single border is a thin line (the tip window).
    if (!titled && form.borderStyle() == BorderStyle::FixedSingle) border = 1;
    const int menu = form.hasMenuBar() ? 20 : 0;
    return Size{2 * border * tpp, (2 * border + captionBar + menu) * tpp};
}

}  // namespace tv::forms
