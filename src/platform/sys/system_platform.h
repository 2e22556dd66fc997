#pragma once
// The questions the system-information report asks of the machine, in the
// shape the report's queries expect: drives named by three-character roots
// (a letter, a colon and a backslash) in a drive list, codes for the kinds of
// drive, keyboard and processor. The real answers come from Linux
// (LinuxPlatform); tests put a fake in its place.
//
// Every member may be called from any thread at the same time: the report
// asks each drive's questions on a worker of its own, so that a drive that
// never answers cannot hold up the window.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace tv::sys {

// Codes of a drive's kind.
enum DriveKind : int {
    kDriveUnknown = 0,    // a kind the platform cannot tell
    kDriveNoRoot = 1,     // no such root
    kDriveRemovable = 2,
    kDriveFixed = 3,
    kDriveRemote = 4,
    kDriveCdRom = 5,
    kDriveRamDisk = 6,
};

// Platform ids of the version answer. Linux has an id of its own, apart from
// the three the report names by a fixed text.
enum PlatformId : int {
    kPlatformWin32s = 0,
    kPlatformWindows95 = 1,
    kPlatformWindowsNT = 2,
    kPlatformLinux = 100,
};

struct VersionInfo {
    int major = 0;
    int minor = 0;
    int platformId = 0;
    // The operating system's own name for itself, such as
    // "Debian GNU/Linux 12 (bookworm)" (only for kPlatformLinux).
    std::string name;
};

struct ProcessorInfo {
    // 386, 486, 586 for those processors; another number for any other
    // (8664 for x86-64), 0 when unknown.
    int processorType = 0;
    long long numberOfProcessors = 0;
    // Bit n set: this program may run on processor n (processors 0 to 63).
    std::uint64_t activeProcessorMask = 0;
};

struct MemoryStatus {
    int loadPercent = 0;  // 0 to 100
    std::uint64_t totalPhysicalBytes = 0;
    std::uint64_t availablePhysicalBytes = 0;
};

struct KeyboardInfo {
    int type = 0;  // 1 to 7 as the keyboard-type table numbers them; 0 unknown
    int functionKeys = 0;
};

struct DiskSpace {
    std::uint64_t bytesPerBlock = 0;
    std::uint64_t totalBlocks = 0;
    std::uint64_t freeBlocks = 0;  // free to this program's user
};

class SystemPlatform {
public:
    virtual ~SystemPlatform() = default;

    // nullopt when the system cannot say.
    virtual std::optional<VersionInfo> version() const = 0;
    virtual ProcessorInfo processors() const = 0;
    virtual MemoryStatus memory() const = 0;
    virtual KeyboardInfo keyboard() const = 0;

    // Names and folders; nullopt when the system cannot say. Folders may or
    // may not end in the folder separator.
    virtual std::optional<std::string> userName() const = 0;
    virtual std::optional<std::string> computerName() const = 0;
    virtual std::optional<std::string> tempFolder() const = 0;
    // The folder that holds the operating system's own settings, and the one
    // that holds its shared libraries.
    virtual std::optional<std::string> windowsFolder() const = 0;
    virtual std::optional<std::string> systemFolder() const = 0;

    // The drive list: one four-character entry per drive (its root and a
    // character 0), ended by one more character 0. When the list with its end
    // fits in `length` characters it goes into `buffer` and the result is its
    // length without the end; otherwise `buffer` is left alone and the result
    // is the length needed, the end included.
    virtual std::size_t driveStrings(std::size_t length, std::string& buffer) const = 0;
    // A DriveKind. Never waits on the drive itself.
    virtual int driveKind(const std::string& root) const = 0;
    // The same text for the same drive while it stays where it is, whatever
    // letter it has now (a drive before it may have gone). Never waits on the
    // drive itself. The root, unless the platform can tell more.
    virtual std::string driveIdentity(const std::string& root) const { return root; }
    // nullopt when the drive cannot say (no medium, unreachable). May take as
    // long as the drive takes.
    virtual std::optional<DiskSpace> diskSpace(const std::string& root) const = 0;
    // nullopt when the drive cannot say; "" for a volume without a label.
    virtual std::optional<std::string> volumeLabel(const std::string& root) const = 0;
    virtual std::optional<std::uint32_t> volumeSerial(const std::string& root) const = 0;
};

}  // namespace tv::sys
