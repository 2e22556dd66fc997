#pragma once
// The help, tooltip and window-effect services that the main window calls at
// start-up, at language changes and at quit. They belong to the interface
// services; until those exist the program runs with the plain set below,
// which does nothing: no help window, no tips, no effects.
namespace tv::forms {
class Form;
}

namespace tv::app {

class InterfaceServices {
public:
    virtual ~InterfaceServices() = default;
    virtual void HelpSetup(forms::Form& owner) = 0;
    virtual void HelpQuit() = 0;
    virtual void TipsCreateWindow() = 0;
    virtual void TipsStart(int delayMs, int pollMs) = 0;
    virtual void TipsStop() = 0;
    virtual void AnimateFormOpen(forms::Form& form, int steps) = 0;
    virtual void AnimateFormClose(forms::Form& form, int steps) = 0;
};

class PlainInterfaceServices : public InterfaceServices {
public:
    void HelpSetup(forms::Form&) override {}
    void HelpQuit() override {}
    void TipsCreateWindow() override {}
    void TipsStart(int, int) override {}
    void TipsStop() override {}
    void AnimateFormOpen(forms::Form&, int) override {}
    void AnimateFormClose(forms::Form&, int) override {}
};

}  // namespace tv::app
