#pragma once
// The setup window's link to the main window: what it reaches of it, made in
// one place for the program and for everything else that runs both.
#include "app/main_window.h"
#include "setup/main_window_link.h"

namespace tv::app {

inline setup::MainWindowLink setupLinkOf(MainWindow& main) {
    return {main.MSComm1, main.cboPersons, [&main] { return main.callInProgress(); },
            [&main] { main.modemSettingsApplied(); }};
}

}  // namespace tv::app
