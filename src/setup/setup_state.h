#pragma once
// What the setup window leaves behind for its next opening.

namespace tv::setup {

// A record tab's data-entry mode. Each tab's commands answer only the modes
// of their own tab (the persons tab: View, AddPerson, EditPerson; the
// companies tab: View, AddCompany, EditCompany) and do nothing in any other.
enum class EntryMode { NeverSet, View, AddPerson, EditPerson, AddCompany, EditCompany };

struct SetupState {
    // The data-entry modes: each of the two record tabs keeps its own, so
    // that one tab's New or Edit never leaves the other's entry unsaveable.
    // NeverSet until the window's first load; they outlive the window, so a
    // mode left open is seen (and reset to View) by the next load.
    EntryMode gstrEditMode = EntryMode::NeverSet;
    EntryMode gstrCompanyEditMode = EntryMode::NeverSet;
};

}  // namespace tv::setup
