#pragma once
// The help window's library is looked at before the dynamic loader gets it.
// The loader maps the parts of the file that its ELF headers name and reads
// them in place: in a file cut short (a copy that stopped half way, a full
// disk) it touches bytes the file does not have, and that ends the whole
// program with SIGBUS, in the middle of a call perhaps, instead of failing
// the load. So a file goes to the loader only when it is a regular file and an
// ELF shared library of this build's class, byte order and machine whose
// header tables and segments all lie within it. Needs no Qt.
#include <filesystem>
#include <optional>
#include <string>

#include "platform/help/help_system.h"

namespace tv::help {

// Why the file open on `fd` cannot be given to the dynamic loader as a
// shared library of this build; nothing when it can. Reads the file's headers
// only, at their offsets (the descriptor's own offset stays).
std::optional<LibraryFault> checkLibraryFile(int fd);

// The library file at a path, opened for reading without waiting (a FIFO or
// a device never holds the program up, and is refused) and checked. The
// descriptor stays open with the object, so that the file checked is the one
// loaded, whatever is put at the path meanwhile.
class CheckedLibrary {
public:
    explicit CheckedLibrary(const std::filesystem::path& path);
    ~CheckedLibrary();
    CheckedLibrary(const CheckedLibrary&) = delete;
    CheckedLibrary& operator=(const CheckedLibrary&) = delete;

    // Why the file cannot be loaded; nothing when it is open and checked.
    const std::optional<LibraryFault>& fault() const { return fault_; }
    // The system's own words, for a file that cannot be opened or read.
    const std::string& detail() const { return detail_; }
    // The checked file, open when there is no fault (else -1).
    int fd() const { return fd_; }

private:
    int fd_ = -1;
    std::optional<LibraryFault> fault_;
    std::string detail_;
};

}  // namespace tv::help
