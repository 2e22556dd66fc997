#pragma once
// What the setup window needs of the main window, handed over by whoever
// builds both: the serial port that Apply sets, the person list that the
// persons tab refills, and whether a call runs, since Apply may not close
// the port under a running call.
#include <functional>

#include "platform/forms/controls.h"
#include "platform/serial/serial_port.h"

namespace tv::setup {

struct MainWindowLink {
    serial::SerialPort& port;      // the main window's MSComm1
    forms::ComboBox& personList;   // the main window's cboPersons
    std::function<bool()> callInProgress;
    // Apply wrote new settings and took them into use (during a call they
    // reach the port once the call has ended).
    std::function<void()> modemSettingsApplied;
};

}  // namespace tv::setup
