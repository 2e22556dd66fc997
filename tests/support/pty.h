#pragma once
// A pseudo-terminal pair standing in for a serial device: the code under test
// opens the slave by its path, the test plays the far end through the master.
#include <termios.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tv::test {

class PtyPair {
public:
    // Throws std::runtime_error when no pseudo-terminal can be had.
    //
    // The helper keeps one slave descriptor of its own open for the pair's
    // whole life: without any open slave the master reports EIO, which would
    // look like a vanished device between the program's opens. The helper
    // never reads from it, so all input still goes to the program. It also
    // lets slaveTermios() see the line settings the program made.
    PtyPair();
    ~PtyPair();
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    int master() const { return master_; }
    std::string slavePath() const { return slavePath_; }

    // To the program: appears in its input. Throws when the bytes cannot be
    // written within a few seconds.
    void write(std::string_view bytes);

    // What the program wrote, without waiting.
    std::string readAvailable();

    // What the program wrote, waiting at most `max` for `untilSize` bytes;
    // without a size, until the line was quiet for kQuietGap (or `max`).
    std::string readFor(std::chrono::milliseconds max, size_t untilSize = SIZE_MAX);
    static constexpr std::chrono::milliseconds kQuietGap{50};

    // Waits at most `max` until at least `bytes` received bytes wait in the
    // program's input queue (sent but not yet read by the program).
    bool waitForProgramInput(size_t bytes, std::chrono::milliseconds max);

    // The slave's current line settings.
    termios slaveTermios() const;
    // The helper's own slave descriptor, to query the line with.
    int slaveFd() const { return slave_; }

    // Closes the master: the program's side hangs up (reads end, writes fail
    // with EIO).
    void closeMaster();

private:
    int master_ = -1;
    int slave_ = -1;
    std::string slavePath_;
};

}  // namespace tv::test
