#pragma once
// The help system on Qt Help: the help file is a compressed Qt help file
// (made by Qt's help generator from the program's HTML pages), shown in a
// help window with a page browser and its contents, index and word search.
// Each context number is a page, one per language, found by the identifier
// "en-N" or "es-N"; a pop-up topic is that page in a small pop-up window.
// The contents, the index and the word search are those of the interface
// language. Nothing of Qt Help is built before the first request that shows
// help: the engine works in a folder of its own under the temporary folder,
// made then and removed at the end (and, after a run that died, at the next
// start).
//
// The program does not link this: it loads it from the help window's library
// at the first help asked for (help_window_loader.h). So nothing here may
// call into the program: the windows of the program's forms are found through
// the function it is given.
#include <functional>
#include <memory>

#include "platform/help/help_system.h"

class QWidget;

namespace tv::forms {
class Form;
}

namespace tv::help {

class QtHelpSystem : public HelpSystem {
public:
    // The window that shows a form: the help window's owner.
    using WindowFinder = std::function<QWidget*(const forms::Form&)>;

    // The program's start clears away the help folders of dead runs
    // (help_folder.h, help_window_loader.h); this does not.
    explicit QtHelpSystem(WindowFinder windowFor);
    ~QtHelpSystem() override;

    HelpResult request(const HelpRequest& request) override;

    // The help window while it exists (nullptr before the first request that
    // shows something).
    QWidget* window() const;

    struct Impl;

private:
    std::unique_ptr<Impl> d_;
};

}  // namespace tv::help
