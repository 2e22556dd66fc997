/*
 * Reads Linux kernel and system files under a root folder and answers drive, volume, version,
 * memory and user questions in a drive-letter form. The free functions parse text or map single
 * values and touch no files, so they can be fed prepared text. Each LinuxPlatform method reads its
 * files through under(), so a test root can stand in for "/". No state is kept beyond root_: every
 * drive question reads /proc/self/mountinfo again through drives(), so letters follow the current
 * mount table.
 */
#include "platform/sys/linux_platform.h"

#include <blkid/blkid.h>
#include <pwd.h>
#include <sched.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysinfo.h>
#include <sys/sysmacros.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

namespace tv::sys {

namespace {

namespace fs = std::filesystem;

// Gives nullopt only when the file cannot be opened; an empty file gives "", not nullopt.
std::optional<std::string> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Without a newline the whole string comes back, since substr clamps npos.
std::string firstLine(const std::string& s) { return s.substr(0, s.find('\n')); }

// Exact, case-sensitive match against the listed names.
bool isOneOf(const std::string& s, std::initializer_list<std::string_view> set) {
    return std::find(set.begin(), set.end(), s) != set.end();
}

// A prefix longer than s cannot match, because substr clamps to the shorter length.
bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// Kernel interfaces and views of other things, never storage.
bool isPseudo(const std::string& type) {
    return isOneOf(type, {"proc", "sysfs", "devtmpfs", "devpts", "cgroup", "cgroup2", "securityfs", "debugfs",
                          "tracefs", "pstore", "bpf", "mqueue", "hugetlbfs", "configfs", "fusectl", "binfmt_misc",
                          "autofs", "efivarfs", "rpc_pipefs", "nsfs", "selinuxfs", "nfsd", "sockfs", "pipefs",
                          "rootfs", "usbfs", "xenfs", "devfs", "fuse.gvfsd-fuse", "fuse.portal", "fuse.lxcfs"});
}

bool isNetwork(const std::string& type) {
    return isOneOf(type, {"nfs", "nfs4", "cifs", "smb3", "smbfs", "ncpfs", "afs", "ceph", "glusterfs", "lustre", "9p",
                          "coda", "davfs", "fuse.sshfs", "fuse.rclone", "fuse.s3fs", "fuse.glusterfs",
                          "fuse.ceph", "fuse.gcsfuse"});
}

bool isRamFileSystem(const std::string& type) { return type == "tmpfs" || type == "ramfs"; }

// Local stores whose files lie on disks without one device of their own.
bool isDevicelessStore(const std::string& type) {
    return isOneOf(type, {"overlay", "zfs", "aufs", "virtiofs", "bcachefs"});
}

// mountinfo writes blank, tab, newline and backslash as \ and three octal digits.
std::string unescapeOctal(std::string_view s) {
    // Example: "/mnt/my\040disk" becomes "/mnt/my disk". A backslash not followed by three octal
    // digits is copied as it stands.
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto octal = [&](std::size_t k) { return s[k] >= '0' && s[k] <= '7'; };
        // The test i + 3 < size makes sure all three digits lie inside the text before they are
        // read.
        if (s[i] == '\\' && i + 3 < s.size() && octal(i + 1) && octal(i + 2) && octal(i + 3)) {
            out += static_cast<char>((s[i + 1] - '0') * 64 + (s[i + 2] - '0') * 8 + (s[i + 3] - '0'));
            i += 3;
        } else {
            out += s[i];
        }
    }
    return out;
}

// udev writes unsafe characters of a link name as \xHH.
std::string unescapeHex(std::string_view s) {
    // Example: "my\x20disk" becomes "my disk". Anything that is not backslash, 'x' and two hex
    // digits is copied unchanged.
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto hex = [&](std::size_t k) { return std::isxdigit(static_cast<unsigned char>(s[k])) != 0; };
        if (s[i] == '\\' && i + 3 < s.size() && s[i + 1] == 'x' && hex(i + 2) && hex(i + 3)) {
            out += static_cast<char>(std::stoi(std::string(s.substr(i + 2, 2)), nullptr, 16));
            i += 3;
        } else {
            out += s[i];
        }
    }
    return out;
}

// A drive's root: its letter, a colon and a backslash.
std::string rootOf(char letter) { return std::string{letter, ':', '\\'}; }

// The first mount to qualify gets C:, and A: and B: are given only after Z:, so there are at most
// 26 drives.
constexpr std::string_view kLetters = "CDEFGHIJKLMNOPQRSTUVWXYZAB";

}  // namespace

// Lines that do not parse are skipped, not reported. Fields are split on whitespace, which works
// because mountinfo escapes blanks inside paths.
std::vector<Mount> parseMountInfo(std::string_view text) {
    std::vector<Mount> mounts;
    std::istringstream lines{std::string(text)};
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream in(line);
        std::vector<std::string> f;
        for (std::string w; in >> w;) f.push_back(w);
        // id parent major:minor root mount-point options [optional...] - type source super-options
        if (f.size() < 10) continue;
        // The separator comes after the six fixed fields (a mount point
        // named "-" is one of them).
        const auto dash = std::find(f.begin() + 6, f.end(), "-");
        // The separator must be followed by type, source and super options. When no "-" is found,
        // dash is end and the line is dropped.
        if (f.end() - dash < 4) continue;
        Mount m;
        const std::string& dev = f[2];
        const auto colon = dev.find(':');
        if (colon == std::string::npos) continue;
        char* end = nullptr;
        // The device field must be exactly digits:digits. For "8:1" strtoul stops at the colon,
        // and the second number must run to the end of the field.
        m.major = static_cast<unsigned>(std::strtoul(dev.c_str(), &end, 10));
        if (end != dev.c_str() + colon) continue;
        m.minor = static_cast<unsigned>(std::strtoul(dev.c_str() + colon + 1, &end, 10));
        if (*end != '\0') continue;
        m.root = unescapeOctal(f[3]);
        m.mountPoint = unescapeOctal(f[4]);
        m.fsType = dash[1];
        m.source = unescapeOctal(dash[2]);
        m.superOptions = dash[3];
        mounts.push_back(std::move(m));
    }
    return mounts;
}

// Reads a KEY=value line the way os-release or /etc/default files write it. Leading blanks are
// allowed, and "NAME" does not match "NAMEX=" or "PRETTY_NAME=". Values are not expanded:
// NAME="Example OS" gives Example OS.
std::string shellVariable(std::string_view text, std::string_view key) {
    std::istringstream lines{std::string(text)};
    std::string line;
    std::string value;
    bool found = false;
    while (std::getline(lines, line)) {
        std::size_t i = line.find_first_not_of(" \t");
        if (i == std::string::npos || line.compare(i, key.size(), key) != 0 || i + key.size() >= line.size() ||
            line[i + key.size()] != '=')
            continue;
        std::string raw = line.substr(i + key.size() + 1);
        while (!raw.empty() && (raw.back() == '\r' || raw.back() == ' ' || raw.back() == '\t')) raw.pop_back();
        value.clear();
        // Inside double quotes a backslash takes the next character literally; single quotes take
        // everything as it is. An unclosed quote runs to the line's end.
        if (!raw.empty() && (raw.front() == '"' || raw.front() == '\'')) {
            const char quote = raw.front();
            for (std::size_t k = 1; k < raw.size() && raw[k] != quote; ++k) {
                if (quote == '"' && raw[k] == '\\' && k + 1 < raw.size()) ++k;
                value += raw[k];
            }
        } else {
            value = raw;
        }
        found = true;  // the last assignment counts, as in a shell
    }
    // A key that is set to an empty value and a key that is missing both give "".
    return found ? value : std::string();
}

// "4.19.0-x" gives 4 and 19. "5" fails (no dot after the first number), and so do "5.x" and
// numbers above 32767. Nothing after the second number is looked at.
bool parseKernelRelease(const std::string& release, int& major, int& minor) {
    const char* p = release.c_str();
    char* end = nullptr;
    const long a = std::strtol(p, &end, 10);
    if (end == p || *end != '.') return false;
    const char* q = end + 1;
    const long b = std::strtol(q, &end, 10);
    if (end == q || a < 0 || b < 0 || a > 32767 || b > 32767) return false;
    major = static_cast<int>(a);
    minor = static_cast<int>(b);
    return true;
}

// An empty model gives a default-constructed KeyboardInfo. A model starting with "jp" (such as
// "jp106") or "pc98" gets the first pair, and every other model gets the second.
KeyboardInfo keyboardFromModel(const std::string& xkbModel) {
    if (xkbModel.empty()) return {};
    if (startsWith(xkbModel, "jp") || xkbModel == "pc98") return {7, 12};
    return {4, 12};
}

// Maps uname machine names; any other machine name, such as "aarch64", gives 0.
int processorTypeFromMachine(const std::string& machine) {
    if (machine == "i386") return 386;
    if (machine == "i486") return 486;
    if (machine == "i586" || machine == "i686") return 586;
    if (machine == "x86_64") return 8664;
    return 0;
}

// "MemTotal: 16384 kB" gives 16384 * 1024 bytes. A later line with the same key overwrites an
// earlier one. A key that is present is written even when the call returns false.
bool parseMemInfo(std::string_view text, std::uint64_t& total, std::uint64_t& available) {
    std::istringstream lines{std::string(text)};
    std::string line;
    bool haveTotal = false;
    bool haveAvailable = false;
    while (std::getline(lines, line)) {
        std::istringstream in(line);
        std::string key;
        unsigned long long kb = 0;
        if (!(in >> key >> kb)) continue;
        if (key == "MemTotal:") {
            total = kb * 1024;
            haveTotal = true;
        } else if (key == "MemAvailable:") {
            available = kb * 1024;
            haveAvailable = true;
        }
    }
    return haveTotal && haveAvailable;
}

// Total 8 GiB with 2 GiB available leaves 6 GiB used, which gives 75. One third used gives 33 and
// two thirds give 67. Available above total counts as 0 used.
int memoryLoad(std::uint64_t total, std::uint64_t available) {
    if (total == 0) return 0;
    const std::uint64_t used = available >= total ? 0 : total - available;
    // Whole percent, rounded; computed without overflow for any size.
    const long double percent = static_cast<long double>(used) * 100.0L / static_cast<long double>(total);
    return static_cast<int>(percent + 0.5L);
}

// Keeps only the hex digits and the last eight of them: "1234-ABCD" gives 0x1234ABCD. An empty
// UUID gives nullopt, so volumes without one have no serial.
std::optional<std::uint32_t> serialFromUuid(const std::string& uuid) {
    std::string hex;
    for (char c : uuid)
        if (std::isxdigit(static_cast<unsigned char>(c))) hex += c;
    if (hex.empty()) return std::nullopt;
    if (hex.size() > 8) hex = hex.substr(hex.size() - 8);
    return static_cast<std::uint32_t>(std::stoul(hex, nullptr, 16));
}

// Nullopt when the device path cannot be stat'ed. A superblock that is found but has no label or
// UUID still yields empty ids.
std::optional<VolumeIds> probeVolume(const fs::path& device, const fs::path& root) {
    struct stat st {};
    if (::stat(device.c_str(), &st) != 0) return std::nullopt;

    // The file system's own superblock, when this user may read the device.
    if (blkid_probe probe = blkid_new_probe_from_filename(device.c_str())) {
        // Frees the probe on every return below.
        std::unique_ptr<std::remove_pointer_t<blkid_probe>, void (*)(blkid_probe)> owner(probe, blkid_free_probe);
        blkid_probe_enable_superblocks(probe, 1);
        blkid_probe_set_superblocks_flags(probe, BLKID_SUBLKS_LABEL | BLKID_SUBLKS_UUID);
        if (blkid_do_safeprobe(probe) == 0) {
            VolumeIds ids;
            const char* value = nullptr;
            if (blkid_probe_lookup_value(probe, "LABEL", &value, nullptr) == 0 && value) ids.label = value;
            if (blkid_probe_lookup_value(probe, "UUID", &value, nullptr) == 0 && value) ids.uuid = value;
            return ids;
        }
    }

    // Otherwise what udev found when the device came: links named by label
    // and UUID that point at it.
    if (!S_ISBLK(st.st_mode)) return std::nullopt;
    // Links are matched by the device number they resolve to, not by name, so any link pointing at
    // the same node counts. A label link without a UUID link gives nothing.
    const dev_t wanted = st.st_rdev;
    auto linkTo = [&](const std::string& folder) -> std::optional<std::string> {
        std::error_code ec;
        const fs::path links = root / fs::path(folder).relative_path();
        for (fs::directory_iterator it(links, ec), end; !ec && it != end; it.increment(ec)) {
            struct stat target {};
            if (::stat(it->path().c_str(), &target) == 0 && S_ISBLK(target.st_mode) && target.st_rdev == wanted)
                return unescapeHex(it->path().filename().string());
        }
        return std::nullopt;
    };
    const auto uuid = linkTo("/dev/disk/by-uuid");
    if (!uuid) return std::nullopt;
    return VolumeIds{linkTo("/dev/disk/by-label").value_or(""), *uuid};
}

// ---- LinuxPlatform ---------------------------------------------------------------

LinuxPlatform::LinuxPlatform(std::filesystem::path root) : root_(std::move(root)) {}

// relative_path drops the leading slash, so "/proc/x" lands at root_/proc/x.
fs::path LinuxPlatform::under(const std::string& absolute) const {
    return root_ / fs::path(absolute).relative_path();
}

// Letters follow mountinfo order among the mounts that qualify. Pseudo file systems are dropped
// before the hiding test, so they neither take a letter nor hide a real mount.
std::vector<Drive> LinuxPlatform::drives() const {
    const auto text = readFile(under("/proc/self/mountinfo"));
    if (!text) return {};
    const std::vector<Mount> mounts = parseMountInfo(*text);
    std::vector<Drive> out;
    for (std::size_t i = 0; i < mounts.size(); ++i) {
        const Mount& m = mounts[i];
        if (isPseudo(m.fsType)) continue;
        // A later mount at the same place hides this one.
        const bool hidden = std::any_of(mounts.begin() + static_cast<std::ptrdiff_t>(i) + 1, mounts.end(),
                                        [&](const Mount& later) { return later.mountPoint == m.mountPoint; });
        if (hidden) continue;
        // A folder or file of a file system mounted elsewhere is no drive; a
        // btrfs subvolume mounted whole is.
        const bool whole = m.root == "/" || m.superOptions.find("subvol=" + m.root) != std::string::npos;
        if (!whole) continue;
        if (out.size() == kLetters.size()) break;
        out.push_back(Drive{kLetters[out.size()], m, kindOf(m)});
    }
    return out;
}

// Network and RAM file systems are decided by type alone. All others are decided by the block
// device: its major number, its kernel name or its file system type, then the removable flag.
int LinuxPlatform::kindOf(const Mount& m) const {
    if (isNetwork(m.fsType)) return kDriveRemote;
    if (isRamFileSystem(m.fsType)) return kDriveRamDisk;
    unsigned major = m.major;
    unsigned minor = m.minor;
    // btrfs shows a number of its own; the device named as source has the
    // real one. Only device nodes are looked at: a path elsewhere might lie
    // on a mount that no longer answers.
    struct stat st {};
    if (startsWith(m.source, "/dev/") && ::stat(under(m.source).c_str(), &st) == 0 && S_ISBLK(st.st_mode)) {
        major = ::major(st.st_rdev);
        minor = ::minor(st.st_rdev);
    }
    if (major != 0) {
        std::error_code ec;
        // /sys/dev/block/MAJ:MIN is a link, and resolving it gives the kernel's name of the
        // device, such as "sda1", as the last part.
        const fs::path dir =
            fs::canonical(under("/sys/dev/block/" + std::to_string(major) + ":" + std::to_string(minor)), ec);
        const std::string name = ec ? std::string() : dir.filename().string();
        if (major == 1 || startsWith(name, "ram") || startsWith(name, "zram")) return kDriveRamDisk;
        if (major == 11 || startsWith(name, "sr") || m.fsType == "iso9660" || m.fsType == "udf") return kDriveCdRom;
        // A partition's flag is its disk's.
        const fs::path disk = !ec && fs::exists(dir / "partition", ec) ? dir.parent_path() : dir;
        // Any sysfs error along the way leaves removable unread, and the drive then counts as
        // fixed.
        const auto removable = ec ? std::nullopt : readFile(disk / "removable");
        if (removable && firstLine(*removable) == "1") return kDriveRemovable;
        return kDriveFixed;
    }
    // Major 0 with no device node behind it: known local stores are fixed, and everything else is
    // unknown.
    if (isDevicelessStore(m.fsType)) return kDriveFixed;
    return kDriveUnknown;
}

std::optional<Drive> LinuxPlatform::driveOf(const std::string& root) const {
    // Accepts "c:\" as well as "C:\", but nothing else: no missing backslash and no longer paths.
    if (root.size() != 3 || root[1] != ':' || root[2] != '\\') return std::nullopt;
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(root[0])));
    for (const Drive& d : drives())
        if (d.letter == letter) return d;
    return std::nullopt;
}

// For drives C and D, list holds "C:\", NUL, "D:\", NUL, which is 8 characters. Any length of at
// least 9 fills buffer and returns 8. A smaller length leaves buffer alone and returns 9, the size
// needed. With no drives, length 0 returns 1.
std::size_t LinuxPlatform::driveStrings(std::size_t length, std::string& buffer) const {
    std::string list;
    for (const Drive& d : drives()) {
        list += rootOf(d.letter);
        list += '\0';
    }
    if (list.size() + 1 > length) return list.size() + 1;
    buffer = list;
    buffer += '\0';
    return list.size();
}

// A root that is malformed or names no current drive gives kDriveNoRoot.
int LinuxPlatform::driveKind(const std::string& root) const {
    const auto d = driveOf(root);
    return d ? d->kind : kDriveNoRoot;
}

// Example: "8:1 /home". It uses mountinfo's numbers, not those kindOf takes from the source
// device, and an unknown root is returned unchanged.
std::string LinuxPlatform::driveIdentity(const std::string& root) const {
    const auto d = driveOf(root);
    if (!d) return root;
    return std::to_string(d->mount.major) + ":" + std::to_string(d->mount.minor) + " " + d->mount.mountPoint;
}

std::optional<DiskSpace> LinuxPlatform::diskSpace(const std::string& root) const {
    const auto d = driveOf(root);
    if (!d) return std::nullopt;
    struct statvfs st {};
    if (::statvfs(under(d->mount.mountPoint).c_str(), &st) != 0) return std::nullopt;
    // f_blocks and f_bavail count fragment-size units, so f_frsize is the unit; f_bsize is used
    // only when that is 0. f_bavail leaves out blocks reserved for the superuser.
    const std::uint64_t block = st.f_frsize != 0 ? st.f_frsize : st.f_bsize;
    return DiskSpace{block, st.f_blocks, st.f_bavail};
}

// First the source's own device node, then the /dev/block/MAJ:MIN link. An empty path means
// neither exists as a block device.
fs::path LinuxPlatform::deviceOf(const Mount& m) const {
    struct stat st {};
    if (startsWith(m.source, "/dev/") && ::stat(under(m.source).c_str(), &st) == 0 && S_ISBLK(st.st_mode))
        return under(m.source);
    if (m.major != 0) {
        fs::path node = under("/dev/block/" + std::to_string(m.major) + ":" + std::to_string(m.minor));
        if (::stat(node.c_str(), &st) == 0 && S_ISBLK(st.st_mode)) return node;
    }
    return {};
}

// Nullopt for an unknown root, for a device that cannot be probed, and for an unreachable mount.
std::optional<VolumeIds> LinuxPlatform::volumeIds(const std::string& root) const {
    const auto d = driveOf(root);
    if (!d) return std::nullopt;
    // A file system on a device: what its superblock says, nothing when the
    // device cannot be read.
    const fs::path device = deviceOf(d->mount);
    if (!device.empty()) return probeVolume(device, root_);
    // On a device this system does not show (a disk of the host, seen from
    // a container): nothing to read.
    if (d->mount.major != 0 || startsWith(d->mount.source, "/dev/")) return std::nullopt;
    // Network shares, RAM file systems and stores without a device carry no
    // label or UUID; they still answer (a volume without a label) while
    // they can be reached.
    struct statvfs st {};
    if (::statvfs(under(d->mount.mountPoint).c_str(), &st) != 0) return std::nullopt;
    return VolumeIds{};
}

std::optional<std::string> LinuxPlatform::volumeLabel(const std::string& root) const {
    const auto ids = volumeIds(root);
    if (!ids) return std::nullopt;
    return ids->label;
}

// Goes through volumeIds, so a network share or RAM disk gets a volume but no serial.
std::optional<std::uint32_t> LinuxPlatform::volumeSerial(const std::string& root) const {
    const auto ids = volumeIds(root);
    if (!ids) return std::nullopt;
    return serialFromUuid(ids->uuid);
}

// Fails as a whole when the kernel release does not parse. The name comes from PRETTY_NAME, else
// from NAME plus VERSION_ID, else from the kernel's system name.
std::optional<VersionInfo> LinuxPlatform::version() const {
    struct utsname u {};
    if (::uname(&u) != 0) return std::nullopt;
    VersionInfo v;
    if (!parseKernelRelease(u.release, v.major, v.minor)) return std::nullopt;
    v.platformId = kPlatformLinux;
    auto release = readFile(under("/etc/os-release"));
    if (!release) release = readFile(under("/usr/lib/os-release"));
    if (release) {
        v.name = shellVariable(*release, "PRETTY_NAME");
        if (v.name.empty()) {
            v.name = shellVariable(*release, "NAME");
            const std::string id = shellVariable(*release, "VERSION_ID");
            if (!v.name.empty() && !id.empty()) v.name += " " + id;
        }
    }
    if (v.name.empty()) v.name = u.sysname;
    return v;
}

// uname failing leaves processorType at its default. The mask covers the calling thread's first 64
// CPUs only, and CPUs beyond that are not shown.
ProcessorInfo LinuxPlatform::processors() const {
    ProcessorInfo p;
    struct utsname u {};
    if (::uname(&u) == 0) p.processorType = processorTypeFromMachine(u.machine);
    const long online = ::sysconf(_SC_NPROCESSORS_ONLN);
    p.numberOfProcessors = online > 0 ? online : 0;
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) == 0)
        for (int cpu = 0; cpu < 64; ++cpu)
            if (CPU_ISSET(cpu, &set)) p.activeProcessorMask |= std::uint64_t{1} << cpu;
    return p;
}

MemoryStatus LinuxPlatform::memory() const {
    MemoryStatus m;
    const auto text = readFile(under("/proc/meminfo"));
    // Falls back to sysinfo when meminfo is missing or lacks either key. There, free plus buffer
    // memory counts as available, scaled by mem_unit.
    if (!text || !parseMemInfo(*text, m.totalPhysicalBytes, m.availablePhysicalBytes)) {
        struct sysinfo si {};
        // If both sources fail, a default MemoryStatus comes back, with no load computed.
        if (::sysinfo(&si) != 0) return {};
        m.totalPhysicalBytes = std::uint64_t{si.totalram} * si.mem_unit;
        m.availablePhysicalBytes = (std::uint64_t{si.freeram} + si.bufferram) * si.mem_unit;
    }
    m.loadPercent = memoryLoad(m.totalPhysicalBytes, m.availablePhysicalBytes);
    return m;
}

KeyboardInfo LinuxPlatform::keyboard() const {
    const auto text = readFile(under("/etc/default/keyboard"));
    // A missing file or missing XKBMODEL gives an empty model and so the default KeyboardInfo.
    return keyboardFromModel(text ? shellVariable(*text, "XKBMODEL") : std::string());
}

std::optional<std::string> LinuxPlatform::userName() const {
    std::array<char, 4096> buffer{};
    struct passwd pw {};
    struct passwd* found = nullptr;
    // Looks up the effective user. An entry that does not fit the 4096-byte buffer fails the call,
    // as does a user with no entry.
    if (::getpwuid_r(::geteuid(), &pw, buffer.data(), buffer.size(), &found) != 0 || found == nullptr)
        return std::nullopt;
    return std::string(found->pw_name);
}

// The node name uname reports, as it stands.
std::optional<std::string> LinuxPlatform::computerName() const {
    struct utsname u {};
    if (::uname(&u) != 0) return std::nullopt;
    return std::string(u.nodename);
}

// Reads the environment and not the root, so it never gives nullopt and never checks that the
// folder exists.
std::optional<std::string> LinuxPlatform::tempFolder() const {
    const char* tmp = std::getenv("TMPDIR");
    if (tmp != nullptr && *tmp != '\0') return std::string(tmp);
    return std::string("/tmp");
}

std::optional<std::string> LinuxPlatform::windowsFolder() const {
    std::error_code ec;
    // Checked under root_, but the plain "/etc" is returned as the program would name it.
    if (!fs::is_directory(under("/etc"), ec)) return std::nullopt;
    return std::string("/etc");
}

std::optional<std::string> LinuxPlatform::systemFolder() const {
    std::error_code ec;
    // Checked under root_; the plain "/usr/lib" is returned as the program would name it.
    if (!fs::is_directory(under("/usr/lib"), ec)) return std::nullopt;
    return std::string("/usr/lib");
}

}  // namespace tv::sys
