#pragma once
// The class System: questions about the machine the program runs on, each
// answered afresh by the platform and turned into the numbers and texts of
// the system-information report. Failures give the member's failure value
// and never throw.
//
// Byte counts and memory sizes are 64-bit: a volume or a memory above 2 GB is
// reported with its true figure. Names and folders are reported whole,
// whatever their length.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/sys/system_platform.h"

namespace tv::sysinfo {

class System {
public:
    explicit System(std::shared_ptr<const sys::SystemPlatform> platform);

    // Total and free bytes of the drive; 0 and 0 when it cannot say.
    void DriveInfo(const std::string& strRoot, std::int64_t& lngTotalSpace, std::int64_t& lngFreeSpace) const;
    // Adds 1 to the counter of each drive's kind; drives of another kind count
    // nowhere. The counters are not reset.
    void Drives(int& intRemovable, int& intNotRemovable, int& intCD, int& intRAM, int& intNetwork) const;
    // "Removable drive", "Fixed drive", "Network drive", "CD-ROM drive",
    // "RAM-disk", or "" for any other kind.
    std::string DriveType(const std::string& strRoot) const;
    // Digits in groups of three joined by "." (1234567 gives 1.234.567).
    static std::string PutPoints(std::int64_t lngNumber);
    // The free bytes of the drive, 0 when it cannot say.
    std::int64_t FastDiskSpace(const std::string& strRoot) const;
    // Memory load in percent, total and free physical memory in KB.
    void FreeMemory(std::uint8_t& btePercentUsed, std::int64_t& lngTotalRam, std::int64_t& lngFreeRam) const;
    std::uint8_t FunctionKeys() const;
    std::string KeyboardType() const;
    // strProcessor is set for an 80386, 80486 or Pentium and left as it was
    // for any other processor.
    void SystemInfo(std::string& strProcessor, std::int64_t& lngNumOfProcessors,
                    std::uint64_t& lngActiveProcessor) const;
    std::string TempDir() const;
    std::string SystemDir() const;
    std::string ComputerName() const;
    std::string UserName() const;
    // Eight upper-case hexadecimal digits as XXXX-XXXX; "0000-0000" when the
    // drive cannot say.
    std::string SerialNumber(const std::string& strRoot) const;
    // "NoName" for a volume without a label; "" when the drive cannot say.
    std::string VolumeLabel(const std::string& strRoot) const;
    std::string WinDir() const;
    // strPlatform is left as it was for a platform the version answer cannot
    // name.
    void WinVer(int& intMajor, int& intMinor, std::string& strPlatform) const;

    // The drive roots in drive-list order, as the platform's drive list gives
    // them (Drives and the report's drive blocks both enumerate this way).
    std::vector<std::string> DriveRoots() const;

private:
    static std::string CutAtNull(const std::string& text);
    static std::string NameResult(const std::optional<std::string>& answer);
    static std::string FolderResult(const std::optional<std::string>& answer);

    std::shared_ptr<const sys::SystemPlatform> platform_;
};

}  // namespace tv::sysinfo
