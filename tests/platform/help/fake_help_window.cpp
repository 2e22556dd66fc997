// A library with the help window's entry point and interface stamp that
// makes no help window; built as one of another version (its stamp is not
// the program's), one of this version, and one that needs a function that
// is nowhere, which the dynamic loader refuses.
#include "platform/help/help_window_entry.h"

extern "C" __attribute__((visibility("default"))) const char tessivar_help_interface[] = FAKE_HELP_INTERFACE;

#ifdef FAKE_HELP_UNRESOLVED
extern "C" void tessivar_no_such_function();
#endif

extern "C" __attribute__((visibility("default"))) tv::help::HelpSystem* tessivar_make_help_window(
    const tv::help::HelpWindowHost*) {
#ifdef FAKE_HELP_UNRESOLVED
    tessivar_no_such_function();
#endif
    return nullptr;
}
