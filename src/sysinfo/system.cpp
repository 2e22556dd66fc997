/*
 * System answers each question by asking the shared platform afresh and turning the reply into a
 * report value. When the platform has no answer, it gives zero, an empty text or a fixed
 * placeholder instead. Byte and block counts are clamped to the int64 range rather than wrapped.
 * Drives walks DriveRoots and classifies each root through DriveType, so the counters depend on
 * DriveType's exact texts. Name and folder answers lose trailing spaces and everything from the
 * first NUL; folders also gain a trailing separator. The only state is the platform pointer, so
 * calls may come in any order.
 */
#include "sysinfo/system.h"

#include <cstdint>
#include <cstdio>

namespace tv::sysinfo {

namespace {

// The folder separator of this system; a folder's text ends in it.
constexpr char kSeparator = '/';

// Values above INT64_MAX become INT64_MAX, so a huge unsigned count never turns negative.
std::int64_t toSigned(std::uint64_t n) {
    return n > static_cast<std::uint64_t>(INT64_MAX) ? INT64_MAX : static_cast<std::int64_t>(n);
}

// Bytes to KB, to the nearest whole number, a half to the even neighbour.
std::int64_t toKb(std::uint64_t bytes) {
    const std::uint64_t kb = bytes / 1024;
    const std::uint64_t rest = bytes % 1024;
    // For example, 1537 bytes gives 2 (rest 513), 1536 gives 2 (rest 512, kb 1 is odd) and 2560
    // gives 2 (rest 512, kb 2 is even).
    if (rest > 512 || (rest == 512 && kb % 2 == 1)) return toSigned(kb + 1);
    return toSigned(kb);
}

std::string rtrimSpaces(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

}  // namespace

System::System(std::shared_ptr<const sys::SystemPlatform> platform) : platform_(std::move(platform)) {}

// Both outputs are zeroed before the query, so an absent answer leaves exactly 0 and 0.
void System::DriveInfo(const std::string& strRoot, std::int64_t& lngTotalSpace, std::int64_t& lngFreeSpace) const {
    lngTotalSpace = 0;
    lngFreeSpace = 0;
    const auto space = platform_->diskSpace(strRoot);
    if (!space) return;
    // No real volume reaches the limit; a bad answer must not wrap round
    // into a small figure.
    const auto bytes = [&](std::uint64_t blocks) -> std::int64_t {
        const std::uint64_t limit = static_cast<std::uint64_t>(INT64_MAX);
        // The product exceeds the limit exactly when bytesPerBlock > limit / blocks, which is
        // tested without multiplying; for example, 4096-byte blocks with 2^52 blocks gives limit /
        // blocks = 2047, so INT64_MAX. Zero blocks skips the division and gives 0.
        if (blocks != 0 && space->bytesPerBlock > limit / blocks) return INT64_MAX;
        return toSigned(space->bytesPerBlock * blocks);
    };
    lngTotalSpace = bytes(space->totalBlocks);
    lngFreeSpace = bytes(space->freeBlocks);
}

std::vector<std::string> System::DriveRoots() const {
    // The list's length is asked for first with a small buffer, then with the
    // size the platform says it needs, until the list fits.
    std::size_t length = 10;
    std::string buffer;
    std::size_t returned = 0;
    for (;;) {
        // The buffer is refilled with spaces at the current length on each try.
        buffer.assign(length, ' ');
        returned = platform_->driveStrings(length, buffer);
        // A reply larger than the buffer is taken as the size needed, and the list is asked for
        // again at that size.
        if (returned <= length) break;
        length = returned;
    }
    // One root of three characters every four characters.
    std::vector<std::string> roots;
    // Each root is 3 characters plus one separator, so 8 returned characters give two roots and a
    // trailing partial entry is dropped. The buffer-size test keeps substr inside the buffer.
    for (std::size_t at = 0; at + 4 <= returned && at + 3 <= buffer.size(); at += 4)
        roots.push_back(buffer.substr(at, 3));
    return roots;
}

void System::Drives(int& intRemovable, int& intNotRemovable, int& intCD, int& intRAM, int& intNetwork) const {
    for (const std::string& root : DriveRoots()) {
        const std::string kind = DriveType(root);
        // These texts must match DriveType's strings exactly; a kind DriveType maps to "" matches
        // none of them.
        if (kind == "Removable drive") ++intRemovable;
        else if (kind == "Fixed drive") ++intNotRemovable;
        else if (kind == "CD-ROM drive") ++intCD;
        else if (kind == "RAM-disk") ++intRAM;
        else if (kind == "Network drive") ++intNetwork;
    }
}

std::string System::DriveType(const std::string& strRoot) const {
    switch (platform_->driveKind(strRoot)) {
        case sys::kDriveRemovable: return "Removable drive";
        case sys::kDriveFixed: return "Fixed drive";
        case sys::kDriveRemote: return "Network drive";
        case sys::kDriveCdRom: return "CD-ROM drive";
        case sys::kDriveRamDisk: return "RAM-disk";
        default: return "";
    }
}

std::string System::PutPoints(std::int64_t lngNumber) {
    // The digits of the number's size, grouped; a minus sign stands before
    // the groups (-1234 gives -1.234).
    const auto bits = static_cast<std::uint64_t>(lngNumber);
    // The size is negated in unsigned arithmetic, so INT64_MIN gets its true size
    // 9223372036854775808, which has no int64 negation.
    const std::uint64_t magnitude = lngNumber < 0 ? std::uint64_t{0} - bits : bits;
    const std::string s = std::to_string(magnitude);
    const std::size_t length = s.size();
    std::size_t separators = length / 3;
    // A length that divides by 3 needs one dot fewer: 7 digits give 2 dots, 6 give 1 and 3 give 0.
    if (length % 3 == 0) --separators;
    std::string result;
    // Groups are taken from the right. For 1234567, i=0 takes "567" and i=1 takes "234", and the
    // head is "1", giving "1.234.567".
    for (std::size_t i = 0; i < separators; ++i) result = "." + s.substr(length - 3 * i - 3, 3) + result;
    return (lngNumber < 0 ? "-" : "") + s.substr(0, length - 3 * separators) + result;
}

// The total from DriveInfo is fetched and discarded; only the free bytes are returned.
std::int64_t System::FastDiskSpace(const std::string& strRoot) const {
    std::int64_t total = 0;
    std::int64_t free = 0;
    DriveInfo(strRoot, total, free);
    return free;
}

void System::FreeMemory(std::uint8_t& btePercentUsed, std::int64_t& lngTotalRam, std::int64_t& lngFreeRam) const {
    const sys::MemoryStatus m = platform_->memory();
    // The load is clamped to 0..100 before narrowing, so 300 gives 100 rather than wrapping to 44.
    btePercentUsed = static_cast<std::uint8_t>(m.loadPercent < 0 ? 0 : m.loadPercent > 100 ? 100 : m.loadPercent);
    lngTotalRam = toKb(m.totalPhysicalBytes);
    lngFreeRam = toKb(m.availablePhysicalBytes);
}

std::uint8_t System::FunctionKeys() const {
    const int keys = platform_->keyboard().functionKeys;
    // The count is clamped to 0..255 before narrowing to a byte.
    return static_cast<std::uint8_t>(keys < 0 ? 0 : keys > 255 ? 255 : keys);
}

std::string System::KeyboardType() const {
    switch (platform_->keyboard().type) {
        case 1: return "IBM PC/XT or compatible (83 key)";
        case 2: return "Olivetti \"ico\" (102 key)";
        case 3: return "IBM PC/AT or compatible (84 key)";
        case 4: return "IBM enhanced (101 or 102 key)";
        case 5: return "Nokia 1050 or compatible";
        case 6: return "Nokia 9140 or compatible";
        case 7: return "Japanese";
        // Any other type code, 0 included, gives an empty text.
        default: return "";
    }
}

void System::SystemInfo(std::string& strProcessor, std::int64_t& lngNumOfProcessors,
                        std::uint64_t& lngActiveProcessor) const {
    const sys::ProcessorInfo p = platform_->processors();
    lngActiveProcessor = p.activeProcessorMask;
    lngNumOfProcessors = p.numberOfProcessors;
    switch (p.processorType) {
        case 386: strProcessor = "80386"; break;
        case 486: strProcessor = "80486"; break;
        case 586: strProcessor = "Intel Pentium"; break;
        default: break;
    }
}

// With no NUL, find gives npos and substr keeps the whole text.
std::string System::CutAtNull(const std::string& text) { return text.substr(0, text.find('\0')); }

std::string System::NameResult(const std::optional<std::string>& answer) {
    if (!answer) return "";
    // Trailing spaces are trimmed first, then the text is cut at its first NUL.
    return CutAtNull(rtrimSpaces(*answer));
}

std::string System::FolderResult(const std::optional<std::string>& answer) {
    // An absent or empty answer gives "" with no separator.
    if (!answer || answer->empty()) return "";
    std::string folder = CutAtNull(rtrimSpaces(*answer));
    // "/tmp" becomes "/tmp/" and "/tmp/" is kept as it is; an answer that is empty after cutting
    // becomes "/" alone.
    if (folder.empty() || folder.back() != kSeparator) folder += kSeparator;
    return folder;
}

std::string System::TempDir() const { return FolderResult(platform_->tempFolder()); }
std::string System::SystemDir() const { return FolderResult(platform_->systemFolder()); }
std::string System::ComputerName() const { return NameResult(platform_->computerName()); }
std::string System::UserName() const { return NameResult(platform_->userName()); }
std::string System::WinDir() const { return FolderResult(platform_->windowsFolder()); }

std::string System::SerialNumber(const std::string& strRoot) const {
    const auto serial = platform_->volumeSerial(strRoot);
    if (!serial) return "0000-0000";
    // Nine characters plus the terminating NUL. The high 16 bits go before the dash and the low 16
    // after it, so 0x1234ABCD gives "1234-ABCD".
    char text[10];
    std::snprintf(text, sizeof text, "%04X-%04X", static_cast<unsigned>(*serial >> 16),
                  static_cast<unsigned>(*serial & 0xFFFF));
    return text;
}

std::string System::VolumeLabel(const std::string& strRoot) const {
    const auto label = platform_->volumeLabel(strRoot);
    if (!label) return "";
    const std::string cut = CutAtNull(*label);
    // An absent answer gives "", while a present but empty label gives "NoName".
    return cut.empty() ? "NoName" : cut;
}

void System::WinVer(int& intMajor, int& intMinor, std::string& strPlatform) const {
    const auto v = platform_->version();
    // With no version answer at all, all three outputs are reset.
    if (!v) {
        intMajor = 0;
        intMinor = 0;
        strPlatform = "";
        return;
    }
    intMajor = v->major;
    intMinor = v->minor;
    switch (v->platformId) {
        case sys::kPlatformWin32s:
            // The name is built from the numbers, so major 3 and minor 10 give "Windows 3.10".
            strPlatform = "Windows " + std::to_string(v->major) + "." + std::to_string(v->minor);
            break;
        case sys::kPlatformWindows95: strPlatform = "Windows 95"; break;
        case sys::kPlatformWindowsNT: strPlatform = "Windows NT"; break;
        // The system's own name for itself.
        case sys::kPlatformLinux: strPlatform = v->name; break;
        // Major and minor are already set here; only the name is left untouched.
        default: break;
    }
}

}  // namespace tv::sysinfo
