#pragma once
// The display-check window Form1: it measures the screen at start and either
// hands over to the main window, ends the program, or stays alone.
#include <functional>

#include "platform/forms/form.h"

namespace tv::app {

class DisplayCheck : public forms::Form {
public:
    // `showMainWindow` shows the main window (which runs its start-up).
    DisplayCheck(forms::Runtime& runtime, std::function<void()> showMainWindow);

    void DeviceInfo();
    // Asks for the desktop's handle and keeps nothing; nobody calls it.
    void DesktopHandle() {}

    forms::Label& Label1;
    forms::Label& Label2;

private:
    std::function<void()> showMainWindow_;
};

}  // namespace tv::app
