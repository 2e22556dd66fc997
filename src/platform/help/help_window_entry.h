#pragma once
// The one entry point of the help window's library (the Qt Help window,
// qt_help_system.h, built as a library of its own beside the executable): the
// program looks it up by name once it has loaded the library, and calls it to
// make the help window's help system.
#include "platform/help/help_system.h"

class QWidget;

namespace tv::help {

// What the program gives the help window.
struct HelpWindowHost {
    // The program's and the library's TESSIVAR_HELP_INTERFACE: a library
    // built on another version of these headers refuses to make anything.
    const char* interface = nullptr;
    // The window that shows a form (the help window's owner), with
    // `context` given back.
    QWidget* (*windowFor)(void* context, const forms::Form& form) = nullptr;
    void* context = nullptr;
};

// Makes the help system, owned by the caller; nullptr when it cannot. The
// help folders of dead runs are the program's to sweep, at its start.
using MakeHelpWindow = HelpSystem* (*)(const HelpWindowHost* host);
inline constexpr const char* kMakeHelpWindow = "tessivar_make_help_window";
// The library's TESSIVAR_HELP_INTERFACE, a string the program looks up
// before it calls the entry point: one of another version is told apart
// from one that could not make its window.
inline constexpr const char* kHelpInterface = "tessivar_help_interface";

}  // namespace tv::help
