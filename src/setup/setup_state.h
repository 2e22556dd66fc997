#pragma once
// What the setup window leaves behind for its next opening.
#include <string>

namespace tv::setup {

struct SetupState {
    // The data-entry modes: each of the two record tabs keeps its own, so
    // that one tab's New or Edit never leaves the other's entry unsaveable.
    // The persons tab's: "VIEW", "ADD" or "EDIT"; the companies tab's:
    // "VIEW", "ADDP" or "EDITP". Empty until the window's first load; they
    // outlive the window, so a mode left open is seen (and reset to "VIEW")
    // by the next load.
    std::string gstrEditMode;
    std::string gstrCompanyEditMode;
};

}  // namespace tv::setup
