#pragma once
// Runs a piece of a test as another user, in a child process: files of
// "another user" (left by a run under sudo, say) only show their effect on a
// process that is not their owner. Only root can switch users, so callers
// skip their case when nullopt comes back.
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>

namespace tv::test {

// The user and group the child runs as ("nobody").
inline constexpr uid_t kOtherUid = 65534;
inline constexpr gid_t kOtherGid = 65534;

// The child's exit status: `body`'s result, or 99 when the switch failed or
// `body` threw. nullopt when this process cannot switch users.
std::optional<int> runAsOtherUser(const std::function<int()>& body);

// Whether the other user can get to `folder`: every folder above it lets
// others search it (a private temporary folder does not).
bool otherUserCanReach(const std::filesystem::path& folder);

// Lets the other user into `folder` (search, read and write); false when the
// other user cannot get to it anyway (see otherUserCanReach).
bool openToOtherUser(const std::filesystem::path& folder);

}  // namespace tv::test
