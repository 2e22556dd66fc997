#pragma once
// The help system as the program links it: without Qt Help. The help window
// (qt_help_system.h) brings Qt Help and, under it, Qt SQL, which most runs
// never use, so it is built as a library of its own in the program's folder
// and loaded at the first request that needs it, as the music is loaded at
// the first tune. Until then the program's start only sweeps away the help
// folders of dead runs.
//
// A library that cannot be used (missing, no regular file, damaged or cut
// short, of another machine, refused by the dynamic loader, not ours, of
// another version) answers NoHelpWindow with its path and why: the help
// cannot be shown, and the program says so in its help box. The file is
// checked before it is loaded (library_check.h): one cut short, or whose
// headers are not this build's or not valid, never reaches the dynamic
// loader, which would end the program on it. The next request tries again.
#include <filesystem>
#include <memory>
#include <optional>

#include "platform/help/help_folder.h"
#include "platform/help/help_system.h"

namespace tv::qt {
class QtRuntime;
}

namespace tv::help {

class HelpWindowLoader : public HelpSystem {
public:
    // `library`: the help window's library; by default the one beside the
    // executable.
    explicit HelpWindowLoader(qt::QtRuntime& runtime, std::filesystem::path library = besideProgram());
    ~HelpWindowLoader() override;
    HelpWindowLoader(const HelpWindowLoader&) = delete;
    HelpWindowLoader& operator=(const HelpWindowLoader&) = delete;

    HelpResult request(const HelpRequest& request) override;

    // The help window's library in the executable's own folder.
    static std::filesystem::path besideProgram();

private:
    // Loads the help window: Done once window_ holds it, else why not.
    HelpResult load();

    qt::QtRuntime& runtime_;
    std::filesystem::path library_;
    LeftoverSweep sweep_;
    // A place given before the help window was loaded, given to it then.
    std::optional<HelpWinInfo> place_;
    std::unique_ptr<HelpSystem> window_;
};

}  // namespace tv::help
