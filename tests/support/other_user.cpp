/*
 * Runs test code as another user in a forked child and checks whether that user can get to a
 * folder. runAsOtherUser drops the supplementary groups, then the group, then the user, in that
 * order because once the user is switched the process may no longer change its groups; the parent
 * waits and hands on the child's exit status. openToOtherUser opens the folder itself and then
 * asks otherUserCanReach, which checks only the folders above it.
 */
#include "support/other_user.h"

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <system_error>

namespace tv::test {

std::optional<int> runAsOtherUser(const std::function<int()>& body) {
    // Only root can switch users; nullopt tells the caller to skip its case.
    if (::geteuid() != 0) return std::nullopt;
    const pid_t child = ::fork();
    if (child < 0) return 99;
    if (child == 0) {
        int status = 99;
        if (::setgroups(0, nullptr) == 0 && ::setgid(kOtherGid) == 0 && ::setuid(kOtherUid) == 0) {
            try {
                status = body();
            } catch (...) {
                status = 99;
            }
        }
        ::_exit(status);
    }
    int status = 0;
    // A child ended by a signal has no exit status, so it also counts as the failure value 99.
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return 99;
    return WEXITSTATUS(status);
}

bool otherUserCanReach(const std::filesystem::path& folder) {
    const auto absolute = std::filesystem::absolute(folder);
    // Starts at the parent; "/" is its own parent, so the root check below is what ends the walk.
    for (auto at = absolute.parent_path(); !at.empty(); at = at.parent_path()) {
        std::error_code ec;
        const auto perms = std::filesystem::status(at, ec).permissions();
        if (ec || (perms & std::filesystem::perms::others_exec) == std::filesystem::perms::none) return false;
        if (at == at.root_path()) break;
    }
    return true;
}

bool openToOtherUser(const std::filesystem::path& folder) {
    std::filesystem::permissions(folder, std::filesystem::perms::all);
    return otherUserCanReach(folder);
}

}  // namespace tv::test
