#pragma once
// The interface services the main window calls, put together from the parts
// that provide them: help access, tooltips and the window effects. A part not
// set does nothing, as in the plain set.
#include "app/interface_services.h"

namespace tv::tools {

class ToolServices : public app::InterfaceServices {
public:
    app::InterfaceServices* help = nullptr;     // HelpSetup, HelpQuit
    app::InterfaceServices* tips = nullptr;     // TipsCreateWindow, TipsStart, TipsStop
    app::InterfaceServices* effects = nullptr;  // AnimateFormOpen, AnimateFormClose

    void HelpSetup(forms::Form& owner) override {
        if (help) help->HelpSetup(owner);
    }
    void HelpQuit() override {
        if (help) help->HelpQuit();
    }
    void TipsCreateWindow() override {
        if (tips) tips->TipsCreateWindow();
    }
    void TipsStart(int delayMs, int pollMs) override {
        if (tips) tips->TipsStart(delayMs, pollMs);
    }
    void TipsStop() override {
        if (tips) tips->TipsStop();
    }
    void AnimateFormOpen(forms::Form& form, int steps) override {
        if (effects) effects->AnimateFormOpen(form, steps);
    }
    void AnimateFormClose(forms::Form& form, int steps) override {
        if (effects) effects->AnimateFormClose(form, steps);
    }
};

}  // namespace tv::tools
