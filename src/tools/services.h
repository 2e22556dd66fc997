#pragma once
// The three interface services the main window calls, each provided by its
// own code: help access (help_access.h), the tooltips (tooltips.h) and the
// window effects (window_effects.h).
namespace tv::forms {
class Form;
}

namespace tv::tools {

// Help for the program's windows: named at start-up, closed at unload.
class HelpService {
public:
    virtual ~HelpService() = default;
    virtual void HelpSetup(forms::Form& owner) = 0;
    virtual void HelpQuit() = 0;
};

// The tips over the controls: on while the interface is English.
class TipService {
public:
    virtual ~TipService() = default;
    virtual void TipsCreateWindow() = 0;
    virtual void TipsStart(int delayMs, int pollMs) = 0;
    virtual void TipsStop() = 0;
};

// The main window's opening and closing effects.
class EffectService {
public:
    virtual ~EffectService() = default;
    virtual void AnimateFormOpen(forms::Form& form, int steps) = 0;
    virtual void AnimateFormClose(forms::Form& form, int steps) = 0;
};

}  // namespace tv::tools
