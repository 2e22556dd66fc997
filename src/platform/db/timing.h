#pragma once
// The clock and the wait of the database service. What was read of the file
// is trusted for a short while by this clock, and a lock another connection
// holds is waited for up to the busy time-out. Tests set both, so that they
// step the clock instead of sleeping and meet a held lock at once.
#include <chrono>
#include <functional>

namespace tv::db::timing {

using Clock = std::function<std::chrono::steady_clock::time_point()>;

// The steady clock, or the one set; nullptr sets the steady clock again.
std::chrono::steady_clock::time_point now();
void setClock(Clock clock);

// How long a statement waits for a lock another connection holds before it
// fails ("database is locked"): 2 s unless set. Taken by each connection as
// it opens.
std::chrono::milliseconds busyTimeout();
void setBusyTimeout(std::chrono::milliseconds timeout);

}  // namespace tv::db::timing
