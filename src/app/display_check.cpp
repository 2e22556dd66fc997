/*
 * Form1 reads the screen when it loads, shows the colour depth in Label2, and then takes one of
 * three paths. At exactly 800 by 600 or 640 by 480 it shows the main window through the callback
 * given to its constructor and unloads itself. When both sides are larger, it gives a notice and
 * quits the program. Otherwise it stays open.
 */
#include "app/display_check.h"

namespace tv::app {

DisplayCheck::DisplayCheck(forms::Runtime& runtime, std::function<void()> showMainWindow)
    : forms::Form(runtime, "Form1"),
      Label1(add<forms::Label>("Label1", {240, 240, 3000, 255})),
      Label2(add<forms::Label>("Label2", {240, 600, 4200, 255})),
      showMainWindow_(std::move(showMainWindow)) {
    setCaption("Screen Resolution");
    setBorderStyle(forms::BorderStyle::FixedDialog);
    setMinButton(false);
    setMaxButton(false);
    setShowInTaskbar(false);
    setClientSize(4680, 1200);
    Label1.setCaption("Your screen resolution is");
    Label2.setCaption("Label2");
    onLoad = [this] { DeviceInfo(); };
}

void DisplayCheck::DeviceInfo() {
    const forms::ScreenInfo screen = runtime().screen();
    // The caption is chosen by bits per pixel alone, except at 1 bit, where the plane count picks
    // between two captions. Any other plane count at 1 bit leaves the caption "Label2", and depths
    // such as 4, 24 or 32 fall to the default.
    switch (screen.bitsPerPixel) {
    case 1:
        if (screen.planes == 1)
            Label2.setCaption("1-bit/2 colours");
        else if (screen.planes == 4)
            Label2.setCaption("4-bit/16 colur mode");
        break;
    case 8:
        Label2.setCaption("8 bit/256 colours");
        break;
    case 16:
        Label2.setCaption("16 bit/65,000 colours");
        break;
    default:
        Label2.setCaption("Hmmmm...could be 16,000,000 colurs, or Custom Mode");
        break;
    }

    const int w = screen.widthPixels;
    const int h = screen.heightPixels;
    // The sizes must match exactly. For example, 1024 by 600 fails both tests, since its height is
    // not above 600, so this window stays.
    if ((w == 800 && h == 600) || (w == 640 && h == 480)) {
        if (screen.bitsPerPixel < 16)
            runtime().messageBox({"Tessivar v1.1 needs at least a 16 bit High Color resolution to be viewed properly",
                                  "Change your display settings", forms::BoxIcon::Information,
                                  forms::BoxButtons::Ok, 0});
        // The main window is shown before this form unloads, so a window stays open through the
        // hand-over.
        if (showMainWindow_) showMainWindow_();
        unload();
    } else if (w > 800 && h > 600) {
        runtime().messageBox({"Please use an 800 by 600 resolution with small fonts for better display",
                              "Change display settings", forms::BoxIcon::Information, forms::BoxButtons::Ok, 0});
        runtime().quit();
    }
    // Any other size: this window stays, alone.
}

}  // namespace tv::app
