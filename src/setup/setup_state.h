#pragma once
// What the setup window leaves behind for its next opening.
#include <string>

namespace tv::setup {

struct SetupState {
    // The data-entry mode shared by the persons and companies tabs: "VIEW",
    // "ADD", "EDIT", "ADDP" or "EDITP". Empty until the window's first load;
    // it outlives the window, so a mode left open is seen (and reset to
    // "VIEW") by the next load.
    std::string gstrEditMode;
};

}  // namespace tv::setup
