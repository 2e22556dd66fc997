#pragma once
// The setup window's link to a real main window, as the program makes it,
// for the tests and benchmarks that run both.
#include "app/main_window.h"
#include "setup/main_window_link.h"

namespace tv::test {

inline setup::MainWindowLink setupLinkOf(app::MainWindow& main) {
    return {main.MSComm1, main.cboPersons, [&main] { return main.callInProgress(); },
            [&main] { main.takeModemConfigAfterCall(); }};
}

}  // namespace tv::test
