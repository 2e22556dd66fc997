/*
 * Tests a FluidSynth-based MIDI player and MIDI-to-WAV renderer by measuring the sound they
 * produce. A small RIFF reader turns each WAV into interleaved 16-bit samples, and
 * root-mean-square levels over stretches of seconds tell sound from silence. The player writes
 * through FluidSynth's file driver, so what reached its "device" can be read back once the player
 * is gone. Because the player works on its own threads at real-time pace, each check polls through
 * eventually(). Other tests check that the library is mapped only when the first tune plays, how a
 * soundfont is chosen, and that failed renders leave no file.
 */
#include "platform/sound/fluidsynth_player.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>

namespace fs = std::filesystem;
using tv::sound::FluidSynthPlayer;
using tv::sound::findSoundfont;
using tv::sound::renderToWav;
using tv::test::TempDir;

namespace {

const fs::path kMusic = TESSIVAR_MUSIC_FILE;

struct Wav {
    int channels = 0;
    int sampleRate = 0;
    int bits = 0;
    std::vector<std::int16_t> samples;  // interleaved

    // Frames are samples divided by channels; a zero channel count or rate gives 0 instead of a
    // division by zero; for example, 176400 stereo samples at 44100 Hz are 2.0 seconds.
    double seconds() const {
        return channels && sampleRate ? double(samples.size()) / channels / sampleRate : 0.0;
    }
    // Root mean square of [from, to) seconds, on the 16-bit scale.
    double rms(double from = 0.0, double to = 1e9) const {
        // per counts samples in one second across all channels, and both ends are clamped to the
        // data; in stereo at 44100 Hz, seconds 1 to 2 cover indices 88200 to 176400.
        const auto per = std::size_t(channels) * std::size_t(sampleRate);
        const auto begin = std::min(samples.size(), std::size_t(from * double(per)));
        const auto end = std::min(samples.size(), std::size_t(to * double(per)));
        if (end <= begin) return 0.0;
        double sum = 0.0;
        for (auto i = begin; i < end; ++i) sum += double(samples[i]) * samples[i];
        return std::sqrt(sum / double(end - begin));
    }
};

// Little-endian: byte 3 is shifted in first and ends highest, so bytes 01 00 00 00 give 1.
std::uint32_t le32(const std::string& b, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | std::uint8_t(b[at + std::size_t(i)]);
    return v;
}

// Reads a RIFF/WAVE file chunk by chunk; fails the test when it is not one.
Wav readWav(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string b{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    Wav wav;
    // Records a failure for a short file, while the check below keeps the header comparison from
    // reading past the end.
    EXPECT_GE(b.size(), 12u);
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) {
        ADD_FAILURE() << file << " is not a WAV file";
        return wav;
    }
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::string id = b.substr(at, 4);
        // The size is clamped to the bytes left, so a truncated chunk yields what is there rather
        // than reading beyond the file.
        const std::size_t size = std::min<std::size_t>(le32(b, at + 4), b.size() - at - 8);
        if (id == "fmt ") {
            // Within the fmt chunk, the channel count sits 2 bytes into the payload, the sample
            // rate 4 and the bit depth 14, each offset by the 8-byte chunk header.
            wav.channels = std::uint8_t(b[at + 10]) | std::uint8_t(b[at + 11]) << 8;
            wav.sampleRate = int(le32(b, at + 12));
            wav.bits = std::uint8_t(b[at + 22]) | std::uint8_t(b[at + 23]) << 8;
        } else if (id == "data") {
            wav.samples.resize(size / 2);
            std::memcpy(wav.samples.data(), b.data() + at + 8, wav.samples.size() * 2);
        }
        // A chunk of odd size is followed by one pad byte.
        at += 8 + size + (size & 1);
    }
    return wav;
}

// Waits for a condition with a generous bound: the player works on its own
// threads, at real-time pace.
bool eventually(const std::function<bool()>& condition, std::chrono::seconds limit = std::chrono::seconds(60)) {
    // Returns true as soon as the condition holds, checking every 10 ms, and false once the limit
    // has passed without it.
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

fs::path soundfont() {
    const auto found = findSoundfont();
    // A missing soundfont fails the test but returns an empty path, so the caller carries on to
    // its own checks.
    EXPECT_TRUE(found) << "no General MIDI soundfont installed (scripts/install-deps.sh)";
    return found.value_or(fs::path());
}

// A player whose "device" is FluidSynth's real-time file driver.
FluidSynthPlayer::Options fileDevice(const fs::path& out) {
    FluidSynthPlayer::Options o;
    o.soundfont = soundfont();
    o.drivers = {"file"};
    o.fileDriverOutput = out;
    return o;
}

// Whether FluidSynth is mapped into this process.
bool fluidSynthLoaded() {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    // The library counts as loaded when the path of any mapped region contains its name.
    while (std::getline(maps, line))
        if (line.find("libfluidsynth") != std::string::npos) return true;
    return false;
}

}  // namespace

// First in this file, so that no other test has loaded the library yet.
TEST(FluidSynthLoading, TheLibraryIsLoadedByTheFirstTuneNotBefore) {
    ASSERT_FALSE(fluidSynthLoaded()) << "linked into the program: loaded at its start";
    FluidSynthPlayer player;
    // Building the player alone does not load the library; playing a tune and waiting for idle
    // does.
    EXPECT_FALSE(fluidSynthLoaded());
    player.play(kMusic);
    EXPECT_TRUE(eventually([&] { return player.isIdle(); }));
    EXPECT_TRUE(fluidSynthLoaded());
}

TEST(Soundfont, PrefersTheSmallGeneralMidiFontThenTheDefaultThenAnyByName) {
    struct Case {
        std::vector<std::string> files;
        std::string expected;  // empty: none
    };
    // Nothing matches in an empty folder or one without a .sf2 name ("font.SF2.bak" ends
    // otherwise); alpha.sf2 wins over zeta.sf2, default-GM.sf2 beats both, and TimGM6mb.sf2 beats
    // all of them.
    const Case cases[] = {
        {{}, ""},
        {{"readme.txt", "font.SF2.bak"}, ""},
        {{"zeta.sf2", "alpha.sf2", "notes.txt"}, "alpha.sf2"},
        {{"alpha.sf2", "default-GM.sf2"}, "default-GM.sf2"},
        {{"alpha.sf2", "default-GM.sf2", "TimGM6mb.sf2"}, "TimGM6mb.sf2"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        for (const auto& f : c.files) dir.write(f, "x");
        const auto found = findSoundfont(dir.path());
        if (c.expected.empty()) {
            // gtest evaluates the streamed message only on failure, so *found is read only when a
            // value was found.
            EXPECT_FALSE(found) << *found;
        } else {
            ASSERT_TRUE(found) << c.expected;
            EXPECT_EQ(*found, dir / c.expected);
        }
    }
    EXPECT_FALSE(findSoundfont("/nonexistent/folder"));
}

TEST(RenderToWav, TheShippedTuneSoundsFromStartToEndWithoutClipping) {
    ASSERT_TRUE(fs::is_regular_file(kMusic)) << kMusic;
    TempDir dir;
    ASSERT_TRUE(renderToWav(kMusic, soundfont(), dir / "tune.wav"));
    // A successful render leaves no ".part" file behind.
    EXPECT_FALSE(fs::exists(dir / "tune.wav.part"));

    const Wav wav = readWav(dir / "tune.wav");
    EXPECT_EQ(wav.channels, 2);
    EXPECT_EQ(wav.bits, 16);
    EXPECT_EQ(wav.sampleRate, 44100);
    // Eight bars at 120 beats a minute, then the last notes fade.
    EXPECT_GT(wav.seconds(), 15.0);
    EXPECT_LT(wav.seconds(), 25.0);
    // Heard in every two-second stretch, not only somewhere.
    for (double t = 0.0; t + 2.0 < 16.0; t += 2.0) {
        EXPECT_GT(wav.rms(t, t + 2.0), 1000.0) << "quiet from second " << t;
    }
    std::int16_t peak = 0;
    for (auto s : wav.samples) peak = std::max<std::int16_t>(peak, std::int16_t(std::abs(s)));
    // A peak below 32000 keeps clear of the 16-bit limit of 32767.
    EXPECT_LT(peak, 32000) << "the tune clips";
}

TEST(RenderToWav, UnusableInputLeavesNoFileAndAnExistingOneAsItWas) {
    TempDir dir;
    dir.write("text.mid", "not a MIDI file at all");
    dir.write("bad.sf2", "RIFF but not a soundfont");
    // FIFOs without a writer: one opened for reading as a file is would be
    // waited on for ever.
    ASSERT_EQ(::mkfifo((dir / "fifo.mid").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((dir / "fifo.sf2").c_str(), 0600), 0);
    const fs::path font = soundfont();
    struct Case {
        const char* what;
        fs::path midi, font, out;
    };
    const Case cases[] = {
        {"missing MIDI file", dir / "missing.mid", font, dir / "a.wav"},
        {"a folder as MIDI file", dir.path(), font, dir / "b.wav"},
        {"text as MIDI file", dir / "text.mid", font, dir / "c.wav"},
        {"missing soundfont", kMusic, dir / "missing.sf2", dir / "d.wav"},
        {"soundfont that is none", kMusic, dir / "bad.sf2", dir / "e.wav"},
        {"output folder missing", kMusic, font, dir / "no" / "f.wav"},
        {"a FIFO as MIDI file", dir / "fifo.mid", font, dir / "g.wav"},
        {"a FIFO as soundfont", kMusic, dir / "fifo.sf2", dir / "h.wav"},
    };
    for (const auto& c : cases) {
        // Every case fails before writing: there is no output file and no ".part" file beside it.
        EXPECT_FALSE(renderToWav(c.midi, c.font, c.out)) << c.what;
        EXPECT_FALSE(fs::exists(c.out)) << c.what;
        fs::path part = c.out;
        // += on a path appends the text to the file name, giving for example "a.wav.part".
        EXPECT_FALSE(fs::exists(part += ".part")) << c.what;
    }

    // A failed render leaves an existing output file exactly as it was.
    dir.write("kept.wav", "earlier output");
    EXPECT_FALSE(renderToWav(dir / "missing.mid", font, dir / "kept.wav"));
    EXPECT_EQ(dir.read("kept.wav"), "earlier output");
}

TEST(RenderToWav, ABrokenMidiFileGivesSilenceOrFalse) {
    std::ifstream in(kMusic, std::ios::binary);
    const std::string tune{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_GT(tune.size(), 100u);
    TempDir dir;
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"header-only.mid", tune.substr(0, 14)},
        {"garbage.mid", "MThd" + std::string(200, '\xff')},
        {"zero-tracks.mid", std::string("MThd\0\0\0\6\0\1\0\0\1\xe0", 14)},
    };
    for (const auto& c : cases) {
        dir.write(c.name, c.bytes);
        const fs::path out = dir / (std::string(c.name) + ".wav");
        // Each broken file either makes renderToWav return false with no output, or yields a WAV
        // whose RMS over its whole length is below 1.
        if (renderToWav(dir / c.name, soundfont(), out)) {
            EXPECT_LT(readWav(out).rms(), 1.0) << c.name;
        } else {
            EXPECT_FALSE(fs::exists(out)) << c.name;
        }
    }
}

TEST(FluidSynthPlayer, PlaysThroughTheAudioDriverOnItsOwnThread) {
    TempDir dir;
    {
        FluidSynthPlayer player(fileDevice(dir / "device.wav"));
        EXPECT_FALSE(player.isPlaying());
        player.play(kMusic);
        ASSERT_TRUE(eventually([&] { return player.isPlaying(); }));
        // About three seconds of sound reach the device.
        ASSERT_TRUE(eventually([&] {
            std::error_code ec;
            const auto size = fs::file_size(dir / "device.wav", ec);
            // 3 × 44100 × 4 bytes is three seconds of 16-bit stereo.
            return !ec && size > 3 * 44100 * 4;
        }));
    }  // stops the tune and closes the device
    const Wav wav = readWav(dir / "device.wav");
    EXPECT_GT(wav.seconds(), 2.5);
    EXPECT_GT(wav.rms(), 1000.0);
}

TEST(FluidSynthPlayer, ANewFileReplacesTheTuneAndAMissingOneLeavesSilence) {
    TempDir dir;
    dir.write("text.mid", "not a MIDI file");
    FluidSynthPlayer player(fileDevice(dir / "device.wav"));

    // A missing file leaves the player idle and silent, a good tune plays, a tune replaced at once
    // by a bad or missing file ends silent, and the tune played afterwards shows the player
    // recovers.
    player.play(dir / "missing.mid");
    ASSERT_TRUE(eventually([&] { return player.isIdle(); }));
    EXPECT_FALSE(player.isPlaying());

    player.play(kMusic);
    ASSERT_TRUE(eventually([&] { return player.isIdle(); }));
    EXPECT_TRUE(player.isPlaying());

    for (const fs::path& next : {dir / "text.mid", dir / "missing.mid"}) {
        player.play(kMusic);
        player.play(next);  // replaces the tune before or after it started
        ASSERT_TRUE(eventually([&] { return player.isIdle(); }));
        EXPECT_FALSE(player.isPlaying()) << next;
    }

    player.play(kMusic);
    ASSERT_TRUE(eventually([&] { return player.isIdle(); }));
    EXPECT_TRUE(player.isPlaying());
}

TEST(FluidSynthPlayer, TheReplacedTuneFallsSilentOnTheDevice) {
    TempDir dir;
    const fs::path device = dir / "device.wav";
    // bytes() is 0 while the device file does not exist yet.
    const auto bytes = [&] {
        std::error_code ec;
        const auto size = fs::file_size(device, ec);
        return ec ? std::uintmax_t(0) : size;
    };
    constexpr double kBytesPerSecond = 44100.0 * 4;
    double switchedAt = 0.0;
    {
        FluidSynthPlayer player(fileDevice(device));
        player.play(kMusic);
        ASSERT_TRUE(eventually([&] { return player.isPlaying() && bytes() > kBytesPerSecond; }));
        player.play(dir / "missing.mid");
        ASSERT_TRUE(eventually([&] { return player.isIdle(); }));
        const auto at = bytes();
        // The file size at the switch, divided by 176400 bytes a second, gives its time; for
        // example, 441000 bytes give 2.5 seconds.
        switchedAt = double(at) / kBytesPerSecond;
        // A further two and a half seconds reach the device.
        ASSERT_TRUE(eventually([&] { return bytes() > at + std::uintmax_t(2.5 * kBytesPerSecond); }));
    }
    const Wav wav = readWav(device);
    // The tune is loud up to 0.2 seconds before the switch.
    EXPECT_GT(wav.rms(0.0, switchedAt - 0.2), 1000.0);
    // The cut notes leave the reverb's tail, gone within a second; the tune
    // itself would sound at well above 1000.
    EXPECT_LT(wav.rms(switchedAt + 1.2, 1e9), 30.0) << "the old tune plays on";
}

TEST(FluidSynthPlayer, WithoutSoundfontOrDeviceStaysSilent) {
    TempDir dir;
    struct Case {
        const char* what;
        FluidSynthPlayer::Options options;
    };
    Case cases[] = {
        {"no driver to try", {soundfont(), {}, {}}},
        {"no such driver", {soundfont(), {"no-such-driver"}, {}}},
        {"soundfont missing", {dir / "missing.sf2", {"file"}, dir / "a.wav"}},
        {"soundfont that is none", {dir / "bad.sf2", {"file"}, dir / "b.wav"}},
        {"soundfont a FIFO", {dir / "fifo.sf2", {"file"}, dir / "c.wav"}},
    };
    // The files are written after the cases name them but before any player reads them.
    dir.write("bad.sf2", "not a soundfont");
    ASSERT_EQ(::mkfifo((dir / "fifo.sf2").c_str(), 0600), 0);
    for (auto& c : cases) {
        FluidSynthPlayer player(std::move(c.options));
        player.play(kMusic);
        ASSERT_TRUE(eventually([&] { return player.isIdle(); })) << c.what;
        EXPECT_FALSE(player.isPlaying()) << c.what;
    }
}

// A file that begins as the tune but is bigger than a tune can be is
// silence, not read whole (a huge one would take all the memory there is):
// the smallest such file shows the bound, and one byte less still plays.
TEST(FluidSynthPlayer, AMidiFileBiggerThanATuneIsSilence) {
    TempDir dir;
    std::ifstream in(kMusic, std::ios::binary);
    const std::string tune{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // kLargestTune is the largest size that still plays; resize_file pads the copied tune with
    // zero bytes up to that size, and one byte more leaves the player idle and silent.
    for (const std::size_t size : {FluidSynthPlayer::kLargestTune, FluidSynthPlayer::kLargestTune + 1}) {
        const fs::path file = dir / ("tune-" + std::to_string(size) + ".mid");
        dir.write(file.filename().string(), tune);
        fs::resize_file(file, size);
        FluidSynthPlayer player(fileDevice(dir / "device.wav"));
        player.play(file);
        if (size <= FluidSynthPlayer::kLargestTune) {
            EXPECT_TRUE(eventually([&] { return player.isPlaying(); })) << size;
        } else {
            ASSERT_TRUE(eventually([&] { return player.isIdle(); })) << size;
            EXPECT_FALSE(player.isPlaying()) << size;
        }
    }
}

TEST(FluidSynthPlayer, GoesCleanlyAtAnyMoment) {
    TempDir dir;
    { FluidSynthPlayer never(fileDevice(dir / "a.wav")); }
    {
        // Gone while the worker may still be loading the soundfont.
        FluidSynthPlayer hasty(fileDevice(dir / "b.wav"));
        hasty.play(kMusic);
    }
    {
        // Two plays in a row still end idle and playing.
        FluidSynthPlayer twice(fileDevice(dir / "c.wav"));
        twice.play(kMusic);
        twice.play(kMusic);
        ASSERT_TRUE(eventually([&] { return twice.isIdle(); }));
        EXPECT_TRUE(twice.isPlaying());
    }
}
