#pragma once
// The state of the paging call, shared by Send, the hang-up, the terminal
// watch, the login schedule, the recipients and the status display. A call
// has no state variable of its own: it is idle, dialling (tmrBefore on) or
// connected (Timer2 on).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/queue_keeper.h"

namespace tv::app {

// Single: one person, with the queued pages riding on the same call; Group:
// the group chosen in cboGroups1.
enum class PagingMode { Single, Group };
// The mode's word, as the status line shows it: "SINGLE" or "GROUP".
std::string_view modeWord(PagingMode mode);

// Which queue item the schedule sends next.
enum class NextItem { None, Pin, Message };

// A page whose message was written to the port, with its queue entry when it
// was a queued page: logged, and told to the queue's keeper, once its bytes
// have left.
struct WrittenPage {
    Page page;
    std::optional<QueueKeeper::EntryId> queued;
};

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
    // The terminal acknowledged a page in this call.
    bool gstrAcknowledged = false;
    // The queue takes no part in this call (its pages are for another
    // company, or nothing was dialled): the hang-up neither sends nor drops
    // them.
    bool queueAside = false;
    // The paging company this call dials: only its queued pages ride it.
    std::string callCompany;
    // The queued pages this call sends, from the keeper's entries, and the
    // one it is at.
    std::vector<QueueKeeper::EntryId> riders;
    std::size_t rider = 0;
    NextItem gstrNextItem = NextItem::None;
    // Schedule tick at which the last queue item went out.
    int gintLastSendTick = 0;
    // Ticks of Timer2 since CONNECT was read.
    int mintTick = 0;
    // Login password of the paging company being called.
    std::string gstrPassword;
    // Pages written to the port whose bytes have not all left yet: each is
    // logged once the port has nothing pending.
    std::vector<WrittenPage> unloggedPages;
    // Why log lines of pages that went out could not be written: told once
    // the line is down, never from a box that would hold a running call.
    std::vector<std::string> logFailures;
    // Output still pending right after the last write: a line that has not
    // moved since then is held (flow control), a slow one is still moving.
    std::size_t pendingAfterWrite = 0;
};

inline std::string_view modeWord(PagingMode mode) { return mode == PagingMode::Group ? "GROUP" : "SINGLE"; }

}  // namespace tv::app
