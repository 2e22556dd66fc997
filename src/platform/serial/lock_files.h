#pragma once
// Lock files of serial devices, LCK..<device> in a lock folder. A lock names
// its owner as ten right-aligned ASCII digits and a newline; other programs
// that talk to serial devices (dialers, terminal programs, getty) look for
// the same file.
#include <filesystem>
#include <string>

namespace tv::serial::detail {

// Where lock files live; "/var/lock" unless set. An empty path takes none.
void setLockFolder(std::filesystem::path folder);
std::filesystem::path lockFolder();

// The lock file of `device` in `folder`.
std::filesystem::path lockPathIn(const std::filesystem::path& folder, const std::filesystem::path& device);

// Takes the lock file for a device. Returns the lock's path, or an empty path
// when locks are switched off or the lock folder cannot be written (the open
// then goes on without one). Raises kPortAlreadyOpen when a live process holds
// the lock, or when a stale lock cannot be removed; `name` names the port.
std::filesystem::path acquireLock(const std::filesystem::path& device, const std::string& name);
// Removes a lock file this process holds; an empty path does nothing.
void releaseLock(const std::filesystem::path& lock) noexcept;

}  // namespace tv::serial::detail
