// The About and credits windows.
#include "tools/about_window.h"

#include "resources/texts.h"

namespace tv::tools {

namespace {
// kNavy is used for the product name, kBlue for the credits background and the author line, kWhite
// for the scrolling area, and kGrey for the shadows.
constexpr forms::Rgb kNavy{0, 0, 128};
constexpr forms::Rgb kBlue{0, 0, 255};
constexpr forms::Rgb kWhite{255, 255, 255};
constexpr forms::Rgb kGrey{192, 192, 192};
}  // namespace

// ---- About ---------------------------------------------------------------------

AboutWindow::AboutWindow(forms::Runtime& runtime, data::SharedState& shared)
    : forms::Form(runtime, "Form2"),
      SSFrame1(add<forms::Frame>("SSFrame1", {120, 120, 4575, 1695})),
      Label1(add<forms::Label>("Label1", {840, 120, 2895, 375}, &SSFrame1)),
      SSPanel1(add<forms::Panel3D>("SSPanel1", {240, 480, 4095, 375}, &SSFrame1)),
      SSPanel2(add<forms::Panel3D>("SSPanel2", {120, 2400, 4575, 255})),
      SSCommand1(add<forms::Command3D>("SSCommand1", {1680, 1920, 1335, 375})),
      shared_(shared) {
    setBorderStyle(forms::BorderStyle::FixedSingle);
    // With no control box, CloseAbout through SSCommand1 is the close path wired here.
    setControlBox(false);
    setMinButton(false);
    setMaxButton(false);
    // The caption it is built with, replaced at load. 4800 by 2670 twips is
    // the space inside the frame: the web-site line lies at its bottom (2400
    // to 2655).
    setCaption(res::pick(res::about::Caption, "ENGLISH"));
    setClientSize(4800, 2670);

    Label1.setAlignment(forms::Alignment::Centre);
    Label1.setFont("MS Sans Serif", 13.5);
    Label1.setForeColor(kNavy);
    SSPanel2.setCaption(std::string(res::about::WebSite));
    SSCommand1.setCaption(std::string(res::about::Ok));

    onLoad = [this] { LoadAbout(); };
    // Clicking the product name is bound to an empty handler.
    Label1.onClick = [this] { IgnoreProductNameClick(); };
    SSCommand1.onClick = [this] { CloseAbout(); };
}

void AboutWindow::LoadAbout() {
    // The caption is picked for the language held in the shared state at load time.
    setCaption(res::pick(res::about::Caption, shared_.gstrLanguage));
    centre();
    Label1.setCaption(std::string(res::version_info::kProductName));
    SSPanel1.setCaption(std::string(res::version_info::kLegalCopyright));
}

void AboutWindow::CloseAbout() { unload(); }

void openAbout(forms::Runtime& runtime, data::SharedState& shared, std::unique_ptr<AboutWindow>& window) {
    // A window that exists but is no longer loaded falls through and is replaced.
    if (window && window->isLoaded()) {
        window->show();
        return;
    }
    // Assigning the new window destroys the earlier, closed one.
    window = std::make_unique<AboutWindow>(runtime, shared);
    window->show();
}

// ---- credits -------------------------------------------------------------------

CreditsWindow::CreditsWindow(forms::Runtime& runtime)
    : forms::Form(runtime, "frmCredits"),
      Picture1(add<forms::Picture>("Picture1", {0, 0, 4935, 2535})),
      p1(add<forms::Picture>("p1", {585, 1545, 3810, 1770}, &Picture1)),
      Image1(add<forms::Picture>("Image1", {435, 1185, 480, 480}, &p1)),
      Label4(add<forms::Label>("Label4", {120, 30, 3660, 945}, &p1)),
      Label5(add<forms::Label>("Label5", {120, 0, 3660, 945}, &p1)),
      Label2(add<forms::Label>("Label2", {1005, 1335, 2580, 300}, &p1)),
      Label3(add<forms::Label>("Label3", {975, 1320, 2580, 300}, &p1)),
      Timer1(addTimer("Timer1", 5, true)) {
    setBorderStyle(forms::BorderStyle::FixedDialog);
    setMinButton(false);
    setMaxButton(false);
    setBackColor(kBlue);
    setPlace({0, 0, 4965, 1230});

    Picture1.setBackColor(kWhite);
    // The panel and the author shadow take the runtime's window colour, so both blend with the
    // panel's own background.
    p1.setBackColor(runtime.windowBackColor());
    Image1.setPicture("credits_icon");

    // The thanks line over its grey shadow, 30 twips lower.
    for (forms::Label* l : {&Label4, &Label5}) {
        l->setFont("Arial", 13.5);
        l->setAlignment(forms::Alignment::Centre);
        l->setTransparent(true);
        l->setWordWrap(true);
        l->setAutoSize(true);
        l->setCaption(std::string(res::credits::Thanks));
    }
    // Only the shadow is greyed; Label5 keeps its default colour and is drawn over it.
    Label4.setForeColor(kGrey);

    // The author line over its shadow, 30 twips right and 15 lower.
    for (forms::Label* l : {&Label2, &Label3}) {
        l->setFont("Times New Roman", 13.5, true);
        l->setAutoSize(true);
        l->setCaption(std::string(res::credits::Author));
    }
    Label3.setForeColor(kBlue);
    Label3.setTransparent(true);
    Label2.setForeColor(kGrey);
    Label2.setBackColor(runtime.windowBackColor());

    onLoad = [this] { LoadCredits(); };
    Timer1.onTimer = [this] { ScrollCredits(); };
    Picture1.onClick = [this] { RestartCredits(); };
}

int CreditsWindow::twipsPerPixel() const {
    const int tpp = runtime().screen().twipsPerPixelY;
    // A zero or negative screen figure falls back to 15, so LoadCredits never divides by zero.
    return tpp > 0 ? tpp : 15;
}

double CreditsWindow::panelTop() const { return top_; }

void CreditsWindow::setPanelTop(double pixels) {
    top_ = pixels;
    forms::Rect place = p1.place();
    // top_ keeps the fractional pixel while p1 gets whole twips: 92.5 px at 15 twips per pixel
    // gives 1387.
    place.top = static_cast<int>(pixels * twipsPerPixel());
    p1.setPlace(place);
}

void CreditsWindow::LoadCredits() {
    centre();
    setCaption(std::string(res::credits::Caption));
    // The first pass starts from the panel's laid-out place.
    top_ = static_cast<double>(p1.place().top) / twipsPerPixel();
}

void CreditsWindow::ScrollCredits() {
    double top = top_ - 1;
    // Each tick moves the panel up one pixel. From 103, the wrap comes on tick 253 (103 − 253 =
    // −150) and sends the panel to 93; later cycles take 243 ticks.
    if (top <= kWrapTop) top = kRestartTop;
    setPanelTop(top);
}

void CreditsWindow::RestartCredits() {
    // A click on the scrolling area sends the panel back to its restart place and re-enables the
    // timer.
    setPanelTop(kRestartTop);
    Timer1.setEnabled(true);
}

void openCredits(forms::Runtime& runtime) {
    // The window is local, so it is destroyed as soon as showModal returns.
    CreditsWindow window(runtime);
    window.showModal();
}

}  // namespace tv::tools
