#pragma once
// The About window Form2 (modeless, one at a time) and the credits window
// frmCredits (modal), both opened from the main window's Help menu.
#include <memory>

#include "data/shared_state.h"
#include "platform/forms/form.h"

namespace tv::tools {

class AboutWindow : public forms::Form {
public:
    AboutWindow(forms::Runtime& runtime, data::SharedState& shared);

    void LoadAbout();
    void CloseAbout();
    void IgnoreProductNameClick() {}

    forms::Frame& SSFrame1;
    forms::Label& Label1;      // the product name
    forms::Panel3D& SSPanel1;  // the legal notice
    forms::Panel3D& SSPanel2;  // the web-site line
    forms::Command3D& SSCommand1;  // "&Ok"

private:
    data::SharedState& shared_;
};

// Shows the About window: a new one, loaded, when none is open; the open one
// brought to the front otherwise (its caption keeps its language). A closed
// window is dropped at the next opening.
void openAbout(forms::Runtime& runtime, data::SharedState& shared, std::unique_ptr<AboutWindow>& window);

class CreditsWindow : public forms::Form {
public:
    // The credits panel's top in Picture1, pixels: where it restarts, and
    // where a cycle ends.
    static constexpr int kRestartTop = 93;
    static constexpr int kWrapTop = -150;

    explicit CreditsWindow(forms::Runtime& runtime);

    void LoadCredits();
    void ScrollCredits();
    void RestartCredits();

    // The top of p1 inside Picture1, in pixels.
    double panelTop() const;

    forms::Picture& Picture1;  // the scrolling area
    forms::Picture& p1;        // the credits panel
    forms::Picture& Image1;    // the credits icon
    forms::Label& Label4;      // the thanks line's shadow
    forms::Label& Label5;      // the thanks line
    forms::Label& Label2;      // the author line's shadow
    forms::Label& Label3;      // the author line
    forms::Timer& Timer1;      // 5 ms: ScrollCredits

private:
    void setPanelTop(double pixels);
    int twipsPerPixel() const;
    double top_ = 0;
};

// Shows a new credits window modal; returns once it is closed.
void openCredits(forms::Runtime& runtime);

}  // namespace tv::tools
