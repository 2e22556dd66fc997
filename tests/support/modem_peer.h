#pragma once
// A Hayes modem with a paging terminal behind it, played on the master side of
// a pseudo-terminal. The program under test talks to the slave side through
// its real serial layer. The peer keeps no thread and no real-time schedule:
// the test calls service() with the virtual time as it advances the program's
// clock, so replies land at exact virtual moments and runs are repeatable.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace tv::test {

struct PeerScript {
    enum class Dial { Connect, Busy, Silent };
    enum class Login {
        Normal,            // wakes on CR with "ID=", takes the password, grants access
        NoIdRequest,       // wakes but never asks for the ID
        AlwaysId,          // answers every line with "ID=" (a login that never succeeds)
        BusyAfterConnect,  // answers the wake-up with BUSY
    };

    Dial dial = Dial::Connect;
    int connectDelayMs = 3000;            // from the dial command to CONNECT
    std::string connectText = "CONNECT 2400";
    int replyDelayMs = 100;               // from a received line to the terminal's answer
    Login login = Login::Normal;
    std::string password = "SECRET";
    bool sayGranted = true;               // "Access granted" after the password
    std::set<std::string> invalidUnits;   // units answered with "Invalid"
    std::string ack = "Page accepted.";   // answer to each message; empty: no answer
};

class ModemPeer {
public:
    ModemPeer(int masterFd, PeerScript script);

    // Reads what the program wrote, reacts, and writes every answer due by nowMs.
    // Waits up to pollMs of real time for bytes still on their way through the pty.
    void service(std::int64_t nowMs, int pollMs = 2);

    struct Line {
        std::int64_t atMs;  // virtual time the line's CR arrived
        std::string text;   // without its CR
        bool online;        // received while connected to the terminal
    };

    const std::string& received() const { return received_; }  // every byte, in order
    const std::vector<Line>& lines() const { return lines_; }
    std::vector<std::string> onlineLines() const;
    const std::string& dialled() const { return dialled_; }  // last dial command seen
    bool connected() const { return mode_ == Mode::Online; }
    int hangUps() const { return hangUps_; }

    // Sends bytes to the program at once (garbage, a second CONNECT ...).
    void inject(const std::string& bytes);
    // Flow control from the far end: XOFF stops the program's output (when
    // it runs XOn/XOff handshaking), XON lets it go on.
    void xoff() { inject("\x13"); }
    void xon() { inject("\x11"); }
    // The carrier drops: the modem says NO CARRIER and is back in command mode.
    void noCarrier();
    // A call comes in (auto-answer) and the modem reports CONNECT although
    // nothing was dialled; the terminal behind it is on the line.
    void connectUnsolicited();
    // The program let go of the line without a hang-up command (it was
    // killed, and its port closed): the modem drops the call and is back in
    // command mode, saying nothing.
    void dropLine() { hangUp(); }
    void setScript(const PeerScript& s) { script_ = s; }

private:
    enum class Mode { Command, Dialling, Online };
    enum class Term { Asleep, WantPassword, WantUnit, WantMessage };

    void onLine(std::int64_t nowMs, const std::string& line);
    void onCommand(std::int64_t nowMs, const std::string& line);
    void onTerminal(std::int64_t nowMs, const std::string& line);
    void reply(std::int64_t dueMs, const std::string& bytes);
    void hangUp();
    void writeAll(const std::string& bytes);

    int fd_;
    PeerScript script_;
    Mode mode_ = Mode::Command;
    Term term_ = Term::Asleep;
    std::string partial_;
    std::string received_;
    std::vector<Line> lines_;
    std::string dialled_;
    int hangUps_ = 0;
    std::uint64_t epoch_ = 0;  // bumped at hang-up so answers of an old call are dropped
    struct Pending {
        std::int64_t dueMs;
        std::uint64_t epoch;
        std::string bytes;
        bool connects;
    };
    std::vector<Pending> pending_;
};

}  // namespace tv::test
