#pragma once
// The help window's library is looked at before the dynamic loader gets it.
// The loader maps the parts of the file that its ELF headers name and reads
// them in place: in a file cut short (a copy that stopped half way, a full
// disk) it touches bytes the file does not have, and that ends the whole
// program with SIGBUS, in the middle of a call perhaps, instead of failing
// the load. So a file goes to the loader only when it is a regular file and an
// ELF shared library of this build's class, byte order and machine whose
// header tables and segments all lie within it. Needs no Qt.
//
// What this guards: the bytes checked are the bytes loaded (see
// CheckedLibrary), so no file, cut or changed before or after the check,
// ends the program. What it does not: a library whose headers are sound can
// still do anything once loaded, as any library the program links can.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/help/help_system.h"

namespace tv::help {

// Why the file open on `fd` cannot be given to the dynamic loader as a
// shared library of this build; nothing when it can. Reads the file's headers
// only, at their offsets (the descriptor's own offset stays).
std::optional<LibraryFault> checkLibraryFile(int fd);

// The library file at a path, read whole (without waiting on a FIFO or a
// device, which are refused) into a private copy in memory that is sealed
// (nothing can write, cut or grow it), and checked there. The copy is what
// the loader gets: a file changed, cut short or replaced at the path after
// it was read never reaches the loader.
class CheckedLibrary {
public:
    explicit CheckedLibrary(const std::filesystem::path& path);
    ~CheckedLibrary();
    CheckedLibrary(const CheckedLibrary&) = delete;
    CheckedLibrary& operator=(const CheckedLibrary&) = delete;

    // Why the file cannot be loaded; nothing when its copy is made and
    // checked.
    const std::optional<LibraryFault>& fault() const { return fault_; }
    // The system's own words, for a file that cannot be opened or read.
    const std::string& detail() const { return detail_; }
    // The checked copy, open when there is no fault (else -1).
    int fd() const { return fd_; }

    // A library larger than this is refused: no help window is near it, and
    // its copy would take the memory.
    static constexpr std::size_t kLargest = std::size_t{256} << 20;

private:
    // Unreadable, for the system's error; no copy stays.
    void refuse(int error);
    void copyAndCheck(std::string_view bytes);

    int fd_ = -1;
    std::optional<LibraryFault> fault_;
    std::string detail_;
};

}  // namespace tv::help
