#include "platform/sound/fluidsynth_player.h"

#include <alsa/asoundlib.h>
#include <fluidsynth.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

namespace tv::sound {

namespace fs = std::filesystem;

namespace {

void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

// The music reports nothing; FluidSynth, and ALSA under its driver, would
// otherwise print their errors (no sound card, bad file) to the terminal.
void silenceFluidSynth() {
    static std::once_flag once;
    std::call_once(once, [] {
        for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level) {
            fluid_set_log_function(level, nullptr, nullptr);
        }
        snd_lib_error_set_handler(quietAlsa);
    });
}

// The whole file when it is a standard MIDI file, else nothing. Read into
// memory so the file may change or go while the tune plays.
std::optional<std::string> readMidi(const fs::path& file) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad() || bytes.size() < 14 || bytes.compare(0, 4, "MThd") != 0) {
        return std::nullopt;
    }
    return bytes;
}

// Only SoundFont 2 files go to the loader: FluidSynth's other loaders print
// their complaints about a file that is none.
bool isSoundfont(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    char head[12] = {};
    return in.read(head, sizeof head) && std::memcmp(head, "RIFF", 4) == 0 &&
           std::memcmp(head + 8, "sfbk", 4) == 0;
}

// Settings shared by the player and the renderer, so a render sounds as the
// player does. FluidSynth's default gain leaves the tune very quiet.
void configure(fluid_settings_t* settings) {
    fluid_settings_setint(settings, "synth.lock-memory", 0);
    fluid_settings_setnum(settings, "synth.gain", 0.6);
   
}

struct Settings {
    fluid_settings_t* p = new_fluid_settings();
    ~Settings() {
        if (p) delete_fluid_settings(p);
    }
};

}  // namespace

std::optional<fs::path> findSoundfont(const fs::path& folder) {
    std::error_code ec;
    for (const char* preferred : {"TimGM6mb.sf2", "default-GM.sf2"}) {
        if (fs::is_regular_file(folder / preferred, ec)) {
            return folder / preferred;
        }
    }
    std::vector<fs::path> found;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().extension() == ".sf2" && fs::is_regular_file(it->path(), ec)) {
            found.push_back(it->path());
        }
    }
    if (found.empty()) {
        return std::nullopt;
    }
    return *std::min_element(found.begin(), found.end());
}

bool renderToWav(const fs::path& midiFile, const fs::path& soundfont, const fs::path& wavOut) {
    silenceFluidSynth();
    const auto midi = readMidi(midiFile);
    std::error_code ec;
    if (!midi || !isSoundfont(soundfont)) {
        return false;
    }

    // Written under a side name and renamed at the end, so a failed render
    // leaves no half-written file where the caller looks.
    fs::path partial = wavOut;
    partial += ".part";

    bool ok = false;
    {
        Settings settings;
        if (!settings.p) {
            return false;
        }
        fluid_settings_setstr(settings.p, "audio.file.name", partial.c_str());
        fluid_settings_setstr(settings.p, "audio.file.type", "wav");
        fluid_settings_setstr(settings.p, "audio.file.format", "s16");
        // Time follows the samples rendered, not the clock: as fast as it goes.
        fluid_settings_setstr(settings.p, "player.timing-source", "sample");
        configure(settings.p);

        fluid_synth_t* synth = new_fluid_synth(settings.p);
        if (synth) {
            fluid_player_t* player = nullptr;
            if (fluid_synth_sfload(synth, soundfont.c_str(), 1) != FLUID_FAILED) {
                player = new_fluid_player(synth);
            }
            if (player && fluid_player_add_mem(player, midi->data(), midi->size()) == FLUID_OK) {
                fluid_file_renderer_t* renderer = new_fluid_file_renderer(synth);
                if (renderer && fluid_player_play(player) == FLUID_OK) {
                    ok = true;
                    while (fluid_player_get_status(player) == FLUID_PLAYER_PLAYING) {
                        if (fluid_file_renderer_process_block(renderer) != FLUID_OK) {
                            ok = false;
                            break;
                        }
                    }
                }
                if (renderer) {
                    delete_fluid_file_renderer(renderer);  // closes the file
                }
            }
            if (player) {
                fluid_player_stop(player);
                delete_fluid_player(player);
            }
            delete_fluid_synth(synth);
        }
    }

    if (ok) {
        fs::rename(partial, wavOut, ec);
        ok = !ec;
    }
    if (!ok) {
        fs::remove(partial, ec);
    }
    return ok;
}

// Everything of FluidSynth that lives on the worker thread.
struct FluidSynthPlayer::Engine {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    fluid_audio_driver_t* driver = nullptr;
    fluid_player_t* player = nullptr;  // swapped under the owner's mutex

    bool usable() const { return driver != nullptr; }

    void open(const Options& options) {
        const auto soundfont = options.soundfont.empty() ? findSoundfont() : std::optional(options.soundfont);
        if (!soundfont || !isSoundfont(*soundfont)) {
            return;
        }
        settings = new_fluid_settings();
        if (!settings) {
            return;
        }
        configure(settings);
        if (!options.fileDriverOutput.empty()) {
            fluid_settings_setstr(settings, "audio.file.name", options.fileDriverOutput.c_str());
        }
        synth = new_fluid_synth(settings);
        if (!synth || fluid_synth_sfload(synth, soundfont->c_str(), 1) == FLUID_FAILED) {
            return;
        }
        for (const auto& name : options.drivers) {
            fluid_settings_setstr(settings, "audio.driver", name.c_str());
            driver = new_fluid_audio_driver(settings, synth);
            if (driver) {
                return;
            }
        }
    }

    static fluid_player_t* start(fluid_synth_t* synth, const std::string& midi) {
        fluid_player_t* p = new_fluid_player(synth);
        if (!p) {
            return nullptr;
        }
        if (fluid_player_add_mem(p, midi.data(), midi.size()) != FLUID_OK ||
            fluid_player_play(p) != FLUID_OK) {
            delete_fluid_player(p);
            return nullptr;
        }
        return p;
    }

    void stop(fluid_player_t* p) {
        if (!p) {
            return;
        }
        fluid_player_stop(p);
        delete_fluid_player(p);
        // Cuts the old tune's notes (only the reverb's short tail stays) and
        // forgets its instruments.
        fluid_synth_all_sounds_off(synth, -1);
        fluid_synth_system_reset(synth);
    }

    void close() {
        // The device first, so nothing renders while the rest goes.
        if (driver) delete_fluid_audio_driver(driver);
        if (player) {
            fluid_player_stop(player);
            delete_fluid_player(player);
        }
        if (synth) delete_fluid_synth(synth);
        if (settings) delete_fluid_settings(settings);
        driver = nullptr;
        player = nullptr;
        synth = nullptr;
        settings = nullptr;
    }
};

FluidSynthPlayer::FluidSynthPlayer() : FluidSynthPlayer(Options{}) {}

FluidSynthPlayer::FluidSynthPlayer(Options options) : options_(std::move(options)) {}

FluidSynthPlayer::~FluidSynthPlayer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) {
        worker_.join();
    }
}

void FluidSynthPlayer::play(const fs::path& midiFile) {
    std::lock_guard lock(mutex_);
    // A request not yet taken up is replaced: only the latest tune matters.
    pending_ = midiFile;
    busy_ = true;
    if (!worker_.joinable()) {
        worker_ = std::thread([this] { run(); });
    }
    wake_.notify_all();
}

bool FluidSynthPlayer::isPlaying() const {
    std::lock_guard lock(mutex_);
    return engine_ && engine_->player &&
           fluid_player_get_status(engine_->player) == FLUID_PLAYER_PLAYING;
}

bool FluidSynthPlayer::isIdle() const {
    std::lock_guard lock(mutex_);
    return !busy_;
}

void FluidSynthPlayer::run() {
    silenceFluidSynth();
    Engine engine;
    bool opened = false;

    std::unique_lock lock(mutex_);
    engine_ = &engine;
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || pending_.has_value(); });
        if (stopping_) {
            break;
        }
        const fs::path file = *pending_;
        pending_.reset();
        fluid_player_t* old = engine.player;
        engine.player = nullptr;
        lock.unlock();

        // Slow work (soundfont, device, file) happens without the lock, so
        // play() never waits for it.
        if (!opened) {
            opened = true;
            engine.open(options_);
        }
        engine.stop(old);
        fluid_player_t* started = nullptr;
        if (engine.usable()) {
            if (const auto midi = readMidi(file)) {
                started = Engine::start(engine.synth, *midi);
            }
        }

        lock.lock();
        engine.player = started;
        busy_ = pending_.has_value();
    }
    engine_ = nullptr;
    lock.unlock();
    engine.close();
}

}  // namespace tv::sound
