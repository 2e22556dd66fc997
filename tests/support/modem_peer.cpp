/*
 * Plays the modem and the paging terminal on the master side of a pty. service() reads what the
 * program writes, splits it into lines at CR, and hands each line to the command handler or the
 * terminal handler depending on the mode. The handlers queue timed replies, and service() writes
 * each one once its due time has passed. Every reply carries the epoch in force when it was
 * queued. A hang-up bumps the epoch, so answers queued before it are dropped. The script decides
 * how a dial ends and how the terminal's login goes, and each line is logged with whether it
 * arrived while online.
 */
#include "support/modem_peer.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <stdexcept>

namespace tv::test {

namespace {

// Upper-cases byte by byte through unsigned char, so bytes above 127 do not reach toupper as
// negative values.
std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

ModemPeer::ModemPeer(int masterFd, PeerScript script) : fd_(masterFd), script_(std::move(script)) {}

std::vector<std::string> ModemPeer::onlineLines() const {
    std::vector<std::string> out;
    for (const auto& l : lines_)
        if (l.online) out.push_back(l.text);
    return out;
}

void ModemPeer::inject(const std::string& bytes) { writeAll(bytes); }

// hangUp runs first, which bumps the epoch, so no reply queued before the carrier drop is written
// after it.
void ModemPeer::noCarrier() {
    hangUp();
    writeAll("\r\nNO CARRIER\r\n");
}

// RING and CONNECT are written at once rather than queued, and the terminal starts asleep, as
// after a dialled connect.
void ModemPeer::connectUnsolicited() {
    mode_ = Mode::Online;
    term_ = Term::Asleep;
    writeAll("\r\nRING\r\n\r\nCONNECT 2400\r\n");
}

// Partial writes continue from where they stopped. EAGAIN or EINTR waits up to 50 ms for the pty
// to become writable, then tries again.
void ModemPeer::writeAll(const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
        } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
            pollfd p{fd_, POLLOUT, 0};
            ::poll(&p, 1, 50);
        } else {
            return;  // the program's side is gone; what it missed is its own affair
        }
    }
}

// Queued with the current epoch and no mode change. Only the dial's CONNECT reply switches the
// mode when it is written.
void ModemPeer::reply(std::int64_t dueMs, const std::string& bytes) {
    pending_.push_back({dueMs, epoch_, bytes, false});
}

void ModemPeer::hangUp() {
    mode_ = Mode::Command;
    term_ = Term::Asleep;
    ++hangUps_;
    ++epoch_;
}

// Reads everything available, waiting at most pollMs for the first bytes, then writes each queued
// reply that is due at nowMs.
void ModemPeer::service(std::int64_t nowMs, int pollMs) {
    char buf[4096];
    for (;;) {
        pollfd p{fd_, POLLIN, 0};
        int r = ::poll(&p, 1, pollMs);
        // Stops on timeout, poll error, or any wake-up without readable data, such as a hang-up on
        // the slave side.
        if (r <= 0 || !(p.revents & POLLIN)) break;
        ssize_t n = ::read(fd_, buf, sizeof buf);
        if (n <= 0) break;
        for (ssize_t i = 0; i < n; ++i) {
            // Each byte is masked to 7 bits, so a byte sent with its top bit set arrives as its
            // ASCII character. LF is dropped from lines, but both go into received_.
            char c = static_cast<char>(buf[i] & 0x7f);
            received_.push_back(c);
            if (c == '\r') {
                onLine(nowMs, partial_);
                partial_.clear();
            } else if (c != '\n') {
                partial_.push_back(c);
            }
        }
        // Only the first poll waits. Later rounds drain what is already buffered and return as
        // soon as nothing is left.
        pollMs = 0;  // more may follow at once; do not wait again
    }

    // The stable sort keeps replies that are due at the same time in the order they were queued.
    std::stable_sort(pending_.begin(), pending_.end(),
                     [](const Pending& a, const Pending& b) { return a.dueMs < b.dueMs; });
    while (!pending_.empty() && pending_.front().dueMs <= nowMs) {
        Pending p = pending_.front();
        pending_.erase(pending_.begin());
        // A reply queued before the latest hang-up is discarded unwritten. For example, an OK due
        // after a NO CARRIER.
        if (p.epoch != epoch_) continue;
        if (p.connects) {
            mode_ = Mode::Online;
            term_ = Term::Asleep;
        }
        writeAll(p.bytes);
    }
}

void ModemPeer::onLine(std::int64_t nowMs, const std::string& line) {
    lines_.push_back({nowMs, line, mode_ == Mode::Online});
    // A hang-up is seen in any mode when a single line holds both +++ and ATH, in any letter case.
    // For example, "+++ATH0" followed by CR.
    if (upper(line).find("ATH") != std::string::npos && line.find("+++") != std::string::npos) {
        hangUp();
        return;
    }
    if (mode_ == Mode::Online)
        onTerminal(nowMs, line);
    else
        onCommand(nowMs, line);
}

void ModemPeer::onCommand(std::int64_t nowMs, const std::string& line) {
    std::string u = upper(line);
    // Lines that do not start with AT are ignored. This mode is both Command and Dialling, since
    // only Online goes to the terminal.
    if (u.rfind("AT", 0) != 0) return;
    if (u.rfind("ATD", 0) == 0) {
        dialled_ = line;
        mode_ = Mode::Dialling;
        switch (script_.dial) {
        case PeerScript::Dial::Connect:
            // Queued directly with connects set, so the peer goes online only when the CONNECT
            // text is actually written, not when the dial arrives.
            pending_.push_back({nowMs + script_.connectDelayMs, epoch_,
                                "\r\n" + script_.connectText + "\r\n", true});
            break;
        case PeerScript::Dial::Busy:
            reply(nowMs + script_.connectDelayMs, "\r\nBUSY\r\n");
            break;
        case PeerScript::Dial::Silent:
            break;
        }
        return;
    }
    reply(nowMs + script_.replyDelayMs, "\r\nOK\r\n");
}

void ModemPeer::onTerminal(std::int64_t nowMs, const std::string& line) {
    const std::int64_t due = nowMs + script_.replyDelayMs;
    // These two scripts answer every online line the same way and skip the login steps entirely.
    if (script_.login == PeerScript::Login::BusyAfterConnect) {
        reply(due, "\r\nBUSY\r\n");
        return;
    }
    if (script_.login == PeerScript::Login::AlwaysId) {
        reply(due, "\r\nID=");
        return;
    }
    // The login runs as ID= on the first wake-up, then the password, then repeated pager number
    // and message pairs. A wrong password asks for the ID again.
    switch (term_) {
    case Term::Asleep:
        if (script_.login == PeerScript::Login::NoIdRequest) return;
        reply(due, "\r\nID=");
        term_ = Term::WantPassword;
        break;
    case Term::WantPassword:
        // An empty line while waiting for the password is ignored rather than counted as a wrong
        // password.
        if (line.empty()) return;  // a second wake-up CR
        if (line == script_.password) {
            reply(due, script_.sayGranted ? "\r\nAccess granted\r\nPager number?\r\n" : "\r\nPager number?\r\n");
            term_ = Term::WantUnit;
        } else {
            reply(due, "\r\nID=");
        }
        break;
    case Term::WantUnit:
        if (line.empty()) return;
        // An invalid unit keeps the terminal waiting for a unit, so the program may try another.
        if (script_.invalidUnits.count(line)) {
            reply(due, "\r\nInvalid pager number\r\n");
        } else {
            reply(due, "\r\nMessage?\r\n");
            term_ = Term::WantMessage;
        }
        break;
    case Term::WantMessage:
        // After a message, the terminal goes back to asking for a unit, so several pages can go
        // through one call. With an empty ack, nothing is sent.
        if (!script_.ack.empty()) reply(due, "\r\n" + script_.ack + "\r\n");
        term_ = Term::WantUnit;
        break;
    }
}

}  // namespace tv::test
