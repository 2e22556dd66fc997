#include "platform/db/timing.h"

#include <utility>

namespace tv::db::timing {
namespace {

// Long enough for another connection of this process to finish a statement,
// short enough that a stuck lock turns into a failure the operator sees.
constexpr std::chrono::milliseconds kDefaultBusyTimeout{2000};

// Set by tests before any connection opens; read on the window thread.
Clock gClock;
std::chrono::milliseconds gBusyTimeout = kDefaultBusyTimeout;

}  // namespace

std::chrono::steady_clock::time_point now() { return gClock ? gClock() : std::chrono::steady_clock::now(); }

void setClock(Clock clock) { gClock = std::move(clock); }

std::chrono::milliseconds busyTimeout() { return gBusyTimeout; }

void setBusyTimeout(std::chrono::milliseconds timeout) { gBusyTimeout = timeout; }

}  // namespace tv::db::timing
