#include "platform/help/help_window_loader.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "platform/help/help_window_entry.h"
#include "platform/help/library_check.h"
#include "platform/qt/qt_runtime.h"

namespace tv::help {

namespace {

QWidget* windowOfForm(void* runtime, const forms::Form& form) {
    return static_cast<qt::QtRuntime*>(runtime)->windowFor(form);
}

// The dynamic loader knows the libraries it has loaded by the names they
// were loaded by, and answers a later load by one of those names with that
// library, without opening anything. The library is loaded by the name of a
// descriptor, /proc/self/fd/<n>, and descriptor numbers come back; so the
// checked file's descriptor is copied to a number that no loaded library was
// ever loaded by, above every number that one was.
std::atomic<int> lowestFreshNumber{0};

// A copy of `fd` under a fresh number (-1 when none can be had).
int freshNumberFor(int fd) { return ::fcntl(fd, F_DUPFD_CLOEXEC, lowestFreshNumber.load()); }

// A library was loaded by `number`'s name: it is not fresh any more.
void loadedBy(int number) {
    int lowest = lowestFreshNumber.load();
    while (lowest <= number && !lowestFreshNumber.compare_exchange_weak(lowest, number + 1)) {
    }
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
HelpResult HelpWindowLoader::load() {
    const auto cannot = [this](LibraryFault fault, std::string detail = {}) {
        return HelpResult::noHelpWindow(library_.string(), fault, std::move(detail));
    };
    const CheckedLibrary file(library_);
    if (file.fault()) return cannot(*file.fault(), file.detail());

    // What is loaded is the checked copy, through its descriptor's name: not
    // the file, which may have changed since it was read.
    const int number = freshNumberFor(file.fd());
    if (number < 0) return cannot(LibraryFault::Unreadable, std::system_category().message(errno));
    const std::string name = "/proc/self/fd/" + std::to_string(number);
    if (struct stat status {}; ::stat(name.c_str(), &status) != 0) {
        ::close(number);
        return cannot(LibraryFault::NoProcFiles);
    }
    void* library = ::dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        // The loader's words, of the library rather than of its descriptor.
        const char* error = ::dlerror();
        std::string words = error != nullptr ? error : "";
        if (words.starts_with(name + ": ")) words.erase(0, name.size() + 2);
        for (std::size_t at = words.find(name); at != std::string::npos;
             at = words.find(name, at + library_.string().size()))
            words.replace(at, name.size(), library_.string());
        ::close(number);
        return cannot(LibraryFault::NotLoaded, words);
    }
    loadedBy(number);
    ::close(number);

    const auto make = reinterpret_cast<MakeHelpWindow>(::dlsym(library, kMakeHelpWindow));
    if (make == nullptr) return cannot(LibraryFault::NoEntry);
    const auto* stamp = static_cast<const char*>(::dlsym(library, kHelpInterface));
    if (stamp == nullptr || std::strcmp(stamp, TESSIVAR_HELP_INTERFACE) != 0)
        return cannot(LibraryFault::OtherVersion);
    const HelpWindowHost host{TESSIVAR_HELP_INTERFACE, windowOfForm, &runtime_};
    window_.reset(make(&host));
    if (!window_) return cannot(LibraryFault::NotMade);
    if (place_) {
        HelpRequest placing;
        placing.command = HelpCommand::SetWinPos;
        placing.window = *place_;
        window_->request(placing);
        place_.reset();
    }
    return HelpResult::Done;
}

HelpResult HelpWindowLoader::request(const HelpRequest& request) {
    if (!window_) {
        // Nothing is shown yet: nothing to close, and a place is kept.
        if (request.command == HelpCommand::Quit) return HelpResult::Done;
        if (request.command == HelpCommand::SetWinPos) {
            place_ = request.window;
            return HelpResult::Done;
        }
        HelpResult loaded = load();
        if (loaded != HelpResult::Done) return loaded;
    }
    return window_->request(request);
}

}  // namespace tv::help
