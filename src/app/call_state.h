#pragma once
// The state of the paging call, shared by Send, the hang-up, the terminal
// watch, the login schedule, the recipients and the status display. A call
// has no state variable of its own: it is idle, dialling (tmrBefore on) or
// connected (Timer2 on).
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tv::app {

// Single: one person, with the queued pages riding on the same call; Group:
// the group chosen in cboGroups1.
enum class PagingMode { Single, Group };
// The mode's word, as the status line shows it: "SINGLE" or "GROUP".
std::string_view modeWord(PagingMode mode);

// Which queue item the schedule sends next.
enum class NextItem { None, Pin, Message };

struct CallState {
    PagingMode gstrPagingMode = PagingMode::Single;
    // Seconds since the dial command went out.
    int gintSecondsWaited = 0;
    // The terminal asked for the login in this call ("ID=" or "grant" seen).
    bool gintIDReceived = false;
    // One-second readings that held "ID=" in this call; above 2 the login failed.
    int gintIDCount = 0;
    // Flags that make the hang-up keep the queue.
    bool gintLoginFailed = false;
    bool gintLineBusy = false;
    bool gintNoIDRequest = false;
    // The line or the port failed under the call: its pages were not all
    // sent, so the hang-up keeps the queue for the next call.
    bool gintCallFailed = false;
    // The call ended before CONNECT (no answer in time, NO CARRIER while
    // dialling): nothing went out, so the hang-up keeps the queue.
    bool gintNoAnswer = false;
    // A Cancel picture was pressed: the hang-up writes no closing words.
    bool gintUserCancel = false;
    // The terminal acknowledged ("Y" in the design's words).
    bool gstrAcknowledged = false;
    // Queued pages go out on this call ("True" in the design's words).
    bool gstrQueuePending = false;
    // Queued pages not yet sent.
    int gintQueueCount = 0;
    // Paging company of the first page of the current queue.
    std::string gstrQueueCompany;
    NextItem gstrNextItem = NextItem::None;
    // Schedule tick at which the last queue item went out.
    int gintLastSendTick = 0;
    // Ticks of Timer2 since CONNECT was read.
    int mintTick = 0;
    // Login password of the paging company being called.
    std::string gstrPassword;
    // Pages written to the port whose bytes have not all left yet (unit,
    // message): each is logged once the port has nothing pending.
    std::vector<std::pair<std::string, std::string>> unloggedPages;
    // Why log lines of pages that went out could not be written: told once
    // the line is down, never from a box that would hold a running call.
    std::vector<std::string> logFailures;
    // Output still pending right after the last write: a line that has not
    // moved since then is held (flow control), a slow one is still moving.
    std::size_t pendingAfterWrite = 0;
};

inline std::string_view modeWord(PagingMode mode) { return mode == PagingMode::Group ? "GROUP" : "SINGLE"; }

}  // namespace tv::app
