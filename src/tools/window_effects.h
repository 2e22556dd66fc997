#pragma once
// The main window's opening and closing effects: a series of outlined
// rectangles in the window's back colour, growing from its centre to its
// full size or shrinking back, drawn straight over the screen.
#include <vector>

#include "platform/forms/form.h"
#include "tools/services.h"

namespace tv::tools {

// The series for a window at `window` (screen pixels) in `steps` steps, in
// drawing order: opening from the smallest to the window itself, closing the
// other way. Empty for steps <= 0.
std::vector<forms::Rect> rectangleSeries(const forms::Rect& window, int steps, bool opening);

class WindowEffects : public EffectService {
public:
    void AnimateFormOpen(forms::Form& form, int steps) override;
    void AnimateFormClose(forms::Form& form, int steps) override;

private:
    static void animate(forms::Form& form, int steps, bool opening);
};

}  // namespace tv::tools
