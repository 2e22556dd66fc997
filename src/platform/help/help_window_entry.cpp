// The help window's library: its entry point.
#include "platform/help/help_window_entry.h"

#include <cstring>
#include <exception>
#include <type_traits>

#include "platform/help/qt_help_system.h"

extern "C" __attribute__((visibility("default"))) const char tessivar_help_interface[] = TESSIVAR_HELP_INTERFACE;

extern "C" __attribute__((visibility("default"))) tv::help::HelpSystem* tessivar_make_help_window(
    const tv::help::HelpWindowHost* host) {
    using namespace tv::help;
    // The entry's type must be what the program looks it up as.
    static_assert(std::is_same_v<decltype(&tessivar_make_help_window), MakeHelpWindow>);
    if (host == nullptr || host->interface == nullptr || std::strcmp(host->interface, TESSIVAR_HELP_INTERFACE) != 0)
        return nullptr;
    try {
        QtHelpSystem::WindowFinder windowFor;
        if (host->windowFor != nullptr)
            windowFor = [find = host->windowFor, context = host->context](const tv::forms::Form& form) {
                return find(context, form);
            };
        return new QtHelpSystem(std::move(windowFor));
    } catch (const std::exception&) {
        // Nothing may be thrown across the entry point.
        return nullptr;
    }
}
