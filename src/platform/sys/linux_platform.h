#pragma once
// The system-information questions answered from Linux:
// - version: the kernel's release (uname) gives the major and minor numbers;
//   the name is the distribution's own (os-release), else the kernel's name.
// - processors: the machine name (uname) gives the type (i386 386, i486 486,
//   i586/i686 586, x86_64 8664); processors online (sysconf); the mask is
//   this program's CPU affinity (sched_getaffinity).
// - memory: MemTotal and MemAvailable of /proc/meminfo, else sysinfo(2); the
//   load is the part of the memory not available, in percent.
// - keyboard: the configured keyboard model (XKBMODEL in
//   /etc/default/keyboard): Japanese models are type 7, any other type 4
//   (enhanced 101/102 keys), both with 12 function keys; no model: unknown.
// - user: the name of the effective user (passwd); computer: the host name.
// - temporary folder: TMPDIR when set, else /tmp. The settings folder (the
//   report's "Windows Directory") is /etc, the library folder (its "System
//   Directory") /usr/lib.
// - drives: the mounted file systems of /proc/self/mountinfo, in mount order,
//   lettered C to Z and then A and B. Left out: pseudo file systems, mounts
//   of a part of a file system (bind mounts of a folder or file), mounts
//   hidden under a later mount at the same place, and any beyond 26.
//   Kinds: network file systems are remote; tmpfs, ramfs and RAM block
//   devices (ram, zram) RAM-disks; CD-ROM devices (sr) and iso9660/udf
//   CD-ROM; other block devices removable or fixed by their removable flag;
//   local stores without a device (overlay, zfs ...) fixed; anything else
//   unknown. Sizes come from statvfs (free: what an ordinary user may use);
//   label and UUID of the file system from libblkid, else from udev's
//   /dev/disk/by-label and by-uuid links; the serial number is the last 32
//   bits of the UUID (a FAT serial, the low half of an NTFS one).
//   A drive's identity is its file system's device number and its mount
//   point: a letter moves on when a mount before it goes.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sys/system_platform.h"

namespace tv::sys {

struct Mount {
    unsigned major = 0;
    unsigned minor = 0;
    std::string root;        // the part of the file system mounted ("/" whole)
    std::string mountPoint;
    std::string fsType;
    std::string source;
    std::string superOptions;
    friend bool operator==(const Mount&, const Mount&) = default;
};

// The lines of /proc/self/mountinfo; malformed lines are skipped. Paths have
// their octal escapes (\040 for a blank) decoded.
std::vector<Mount> parseMountInfo(std::string_view text);

struct Drive {
    char letter = 'C';
    Mount mount;
    int kind = kDriveUnknown;
};

// The value of `key` in an os-release or /etc/default file (KEY=value, the
// value possibly quoted); "" when absent.
std::string shellVariable(std::string_view text, std::string_view key);
// Major and minor number of a kernel release such as "6.1.0-28-amd64".
bool parseKernelRelease(const std::string& release, int& major, int& minor);
KeyboardInfo keyboardFromModel(const std::string& xkbModel);
int processorTypeFromMachine(const std::string& machine);
// Total and available bytes of /proc/meminfo; false without both figures.
bool parseMemInfo(std::string_view text, std::uint64_t& total, std::uint64_t& available);
int memoryLoad(std::uint64_t total, std::uint64_t available);
struct VolumeIds {
    std::string label;
    std::string uuid;
};
// Label and UUID of the file system on `device` (a device node or an image
// file) from its superblock; when it cannot be read, from udev's
// /dev/disk/by-label and by-uuid links under `root` that point at the
// device. nullopt when neither tells.
std::optional<VolumeIds> probeVolume(const std::filesystem::path& device, const std::filesystem::path& root = "/");

// The last eight hexadecimal digits of a file-system UUID as a number.
std::optional<std::uint32_t> serialFromUuid(const std::string& uuid);

class LinuxPlatform : public SystemPlatform {
public:
    // Files of the system (/proc, /sys, /etc, /dev/disk) and mount points are
    // looked up under `root`; tests point it at a folder of their own.
    explicit LinuxPlatform(std::filesystem::path root = "/");

    // The drives as lettered now.
    std::vector<Drive> drives() const;

    std::optional<VersionInfo> version() const override;
    ProcessorInfo processors() const override;
    MemoryStatus memory() const override;
    KeyboardInfo keyboard() const override;
    std::optional<std::string> userName() const override;
    std::optional<std::string> computerName() const override;
    std::optional<std::string> tempFolder() const override;
    std::optional<std::string> windowsFolder() const override;
    std::optional<std::string> systemFolder() const override;
    std::size_t driveStrings(std::size_t length, std::string& buffer) const override;
    int driveKind(const std::string& root) const override;
    std::string driveIdentity(const std::string& root) const override;
    std::optional<DiskSpace> diskSpace(const std::string& root) const override;
    std::optional<std::string> volumeLabel(const std::string& root) const override;
    std::optional<std::uint32_t> volumeSerial(const std::string& root) const override;

private:
    std::filesystem::path under(const std::string& absolute) const;
    std::optional<Drive> driveOf(const std::string& root) const;
    int kindOf(const Mount& mount) const;
    std::optional<VolumeIds> volumeIds(const std::string& root) const;
    // The device node a file system lies on; empty for none.
    std::filesystem::path deviceOf(const Mount& mount) const;

    std::filesystem::path root_;
};

}  // namespace tv::sys
