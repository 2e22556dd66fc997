#include "platform/help/help_window_loader.h"

#include <dlfcn.h>

#include <system_error>

#include "platform/help/help_window_entry.h"
#include "platform/qt/qt_runtime.h"

namespace tv::help {

namespace {

QWidget* windowOfForm(void* runtime, const forms::Form& form) {
    return static_cast<qt::QtRuntime*>(runtime)->windowFor(form);
}

}  // namespace

HelpWindowLoader::HelpWindowLoader(qt::QtRuntime& runtime, std::filesystem::path library)
    : runtime_(runtime), library_(std::move(library)), sweep_(temporaryFolder()) {}

// The help window goes before the sweep is waited for.
HelpWindowLoader::~HelpWindowLoader() { window_.reset(); }

std::filesystem::path HelpWindowLoader::besideProgram() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path name = TESSIVAR_HELP_WINDOW_LIBRARY;
    return error ? name : executable.parent_path() / name;
}

// A library once loaded stays, whatever it gave: Qt's libraries that came
// with it do not all unload cleanly, and the help window's widgets point
// into it until the end.
HelpSystem* HelpWindowLoader::window() {
    if (window_) return window_.get();
    void* library = ::dlopen(library_.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return nullptr;
    const auto make = reinterpret_cast<MakeHelpWindow>(::dlsym(library, kMakeHelpWindow));
    if (make == nullptr) return nullptr;
    const HelpWindowHost host{TESSIVAR_HELP_INTERFACE, windowOfForm, &runtime_};
    window_.reset(make(&host));
    if (!window_) return nullptr;
    if (place_) {
        HelpRequest placing;
        placing.command = HelpCommand::SetWinPos;
        placing.window = *place_;
        window_->request(placing);
        place_.reset();
    }
    return window_.get();
}

HelpResult HelpWindowLoader::request(const HelpRequest& request) {
    if (!window_) {
        // Nothing is shown yet: nothing to close, and a place is kept.
        if (request.command == HelpCommand::Quit) return HelpResult::Done;
        if (request.command == HelpCommand::SetWinPos) {
            place_ = request.window;
            return HelpResult::Done;
        }
    }
    HelpSystem* help = window();
    return help != nullptr ? help->request(request) : HelpResult::Unreadable;
}

}  // namespace tv::help
