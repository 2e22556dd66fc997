#pragma once
// A machine made up by a test: every answer is a field the test sets. A drive
// may hang in its size question until the test opens the gate (a network
// mount whose server is gone).
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/sys/system_platform.h"

namespace tv::test {

// How long a test's window waits for the drives: the fake's answers come from
// worker threads, which a busy machine may start late, so the bound is one
// that only a drive that hangs reaches (and the window then waits it out).
inline constexpr std::chrono::seconds kDriveAnswerBound{10};

class Gate {
public:
    void open() {
        std::lock_guard lock(mutex_);
        open_ = true;
        opened_.notify_all();
    }
    void wait() {
        std::unique_lock lock(mutex_);
        opened_.wait(lock, [this] { return open_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable opened_;
    bool open_ = false;
};

struct FakeDrive {
    FakeDrive(std::string root_, int kind_ = sys::kDriveFixed, std::optional<sys::DiskSpace> space_ = {},
              std::optional<std::string> label_ = {}, std::optional<std::uint32_t> serial_ = {}, bool hangs_ = false)
        : root(std::move(root_)), kind(kind_), space(space_), label(std::move(label_)), serial(serial_), hangs(hangs_) {}
    std::string root;
    int kind;
    std::optional<sys::DiskSpace> space;
    std::optional<std::string> label;
    std::optional<std::uint32_t> serial;
    bool hangs;
};

class FakePlatform : public sys::SystemPlatform {
public:
    std::optional<sys::VersionInfo> versionAnswer;
    sys::ProcessorInfo processorAnswer;
    sys::MemoryStatus memoryAnswer;
    sys::KeyboardInfo keyboardAnswer;
    std::optional<std::string> user, computer, temp, windows, systemFolderAnswer;
    std::vector<FakeDrive> drives;
    // Opened by whoever owns the fake, before the test ends.
    std::shared_ptr<Gate> gate = std::make_shared<Gate>();

    // The roots whose label or serial number was asked for.
    std::vector<std::string> volumeAsks() const {
        std::lock_guard lock(mutex_);
        return volumeAsks_;
    }

    // How often the size of the drive at `root` was asked for.
    int spaceAsks(const std::string& root) const {
        std::lock_guard lock(mutex_);
        return static_cast<int>(std::count(spaceAsks_.begin(), spaceAsks_.end(), root));
    }

    // The buffer lengths the drive list was asked with, in order.
    std::vector<std::size_t> listLengths() const {
        std::lock_guard lock(mutex_);
        return lengths_;
    }

    std::optional<sys::VersionInfo> version() const override { return versionAnswer; }
    sys::ProcessorInfo processors() const override { return processorAnswer; }
    sys::MemoryStatus memory() const override { return memoryAnswer; }
    sys::KeyboardInfo keyboard() const override { return keyboardAnswer; }
    std::optional<std::string> userName() const override { return user; }
    std::optional<std::string> computerName() const override { return computer; }
    std::optional<std::string> tempFolder() const override { return temp; }
    std::optional<std::string> windowsFolder() const override { return windows; }
    std::optional<std::string> systemFolder() const override { return systemFolderAnswer; }

    std::size_t driveStrings(std::size_t length, std::string& buffer) const override {
        {
            std::lock_guard lock(mutex_);
            lengths_.push_back(length);
        }
        std::string list;
        for (const FakeDrive& d : drives) list += d.root + std::string(1, '\0');
        if (list.size() + 1 > length) return list.size() + 1;
        buffer = list + std::string(1, '\0');
        return list.size();
    }
    int driveKind(const std::string& root) const override {
        const FakeDrive* d = find(root);
        return d ? d->kind : sys::kDriveNoRoot;
    }
    std::optional<sys::DiskSpace> diskSpace(const std::string& root) const override {
        {
            std::lock_guard lock(mutex_);
            spaceAsks_.push_back(root);
        }
        const FakeDrive* d = find(root);
        if (!d) return std::nullopt;
        if (d->hangs) gate->wait();
        return d->space;
    }
    std::optional<std::string> volumeLabel(const std::string& root) const override {
        noteVolumeAsk(root);
        const FakeDrive* d = find(root);
        return d ? d->label : std::nullopt;
    }
    std::optional<std::uint32_t> volumeSerial(const std::string& root) const override {
        noteVolumeAsk(root);
        const FakeDrive* d = find(root);
        return d ? d->serial : std::nullopt;
    }

private:
    void noteVolumeAsk(const std::string& root) const {
        std::lock_guard lock(mutex_);
        volumeAsks_.push_back(root);
    }
    const FakeDrive* find(const std::string& root) const {
        for (const FakeDrive& d : drives)
            if (d.root == root) return &d;
        return nullptr;
    }
    mutable std::mutex mutex_;
    mutable std::vector<std::size_t> lengths_;
    mutable std::vector<std::string> volumeAsks_;
    mutable std::vector<std::string> spaceAsks_;
};

// Bytes as blocks of 4096 (the figures the tests use are multiples of it).
inline sys::DiskSpace space(std::uint64_t totalBytes, std::uint64_t freeBytes) {
    return {4096, totalBytes / 4096, freeBytes / 4096};
}

}  // namespace tv::test
