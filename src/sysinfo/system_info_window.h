#pragma once
// The system-information window frmSystemInfo: a plain-text report of the
// machine, written once by the load. It is built afresh at every opening
// (openSystemInfo), so the counts start from zero each time.
//
// Each drive's size, label and serial number are asked on a worker thread of
// their own, all drives at once; the window waits for them at most
// `driveTimeout` in all. A drive that has not answered by then (a network
// mount whose server is gone) gets a block that says so, and its worker is
// left to finish, or not, on its own: it owns everything it touches. While
// it runs, no opening asks that drive again: they say at once that it did
// not answer.
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/forms/form.h"
#include "platform/sys/system_platform.h"
#include "sysinfo/system.h"

namespace tv::sysinfo {

inline constexpr std::chrono::milliseconds kDriveTimeout{2000};

class SystemInfoWindow : public forms::Form {
public:
    SystemInfoWindow(forms::Runtime& runtime, std::shared_ptr<const sys::SystemPlatform> platform,
                     std::chrono::milliseconds driveTimeout = kDriveTimeout);

    // The load: centres the window and writes the whole report.
    void BuildSystemReport();
    // Appends one block per drive to the report.
    void Drives();

    forms::TextBox& Text1;

    // ---- the window's state, as the report gathers it
    std::string mstrCrLf;
    std::uint8_t mbtePercentUsed = 0;
    std::int64_t mlngTotalRam = 0;
    std::int64_t mlngFreeRam = 0;
    std::string mstrProcessor;
    std::int64_t mlngNumOfProcessors = 0;
    std::uint64_t mlngActiveProcessor = 0;
    int mintRemovable = 0;
    int mintNotRemovable = 0;
    int mintCD = 0;
    int mintRAM = 0;
    int mintNetwork = 0;
    int mintMajor = 0;
    int mintMinor = 0;
    std::string mstrPlatform;
    std::string mstrRoot;
    std::int64_t mlngTotalSpace = 0;
    std::int64_t mlngFreeSpace = 0;

private:
    // The one query object, made at its first use.
    System& system();

    std::shared_ptr<const sys::SystemPlatform> platform_;
    std::chrono::milliseconds driveTimeout_;
    std::optional<System> mobjSystem;
};

// The drive queries of every opening still running in this process.
std::size_t runningDriveQueries();

// Opens the window modally (Help > System Info) and closes it again; its
// load waits for the drives at most `driveTimeout`.
void openSystemInfo(forms::Runtime& runtime, std::shared_ptr<const sys::SystemPlatform> platform,
                    std::chrono::milliseconds driveTimeout = kDriveTimeout);

}  // namespace tv::sysinfo
