// A Hayes modem with a paging terminal behind it, on a pseudo-terminal that a
// link named com2 in a program folder points at, in real time: for trying the
// real program without a modem, and for the system test that pages through
// it. Usage: fake_modem <program folder> [--seed]
//   --seed  also adds what a first page needs and is missing: a modem.cfg
//           for port 2, the company Skytel (5551234, password SECRET) and
//           the person Ana (unit 1234); what is there is kept. Says what it
//           seeded and kept, one line each, starting "fake_modem: ".
// Prints "ready" once the link is there, then every line the terminal
// receives; ends on SIGTERM or SIGINT.
#include <csignal>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <thread>

#include "support/fake_modem_seed.h"
#include "support/modem_peer.h"
#include "support/pty.h"

namespace {
volatile std::sig_atomic_t gStop = 0;
void stop(int) { gStop = 1; }
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <program folder> [--seed]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const bool seed = argc > 2 && std::strcmp(argv[2], "--seed") == 0;
    try {
        if (seed)
            for (const std::string& line : tv::test::seedForFakeModem(folder))
                std::fprintf(stderr, "fake_modem: %s\n", line.c_str());
        tv::test::PtyPair pty;
        const auto link = folder / "com2";
        std::filesystem::remove(link);
        std::filesystem::create_symlink(pty.slavePath(), link);
        tv::test::ModemPeer peer(pty.master(), tv::test::PeerScript{});

        std::signal(SIGTERM, stop);
        std::signal(SIGINT, stop);
        std::printf("ready\n");
        std::fflush(stdout);

        const auto start = std::chrono::steady_clock::now();
        std::size_t shown = 0;
        while (!gStop) {
            const auto now = std::chrono::steady_clock::now();
            peer.service(std::chrono::duration_cast<std::chrono::milliseconds>(now - start).count(), 20);
            for (; shown < peer.lines().size(); ++shown) {
                std::printf("%s\n", peer.lines()[shown].text.c_str());
                std::fflush(stdout);
            }
        }
        std::filesystem::remove(link);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "fake_modem: %s\n", e.what());
        return 1;
    }
    return 0;
}
