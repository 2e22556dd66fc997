#pragma once
// Music through the FluidSynth software synthesizer and a General MIDI
// soundfont. Loading the soundfont and opening the audio device happen on a
// worker thread, so play() returns at once; without a soundfont or an audio
// device the player stays silent and says nothing.
#include "platform/sound/music_player.h"

#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace tv::sound {

// Where Debian's soundfont packages put their files.
inline const std::filesystem::path kSoundfontFolder = "/usr/share/sounds/sf2";

// The soundfont to play with from a folder: TimGM6mb.sf2 (small, General
// MIDI), else default-GM.sf2, else the first other .sf2 by name; none when
// the folder holds no soundfont or cannot be read.
std::optional<std::filesystem::path> findSoundfont(
    const std::filesystem::path& folder = kSoundfontFolder);

// Renders a MIDI file through a soundfont into a 16-bit stereo WAV file,
// as fast as the machine goes and without any audio device. False when the
// MIDI file or the soundfont cannot be used or the output cannot be written;
// then no output file is left behind (an existing one stays as it was).
bool renderToWav(const std::filesystem::path& midiFile,
                 const std::filesystem::path& soundfont,
                 const std::filesystem::path& wavOut);

class FluidSynthPlayer : public MusicPlayer {
public:
    struct Options {
        // Empty: findSoundfont() in the system's folder.
        std::filesystem::path soundfont;
        // FluidSynth audio drivers to try, in order; the first that opens
        // is used. JACK is left out on purpose: it may start a server.
        std::vector<std::string> drivers{"pulseaudio", "pipewire", "alsa", "sdl2"};
        // Output of FluidSynth's "file" driver (real-time pacing, no device);
        // lets tests hear the player without a sound card.
        std::filesystem::path fileDriverOutput;
    };

    FluidSynthPlayer();
    explicit FluidSynthPlayer(Options options);
    ~FluidSynthPlayer() override;
    FluidSynthPlayer(const FluidSynthPlayer&) = delete;
    FluidSynthPlayer& operator=(const FluidSynthPlayer&) = delete;

    // A standard MIDI file of a tune runs to some kilobytes; a file bigger
    // than this is no tune, and held in memory whole it could take all there
    // is.
    static constexpr std::size_t kLargestTune = std::size_t{16} << 20;

    // Stops what plays and starts the file from its beginning. A file that is
    // missing or is no MIDI file (a FIFO, a device, or a file bigger than
    // kLargestTune among them) leaves the player silent.
    void play(const std::filesystem::path& midiFile) override;

    // True while a tune is sounding (after the worker has started it).
    bool isPlaying() const;

    // True once the worker has handled every play() so far.
    bool isIdle() const;

private:
    struct Engine;

    void run();

    Options options_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<std::filesystem::path> pending_;
    bool busy_ = false;
    bool stopping_ = false;
    Engine* engine_ = nullptr;  // owned by the worker; read under mutex_
    std::thread worker_;
};

}  // namespace tv::sound
