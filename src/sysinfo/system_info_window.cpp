#include "sysinfo/system_info_window.h"

#include <condition_variable>
#include <mutex>
#include <set>
#include <system_error>
#include <utility>
#include <thread>
#include <vector>

#include "resources/texts.h"

namespace tv::sysinfo {

namespace {

namespace tx = res::system_info;

constexpr forms::Rgb kNavy{0, 0, 128};
constexpr forms::Rgb kWhite{255, 255, 255};
// The report's text box fills the window.
constexpr forms::Rect kText1Place{0, 0, 7935, 6255};
// The report lists at most this many drives.
constexpr std::size_t kMaxDrives = 100;

// What one drive answered, filled by its worker.
struct DriveAnswer {
    std::mutex mutex;
    std::condition_variable ready;
    bool done = false;
    std::int64_t total = 0;
    std::int64_t free = 0;
    std::string label;
    std::string serial;
};

// The drive queries running in this process, each by its machine and its
// drive. A query on a drive that hangs (a network mount whose server is gone)
// keeps its place until it returns, and no opening starts another on that
// drive meanwhile: each would be one more thread blocked for good.
class RunningQueries {
public:
    using Key = std::pair<const sys::SystemPlatform*, std::string>;
    // False when the drive's query is still running.
    bool start(const Key& key) {
        std::lock_guard lock(mutex_);
        return running_.insert(key).second;
    }
    void end(const Key& key) {
        std::lock_guard lock(mutex_);
        running_.erase(key);
    }
    std::size_t count() {
        std::lock_guard lock(mutex_);
        return running_.size();
    }

private:
    std::mutex mutex_;
    std::set<Key> running_;
};

// Never destroyed: a worker may end while the program exits.
RunningQueries& runningQueries() {
    static auto* queries = new RunningQueries;
    return *queries;
}

// Starts the drive's questions on a worker that owns a copy of the query
// object (and so the platform) and its answer. nullptr when the drive's
// query from an earlier opening is still running, or no worker could be
// started.
std::shared_ptr<DriveAnswer> askDrive(const System& system, const sys::SystemPlatform& platform,
                                      const std::string& root) {
    RunningQueries::Key key{&platform, platform.driveIdentity(root)};
    if (!runningQueries().start(key)) return nullptr;
    auto answer = std::make_shared<DriveAnswer>();
    try {
        std::thread([system, root, answer, key] {
            std::int64_t total = 0;
            std::int64_t free = 0;
            std::string label;
            std::string serial;
            try {
                system.DriveInfo(root, total, free);
                // Label and serial number only for a drive with a disk.
                if (total != 0) {
                    label = system.VolumeLabel(root);
                    serial = system.SerialNumber(root);
                }
            } catch (...) {
                total = 0;  // counts as a drive without a disk
            }
            // Ended before the answer is told, so that a later opening asks
            // afresh rather than find it still running. The platform outlives
            // its key: this worker holds it until after this.
            runningQueries().end(key);
            std::lock_guard lock(answer->mutex);
            answer->total = total;
            answer->free = free;
            answer->label = std::move(label);
            answer->serial = std::move(serial);
            answer->done = true;
            answer->ready.notify_all();
        }).detach();
    } catch (const std::system_error&) {
        runningQueries().end(key);
        return nullptr;
    }
    return answer;
}

std::string str(std::string_view s) { return std::string(s); }

}  // namespace

SystemInfoWindow::SystemInfoWindow(forms::Runtime& runtime, std::shared_ptr<const sys::SystemPlatform> platform,
                                   std::chrono::milliseconds driveTimeout)
    : forms::Form(runtime, "frmSystemInfo"),
      Text1(add<forms::TextBox>("Text1", kText1Place)),
      platform_(std::move(platform)),
      driveTimeout_(driveTimeout) {
    setCaption(str(tx::Caption));
    setBorderStyle(forms::BorderStyle::FixedSingle);
    setControlBox(true);
    setMinButton(false);
    setMaxButton(false);
    // The client area holds the whole text box, its scroll bar included.
    setClientSize(kText1Place.width, kText1Place.height);
    Text1.setMultiLine(true);
    Text1.setScrollBars(forms::ScrollBars::Vertical);
    Text1.setForeColor(kNavy);
    Text1.setBackColor(kWhite);
    Text1.setFont("Courier New", 9.75);
    Text1.setText("Text1");
    onLoad = [this] { BuildSystemReport(); };
}

System& SystemInfoWindow::system() {
    if (!mobjSystem) mobjSystem.emplace(platform_);
    return *mobjSystem;
}

void SystemInfoWindow::BuildSystemReport() {
    centre();
    mstrCrLf = "\r\n";

    System& s = system();
    s.FreeMemory(mbtePercentUsed, mlngTotalRam, mlngFreeRam);
    s.SystemInfo(mstrProcessor, mlngNumOfProcessors, mlngActiveProcessor);
    mintRemovable = mintNotRemovable = mintCD = mintRAM = mintNetwork = 0;
    s.Drives(mintRemovable, mintNotRemovable, mintCD, mintRAM, mintNetwork);
    s.WinVer(mintMajor, mintMinor, mstrPlatform);

    Text1.setText("");
    std::string r;
    auto line = [&](std::string_view label, const std::string& value) {
        r += label;
        r += value;
        r += mstrCrLf;
    };
    line(tx::OperatingSystem, mstrPlatform);
    line(tx::WindowsVersion, std::to_string(mintMajor) + "." + std::to_string(mintMinor));
    line(tx::UserName, s.UserName());
    line(tx::WindowsDirectory, s.WinDir());
    line(tx::SystemDirectory, s.SystemDir());
    line(tx::TempDirectory, s.TempDir());
    line(tx::KeyboardType, s.KeyboardType());
    line(tx::FunctionKeys, std::to_string(s.FunctionKeys()));
    line(tx::ComputerName, s.ComputerName());
    line(tx::NumberOfProcessors, std::to_string(mlngNumOfProcessors));
    line(tx::ActiveProcessor, std::to_string(mlngActiveProcessor));
    line(tx::ProcessorType, mstrProcessor);
    line(tx::TotalRam, std::to_string(mlngTotalRam) + str(tx::Kb));
    line(tx::FreeRam, std::to_string(mlngFreeRam) + str(tx::Kb));
    line(tx::RamUsed, std::to_string(mbtePercentUsed) + str(tx::Percent));
    line("", "");
    line(tx::RemovableDrives, std::to_string(mintRemovable));
    line(tx::FixedDrives, std::to_string(mintNotRemovable));
    line(tx::CdRomDrives, std::to_string(mintCD));
    line(tx::RamDrives, std::to_string(mintRAM));
    line(tx::NetworkDrives, std::to_string(mintNetwork));
    Text1.setText(r);

    Drives();
}

void SystemInfoWindow::Drives() {
    System& s = system();
    std::vector<std::string> roots = s.DriveRoots();
    if (roots.size() > kMaxDrives) roots.resize(kMaxDrives);

    // Every drive is asked at once, so that the wait for all of them together
    // stays within the one bound.
    std::vector<std::shared_ptr<DriveAnswer>> answers;
    answers.reserve(roots.size());
    for (const std::string& root : roots) answers.push_back(askDrive(s, *platform_, root));
    const auto deadline = std::chrono::steady_clock::now() + driveTimeout_;

    std::string r;
    auto line = [&](std::string_view label, const std::string& value) {
        r += label;
        r += value;
        r += mstrCrLf;
    };
    for (std::size_t i = 0; i < roots.size(); ++i) {
        mstrRoot = roots[i];
        bool answered = false;
        mlngTotalSpace = 0;
        mlngFreeSpace = 0;
        std::string label;
        std::string serial;
        if (const auto& a = answers[i]) {
            std::unique_lock lock(a->mutex);
            answered = a->ready.wait_until(lock, deadline, [&] { return a->done; });
            if (answered) {
                mlngTotalSpace = a->total;
                mlngFreeSpace = a->free;
                label = a->label;
                serial = a->serial;
            }
        }

        line("", "");
        line(tx::Disk, mstrRoot + str(tx::DiskEnd));
        line(tx::DriveType, s.DriveType(mstrRoot));
        if (!answered) {
            line(tx::TotalDiskSpace, str(tx::DidNotAnswer));
        } else if (mlngTotalSpace == 0) {
            line(tx::TotalDiskSpace, str(tx::NoDiskLoaded));
        } else {
            line(tx::TotalDiskSpace, System::PutPoints(mlngTotalSpace) + str(tx::Bytes));
            line(tx::FreeDiskSpace, System::PutPoints(mlngFreeSpace) + str(tx::Bytes));
            line(tx::VolumeLabel, label);
            line(tx::SerialNumber, serial);
            continue;
        }
        line(tx::FreeDiskSpace, str(tx::Dash));
        line(tx::VolumeLabel, str(tx::Dash));
        line(tx::SerialNumber, str(tx::Dash));
    }
    Text1.setText(Text1.text() + r);
}

std::size_t runningDriveQueries() { return runningQueries().count(); }

void openSystemInfo(forms::Runtime& runtime, std::shared_ptr<const sys::SystemPlatform> platform,
                    std::chrono::milliseconds driveTimeout) {
    auto window = std::make_unique<SystemInfoWindow>(runtime, std::move(platform), driveTimeout);
    window->load();
    if (runtime.quitting()) return;
    window->showModal();
    window->unload();
}

}  // namespace tv::sysinfo
