#pragma once
// The help engine's working folder: Tessivar-XXXXXX under the temporary
// folder, for the collection and the word index Qt Help builds from the help
// file. A run holds a lock on its folder while it lives; the kernel lets go
// of it when the run ends in any way (kill -9, a lost X server), so a folder
// that nobody holds is a dead run's leftover, and the next start removes it.
// No Qt here: the start-up sweep must not load the help engine.
#include <filesystem>
#include <memory>
#include <thread>

namespace tv::help {

// TMPDIR when set, else /tmp (where Qt puts its own temporary files).
std::filesystem::path temporaryFolder();

class HelpFolder {
public:
    // A new folder under `temp`, held by this run; nullptr when none can be
    // made there.
    static std::unique_ptr<HelpFolder> make(const std::filesystem::path& temp);
    // Removes the folder with everything in it.
    ~HelpFolder();
    HelpFolder(const HelpFolder&) = delete;
    HelpFolder& operator=(const HelpFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Removes everything in the folder; the folder stays, still held.
    void clear();

private:
    HelpFolder(std::filesystem::path path, int fd) : path_(std::move(path)), fd_(fd) {}
    std::filesystem::path path_;
    int fd_;  // the folder, opened and locked
};

// Removes the help folders under `temp` that belong to this user and that no
// live run holds. Never follows a symbolic link, never touches another
// user's folder or anything not named as ours. Gives how many it removed.
int removeLeftoverHelpFolders(const std::filesystem::path& temp);

// The start's sweep: removeLeftoverHelpFolders on a thread of its own, as it
// reads the disk and the start must not wait for it. What cannot be cleared
// away now is left for the next start. The destructor waits for the sweep.
class LeftoverSweep {
public:
    explicit LeftoverSweep(std::filesystem::path temp);
    ~LeftoverSweep();
    LeftoverSweep(const LeftoverSweep&) = delete;
    LeftoverSweep& operator=(const LeftoverSweep&) = delete;

private:
    std::thread thread_;
};

}  // namespace tv::help
