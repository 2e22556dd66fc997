// The serial port on a real pseudo-terminal: properties, opening and closing,
// line settings, input and output.
#include <gtest/gtest.h>

#include <fstream>
#include <thread>
#include <string>
#include <vector>

#include "platform/serial/custom_baud.h"
#include "serial_fixture.h"

namespace tv::serial::testing {
namespace {

namespace fs = std::filesystem;

using SerialPortTest = SerialFixture;

// A fresh port is COM2 at 19200 baud, even parity, seven data bits and one stop bit, with RTS/CTS
// handshaking, no read limit, closed, and both modem lines down.
TEST_F(SerialPortTest, StartsWithTheModemDefaults) {
    EXPECT_EQ(port.commPort(), 2);
    EXPECT_EQ(port.settings(), "19200,e,7,1");
    EXPECT_EQ(port.handshaking(), kRtsCts);
    EXPECT_EQ(port.inputLen(), 0);
    EXPECT_FALSE(port.portOpen());
    EXPECT_FALSE(port.dtr());
    EXPECT_FALSE(port.rts());
}

// Each refused number raises kInvalidPort and leaves the number at 2; 0 and 5 sit just outside the
// range, and 1 and 4 show that both ends are accepted.
TEST_F(SerialPortTest, PortNumbersOutsideOneToFourAreRefused) {
    for (int n : {-1, 0, 5, 9, 16, 256}) {
        Failure f = failureOf([&] { port.setCommPort(n); });
        EXPECT_EQ(f.number(), kInvalidPort) << n;
        EXPECT_EQ(f.description(), "Invalid port number") << n;
        EXPECT_EQ(port.commPort(), 2) << n;
    }
    for (int n : {1, 4}) {
        port.setCommPort(n);
        EXPECT_EQ(port.commPort(), n);
    }
}

// COM2 resolves to the fixture's pseudo-terminal; COM3, with no entry of its own, falls back to
// /dev/ttyS with the number less one, so COM3 gives ttyS2, and COM1 on a default-constructed port
// gives ttyS0.
TEST_F(SerialPortTest, PortNumberResolvesThroughItsLinkElseToTtyS) {
    EXPECT_EQ(port.devicePath(), fs::path(pty.slavePath()));
    port.setCommPort(3);
    EXPECT_EQ(port.devicePath(), fs::path("/dev/ttyS2"));
    SerialPort noFolder;
    noFolder.setCommPort(1);
    EXPECT_EQ(noFolder.devicePath(), fs::path("/dev/ttyS0"));
}

TEST_F(SerialPortTest, SettingsAreValidatedWhenSet) {
    // The accepted strings cover both letter cases for parity, data widths 5 to 8 and both
    // stop-bit counts, and each one reads back exactly as given.
    for (const char* good : {"9600,n,8,1", "300,E,7,2", "115200,o,5,1", "1200,m,6,2", "110,S,7,1", "19200,e,7,1"}) {
        EXPECT_NO_THROW(port.setSettings(good)) << good;
        EXPECT_EQ(port.settings(), good);
    }
    port.setSettings("2400,e,7,1");
    // The refused strings miss or add a field, carry a rate that is not a positive number or that
    // overflows, start with a space, give an unknown or doubled parity, 4 or 9 data bits, 0, 3 or
    // 1.5 stop bits, or use another separator.
    for (const char* bad : {"", "19200", "19200,e,7", "19200,e,7,1,", "abc,e,7,1", "0,e,7,1", "-9600,e,7,1",
                            "99999999999,e,7,1", " 19200,e,7,1", "19200,x,7,1", "19200,,7,1", "19200,ee,7,1",
                            "19200,e,4,1", "19200,e,9,1", "19200,e,7,0", "19200,e,7,3", "19200,e,7,1.5",
                            "19200;e;7;1"}) {
        Failure f = failureOf([&] { port.setSettings(bad); });
        EXPECT_EQ(f.number(), kInvalidPropertyValue) << bad;
        EXPECT_NE(f.description().find(std::string("\"") + bad + "\""), std::string::npos) << f.description();
        EXPECT_EQ(port.settings(), "2400,e,7,1") << bad;
    }
}

// Rates the port takes that have no termios constant run through the
// arbitrary-speed call; the device really runs at them.
TEST_F(SerialPortTest, RatesWithoutASpeedConstantAreSetExactly) {
    for (int rate : {14400, 28800, 56000, 128000, 256000}) {
        const std::string settings = std::to_string(rate) + ",e,7,1";
        ASSERT_NO_THROW(port.setSettings(settings)) << rate;
        ASSERT_NO_THROW(port.setPortOpen(true)) << rate;
        // currentBaud reads the rate the slave end really holds, and the three bytes read back at
        // the far end show that the line carries data at that rate.
        EXPECT_EQ(detail::currentBaud(pty.slaveFd()), rate);
        port.output("AT\r");
        EXPECT_EQ(pty.readFor(5s, 3), "AT\r") << rate;
        port.setPortOpen(false);
    }
    // Changed while open: the new rate holds at once.
    port.setSettings("19200,e,7,1");
    port.setPortOpen(true);
    // 57600 and then 28800 move the open line from a rate with a speed constant to one without;
    // 9600 shows the way back.
    port.setSettings("57600,e,7,1");
    port.setSettings("28800,e,7,1");
    EXPECT_EQ(detail::currentBaud(pty.slaveFd()), 28800);
    port.setSettings("9600,e,7,1");
    EXPECT_EQ(detail::currentBaud(pty.slaveFd()), 9600);
}

TEST_F(SerialPortTest, HandshakingCodesZeroToThreeOnly) {
    for (int bad : {-1, 4, 100}) {
        EXPECT_EQ(failureOf([&] { port.setHandshaking(bad); }).number(), kInvalidPropertyValue) << bad;
        EXPECT_EQ(port.handshaking(), kRtsCts);
    }
    for (int good : {0, 1, 2, 3}) {
        port.setHandshaking(good);
        EXPECT_EQ(port.handshaking(), good);
    }
}

TEST_F(SerialPortTest, OpensRawWithDtrAndClosesWithDtrDown) {
    port.setPortOpen(true);
    ASSERT_TRUE(port.portOpen());
    EXPECT_TRUE(port.dtr());
    EXPECT_EQ(port.devicePath(), fs::path(pty.slavePath()));

    // These flags put the line in raw mode: no line editing, echo, signal characters, output
    // processing or CR/NL translation on input; CLOCAL ignores the modem status lines, and HUPCL
    // lowers the modem lines on close.
    termios t = pty.slaveTermios();
    EXPECT_EQ(cfgetospeed(&t), B19200);
    EXPECT_EQ(t.c_lflag & (ICANON | ECHO | ISIG), 0u);
    EXPECT_EQ(t.c_oflag & OPOST, 0u);
    EXPECT_EQ(t.c_iflag & (ICRNL | INLCR | IGNCR), 0u);
    EXPECT_NE(t.c_cflag & CLOCAL, 0u);
    EXPECT_NE(t.c_cflag & HUPCL, 0u);

    port.setPortOpen(false);
    EXPECT_FALSE(port.portOpen());
    EXPECT_FALSE(port.dtr());
    EXPECT_FALSE(port.rts());
    port.setPortOpen(false);  // closing a closed port does nothing

    port.setPortOpen(true);  // and it opens again
    EXPECT_TRUE(port.portOpen());
}

// While the port is open, a new port number raises kChangeWhileOpen and a second open raises
// kPortAlreadyOpen; neither disturbs the open port.
TEST_F(SerialPortTest, WhileOpenThePortNumberStaysAndASecondOpenIsRefused) {
    port.setPortOpen(true);
    Failure change = failureOf([&] { port.setCommPort(3); });
    EXPECT_EQ(change.number(), kChangeWhileOpen);
    EXPECT_EQ(port.commPort(), 2);
    EXPECT_EQ(failureOf([&] { port.setPortOpen(true); }).number(), kPortAlreadyOpen);
    EXPECT_TRUE(port.portOpen());
}

TEST_F(SerialPortTest, HandshakingSetsFlowControlAndRts) {
    struct Row {
        int code;
        bool ixon;
        bool crtscts;
        bool rts;
    };
    // Code 1 sets software flow in both directions (IXON and IXOFF), 2 sets hardware flow with RTS
    // raised, 3 sets both and 0 neither; DTR is raised in every case.
    for (const Row& r : {Row{0, false, false, false}, Row{1, true, false, false}, Row{2, false, true, true},
                         Row{3, true, true, true}}) {
        port.setHandshaking(r.code);
        port.setPortOpen(true);
        termios t = pty.slaveTermios();
        EXPECT_EQ((t.c_iflag & IXON) != 0, r.ixon) << r.code;
        EXPECT_EQ((t.c_iflag & IXOFF) != 0, r.ixon) << r.code;
        EXPECT_EQ((t.c_cflag & CRTSCTS) != 0, r.crtscts) << r.code;
        EXPECT_EQ(port.rts(), r.rts) << r.code;
        EXPECT_TRUE(port.dtr());
        port.setPortOpen(false);
    }
}

// While the port is open, new settings and handshaking reach the device at once, and a refused
// rate changes neither the device nor the settings string.
TEST_F(SerialPortTest, SettingsAndHandshakingSetWhileOpenApplyAtOnce) {
    port.setPortOpen(true);
    port.setSettings("9600,n,8,2");
    termios t = pty.slaveTermios();
    EXPECT_EQ(cfgetospeed(&t), B9600);
    EXPECT_EQ(t.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_NE(t.c_cflag & CSTOPB, 0u);

    port.setHandshaking(kXonXoff);
    t = pty.slaveTermios();
    EXPECT_NE(t.c_iflag & IXON, 0u);
    EXPECT_EQ(t.c_cflag & CRTSCTS, 0u);
    EXPECT_FALSE(port.rts());

    EXPECT_EQ(failureOf([&] { port.setSettings("1234,n,8,1"); }).number(), kInvalidPropertyValue);
    t = pty.slaveTermios();
    EXPECT_EQ(cfgetospeed(&t), B9600);
    EXPECT_EQ(port.settings(), "9600,n,8,2");
}

TEST_F(SerialPortTest, InputDeliversEverythingReceivedAndNeverWaits) {
    port.setPortOpen(true);
    EXPECT_EQ(port.input(), "");  // nothing came: at once, empty
    pty.write("ATZ\r");
    pty.write("\r\nOK\r\n");
    // Waits until all ten bytes of both writes are there for the program, so one input() call
    // returns them together and the next call finds nothing.
    ASSERT_TRUE(pty.waitForProgramInput(10, 5s));
    EXPECT_EQ(port.input(), "ATZ\r\r\nOK\r\n");
    EXPECT_EQ(port.input(), "");
}

TEST_F(SerialPortTest, SevenBitLinesClearTheEighthBitOfInput) {
    struct Row {
        const char* settings;
        std::string expected;
    };
    // On the seven-bit line each byte loses its top bit, so 0xC3 becomes 0x43 'C' and 0xD4 becomes
    // 0x54 'T'; on the eight-bit line the bytes arrive unchanged.
    for (const Row& r : {Row{"19200,e,7,1", "CONNECT"}, Row{"9600,n,8,1", "\xC3ONNEC\xD4"}}) {
        port.setSettings(r.settings);
        port.setPortOpen(true);
        pty.write("\xC3ONNEC\xD4");
        EXPECT_EQ(inputFor(port, 7), r.expected) << r.settings;
        port.setPortOpen(false);
    }
}

TEST_F(SerialPortTest, InputLenLimitsOneRead) {
    // A negative limit is refused; 3 caps each read at three characters, and 0 lifts the cap, so
    // the one character left comes out.
    EXPECT_EQ(failureOf([&] { port.setInputLen(-1); }).number(), kInvalidPropertyValue);
    port.setPortOpen(true);
    port.setInputLen(3);
    pty.write("ABCDEFG");
    ASSERT_TRUE(pty.waitForProgramInput(7, 5s));
    EXPECT_EQ(port.input(), "ABC");
    EXPECT_EQ(port.input(), "DEF");
    port.setInputLen(0);
    EXPECT_EQ(port.input(), "G");
}

TEST_F(SerialPortTest, OutputGoesOutInSevenBitForm) {
    port.setPortOpen(true);
    port.output("ATDT9,5551234\r");
    EXPECT_EQ(pty.readFor(5s, 14), "ATDT9,5551234\r");
    // The text has 22 characters; accented letters go out as their base letters and the inverted
    // question mark as '?', one byte each, so 22 bytes arrive.
    port.output("¿Recibió Señor Núñez?\r");
    EXPECT_EQ(pty.readFor(5s, 22), "?Recibio Senor Nunez?\r");
    // NUL and newline pass unchanged, and once all output has reached the line nothing is left
    // pending.
    port.output(std::string("a\0b\n", 4));
    EXPECT_EQ(pty.readFor(5s, 4), std::string("a\0b\n", 4));
    EXPECT_EQ(port.pendingOutput(), 0u);
}

TEST_F(SerialPortTest, InputAndOutputNeedAnOpenPort) {
    Failure in = failureOf([&] { port.input(); });
    EXPECT_EQ(in.number(), kDeviceNotOpen);
    EXPECT_EQ(failureOf([&] { port.output("AT\r"); }).number(), kDeviceNotOpen);
    EXPECT_NO_THROW(port.poll());
}

// The far end reads nothing: the line fills, output() keeps the rest up to
// its limit and then refuses; once the far end reads, everything arrives in
// order.
TEST_F(SerialPortTest, OutputBuffersWhatTheLineDoesNotTakeUpToItsLimit) {
    // Without handshaking, only the pseudo-terminal's own buffer, which the far end never reads,
    // stops the output.
    port.setHandshaking(kNoHandshaking);
    port.setPortOpen(true);
    std::string sent;
    // A number of -1 marks a call that raised nothing, which the break test relies on.
    Failure full(-1, "");
    for (int k = 0; k < 1000; ++k) {
        // Each 4000-byte chunk repeats one letter that changes from chunk to chunk, so lost or
        // reordered data shows up in the comparison.
        std::string chunk(4000, static_cast<char>('a' + k % 26));
        full = failureOf([&] { port.output(chunk); });
        if (full.number() != -1) break;
        sent += chunk;
    }
    ASSERT_EQ(full.number(), kOutputBufferFull) << "the line never filled";
    EXPECT_NE(full.description().find(pty.slavePath()), std::string::npos) << full.description();
    EXPECT_TRUE(port.portOpen());
    // The buffer ends within one chunk of its limit and never above it; more than the limit was
    // accepted in all, so the line itself took part of it.
    EXPECT_GT(port.pendingOutput(), SerialPort::kOutputBufferLimit - 4000);
    EXPECT_LE(port.pendingOutput(), SerialPort::kOutputBufferLimit);
    EXPECT_GT(sent.size(), SerialPort::kOutputBufferLimit);

    std::string got;
    auto deadline = std::chrono::steady_clock::now() + 10s;
    // Each turn reads whatever arrived within 20 ms, then calls poll() so the port hands more of
    // its buffer to the line; the deadline ends the loop if data stops coming.
    while (got.size() < sent.size() && std::chrono::steady_clock::now() < deadline) {
        got += pty.readFor(20ms);
        port.poll();
    }
    EXPECT_EQ(got.size(), sent.size());
    // EXPECT_TRUE on the comparison keeps a mismatch from printing both long strings.
    EXPECT_TRUE(got == sent) << "the output arrived out of order or changed";
    EXPECT_EQ(port.pendingOutput(), 0u);
}

// XOFF from the far end holds our output when XOn/XOff is on; without it,
// XOFF is just a received character.
TEST_F(SerialPortTest, XoffHoldsOutputOnlyWithSoftwareHandshaking) {
    for (int code : {kNoHandshaking, kRtsCts, kXonXoff, kRtsCtsXonXoff}) {
        const bool soft = code == kXonXoff || code == kRtsCtsXonXoff;
        port.setHandshaking(code);
        port.setPortOpen(true);
        pty.write("\x13Z");  // Z behind XOFF: once Z is in, XOFF was seen
        // With software flow the driver takes XOFF itself and only "Z" reaches input; otherwise
        // both bytes do.
        EXPECT_EQ(inputFor(port, soft ? 1 : 2), soft ? "Z" : "\x13Z") << code;
        port.output("ATH\r");
        if (soft) {
            // Held by XOFF, all four bytes stay pending and nothing reaches the far end within 50
            // ms; XON with a marker behind it, followed by poll(), releases them.
            EXPECT_EQ(port.pendingOutput(), 4u) << code;
            EXPECT_EQ(pty.readFor(50ms), "") << code;
            pty.write("\x11Y");
            EXPECT_EQ(inputFor(port, 1), "Y") << code;
            port.poll();
        }
        EXPECT_EQ(pty.readFor(5s, 4), "ATH\r") << code;
        port.setPortOpen(false);
    }
}

// Closing a port whose output the far end holds back: a bounded wait, then
// the port is closed and the loss reported, never dropped in silence. Output
// that the line took after all closes without a word.
TEST_F(SerialPortTest, ClosingReportsOutputTheLineNeverTook) {
    port.setHandshaking(kXonXoff);
    port.setPortOpen(true);
    // The wait, the pause and the input() call make sure the driver has taken the XOFF before any
    // output is written.
    pty.write("\x13");
    ASSERT_TRUE(pty.waitForProgramInput(0, 1s));
    std::this_thread::sleep_for(50ms);
    port.input();  // the driver has seen XOFF
    port.output("ATH+++\r");
    EXPECT_EQ(port.pendingOutput(), 7u);
    const auto start = std::chrono::steady_clock::now();
    Failure f = failureOf([&] { port.setPortOpen(false); });
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(f.number(), kOutputLost);
    EXPECT_NE(f.description().find("7 characters"), std::string::npos) << f.description();
    EXPECT_FALSE(port.portOpen());
    EXPECT_FALSE(port.dtr());
    // The close waits about kCloseWaitMs, with 50 ms of slack, but well under five seconds, then
    // reports kOutputLost naming all seven characters and still releases the lock.
    EXPECT_GE(waited, std::chrono::milliseconds(SerialPort::kCloseWaitMs - 50));
    EXPECT_LT(waited, 5s);
    EXPECT_TRUE(fs::is_empty(locks.path()));

    port.setPortOpen(true);
    port.output("AT\r");
    EXPECT_NO_THROW(port.setPortOpen(false));
    EXPECT_EQ(pty.readFor(5s, 3), "AT\r");
}

TEST_F(SerialPortTest, MissingDeviceFailsClearlyAndStaysClosed) {
    fs::create_symlink(dir / "no-such-device", dir / "com3");
    port.setCommPort(3);
    // Opening through a link to nothing raises kInvalidPort naming the port and the link's target;
    // the port stays closed with DTR down and leaves no lock.
    Failure f = failureOf([&] { port.setPortOpen(true); });
    EXPECT_EQ(f.number(), kInvalidPort);
    EXPECT_EQ(f.description(), "COM3 (" + (dir / "no-such-device").string() + ") does not exist");
    EXPECT_FALSE(port.portOpen());
    EXPECT_FALSE(port.dtr());
    EXPECT_TRUE(fs::is_empty(locks.path()));
}

TEST_F(SerialPortTest, AFileThatIsNotATerminalIsRefused) {
    dir.write("com4", "not a device");
    port.setCommPort(4);
    // A regular file at com4 is found but refused with kDeviceUnavailable, and no lock is left.
    Failure f = failureOf([&] { port.setPortOpen(true); });
    EXPECT_EQ(f.number(), kDeviceUnavailable);
    EXPECT_NE(f.description().find("COM4"), std::string::npos);
    EXPECT_NE(f.description().find("not a serial device"), std::string::npos);
    EXPECT_FALSE(port.portOpen());
    EXPECT_TRUE(fs::is_empty(locks.path()));
}

// The device goes away under an open port: whichever call meets it reports
// the loss, the port is closed and its locks released.
TEST_F(SerialPortTest, VanishedDeviceClosesThePortWithAFailure) {
    struct Row {
        const char* call;
        void (*run)(SerialPort&);
    };
    const Row rows[] = {
        {"input", [](SerialPort& p) { p.input(); }},
        {"output", [](SerialPort& p) { p.output("ATH+++\r"); }},
        {"poll", [](SerialPort& p) { p.poll(); }},
    };
    for (const Row& r : rows) {
        // Each round gets its own pseudo-terminal pair, with com4 relinked to it; the old link
        // goes first because create_symlink fails when the name already exists.
        tv::test::PtyPair gone;
        fs::remove(dir / "com4");
        fs::create_symlink(gone.slavePath(), dir / "com4");
        SerialPort p(dir.path());
        p.setCommPort(4);
        p.setPortOpen(true);
        gone.closeMaster();
        Failure f = failureOf([&] { r.run(p); });
        EXPECT_EQ(f.number(), kDeviceLost) << r.call;
        EXPECT_NE(f.description().find("COM4 (" + gone.slavePath() + ")"), std::string::npos) << f.description();
        EXPECT_FALSE(p.portOpen()) << r.call;
        EXPECT_FALSE(p.dtr()) << r.call;
        EXPECT_TRUE(fs::is_empty(locks.path())) << r.call;
        EXPECT_NO_THROW(p.setPortOpen(false)) << r.call;
    }
}

}  // namespace
}  // namespace tv::serial::testing
