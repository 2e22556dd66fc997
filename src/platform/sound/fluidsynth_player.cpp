#include "platform/sound/fluidsynth_player.h"

#include <alsa/asoundlib.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <fluidsynth.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <system_error>

#include "platform/files/regular_file.h"

namespace tv::sound {

namespace fs = std::filesystem;

namespace {

// FluidSynth brings some forty shared libraries with it and only the tune
// needs it, so it is loaded when the first tune or render asks for it, not
// at the program's start. The functions used, looked up then:
#define TV_FLUID_FUNCTIONS(X)                                                                             \
    X(fluid_set_log_function) X(new_fluid_settings) X(delete_fluid_settings) X(fluid_settings_setint)    \
    X(fluid_settings_setnum) X(fluid_settings_setstr) X(new_fluid_synth) X(delete_fluid_synth)           \
    X(fluid_synth_sfload) X(fluid_synth_all_sounds_off) X(fluid_synth_system_reset) X(new_fluid_player) \
    X(delete_fluid_player) X(fluid_player_add_mem) X(fluid_player_play) X(fluid_player_stop)             \
    X(fluid_player_get_status) X(new_fluid_file_renderer) X(delete_fluid_file_renderer)                  \
    X(fluid_file_renderer_process_block) X(new_fluid_audio_driver) X(delete_fluid_audio_driver)

struct FluidLibrary {
#define TV_DECLARE(name) decltype(&::name) name = nullptr;
    TV_FLUID_FUNCTIONS(TV_DECLARE)
#undef TV_DECLARE
    // ALSA comes with FluidSynth (when its build uses it): only to quieten it.
    decltype(&::snd_lib_error_set_handler) snd_lib_error_set_handler = nullptr;
};

// The library, loaded on the first call (and kept: its own libraries do not
// all unload cleanly); nullptr when it cannot be loaded, and then the music
// stays silent.
const FluidLibrary* loadFluidSynth() {
    static const std::optional<FluidLibrary> loaded = []() -> std::optional<FluidLibrary> {
        void* handle = dlopen(TESSIVAR_FLUIDSYNTH_SONAME, RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) return std::nullopt;
        FluidLibrary f;
#define TV_LOOKUP(name)                                                       \
    f.name = reinterpret_cast<decltype(f.name)>(dlsym(handle, #name));      \
    if (f.name == nullptr) return std::nullopt;
        TV_FLUID_FUNCTIONS(TV_LOOKUP)
#undef TV_LOOKUP
        if (void* alsa = dlopen(TESSIVAR_ASOUND_SONAME, RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD))
            f.snd_lib_error_set_handler =
                reinterpret_cast<decltype(f.snd_lib_error_set_handler)>(dlsym(alsa, "snd_lib_error_set_handler"));
        return f;
    }();
    return loaded ? &*loaded : nullptr;
}

// How long an open engine waits silent for another tune before it closes.
constexpr auto kKeepOpenWhenSilent = std::chrono::seconds(10);

// Only after loadFluidSynth() gave the library.
const FluidLibrary& lib() { return *loadFluidSynth(); }

void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

// The music reports nothing; FluidSynth, and ALSA under its driver, would
// otherwise print their errors (no sound card, bad file) to the terminal.
void silenceFluidSynth() {
    static std::once_flag once;
    std::call_once(once, [] {
        for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level) {
            lib().fluid_set_log_function(level, nullptr, nullptr);
        }
        if (lib().snd_lib_error_set_handler) lib().snd_lib_error_set_handler(quietAlsa);
    });
}


// Up to `limit` bytes from the start of a regular file; nothing when it is
// no regular file or cannot be read. A FIFO or a device is refused without
// waiting on it: the worker that waited would hold up the program's end for
// ever.
std::optional<files::FileStart> readRegularFile(const fs::path& file, std::size_t limit) {
    files::FileStart start = files::readStart(file, limit);
    if (start.error != 0) return std::nullopt;
    return start;
}

// The whole file when it is a standard MIDI file, else nothing. Read into
// memory so the file may change or go while the tune plays.
std::optional<std::string> readMidi(const fs::path& file) {
    auto midi = readRegularFile(file, FluidSynthPlayer::kLargestTune);
    if (!midi || midi->truncated || midi->bytes.size() < 14 ||
        midi->bytes.compare(0, 4, "MThd") != 0) {
        return std::nullopt;
    }
    return std::move(midi->bytes);
}

// Only SoundFont 2 files go to the loader: FluidSynth's other loaders print
// their complaints about a file that is none.
bool isSoundfont(const fs::path& file) {
    const auto head = readRegularFile(file, 12);
    return head && head->bytes.size() == 12 && head->bytes.compare(0, 4, "RIFF") == 0 &&
           head->bytes.compare(8, 4, "sfbk") == 0;
}

// Settings shared by the player and the renderer, so a render sounds as the
// player does. FluidSynth's default gain leaves the tune very quiet.
void configure(fluid_settings_t* settings) {
    lib().fluid_settings_setint(settings, "synth.lock-memory", 0);
    lib().fluid_settings_setnum(settings, "synth.gain", 0.6);
   
}

struct Settings {
    fluid_settings_t* p = lib().new_fluid_settings();
    ~Settings() {
        if (p) lib().delete_fluid_settings(p);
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
    if (!loadFluidSynth()) {
        return false;
    }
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
        lib().fluid_settings_setstr(settings.p, "audio.file.name", partial.c_str());
        lib().fluid_settings_setstr(settings.p, "audio.file.type", "wav");
        lib().fluid_settings_setstr(settings.p, "audio.file.format", "s16");
        // Time follows the samples rendered, not the clock: as fast as it goes.
        lib().fluid_settings_setstr(settings.p, "player.timing-source", "sample");
        configure(settings.p);

        fluid_synth_t* synth = lib().new_fluid_synth(settings.p);
        if (synth) {
            fluid_player_t* player = nullptr;
            if (lib().fluid_synth_sfload(synth, soundfont.c_str(), 1) != FLUID_FAILED) {
                player = lib().new_fluid_player(synth);
            }
            if (player && lib().fluid_player_add_mem(player, midi->data(), midi->size()) == FLUID_OK) {
                fluid_file_renderer_t* renderer = lib().new_fluid_file_renderer(synth);
                if (renderer && lib().fluid_player_play(player) == FLUID_OK) {
                    ok = true;
                    while (lib().fluid_player_get_status(player) == FLUID_PLAYER_PLAYING) {
                        if (lib().fluid_file_renderer_process_block(renderer) != FLUID_OK) {
                            ok = false;
                            break;
                        }
                    }
                }
                if (renderer) {
                    lib().delete_fluid_file_renderer(renderer);  // closes the file
                }
            }
            if (player) {
                lib().fluid_player_stop(player);
                lib().delete_fluid_player(player);
            }
            lib().delete_fluid_synth(synth);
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
    std::vector<fluid_player_t*> retired;  // stopped, deleted by close()

    bool usable() const { return driver != nullptr; }

    void open(const Options& options) {
        if (!loadFluidSynth()) {
            return;
        }
        silenceFluidSynth();
        const auto soundfont = options.soundfont.empty() ? findSoundfont() : std::optional(options.soundfont);
        if (!soundfont || !isSoundfont(*soundfont)) {
            return;
        }
        settings = lib().new_fluid_settings();
        if (!settings) {
            return;
        }
        configure(settings);
        if (!options.fileDriverOutput.empty()) {
            lib().fluid_settings_setstr(settings, "audio.file.name", options.fileDriverOutput.c_str());
        }
        synth = lib().new_fluid_synth(settings);
        if (!synth || lib().fluid_synth_sfload(synth, soundfont->c_str(), 1) == FLUID_FAILED) {
            return;
        }
        for (const auto& name : options.drivers) {
            lib().fluid_settings_setstr(settings, "audio.driver", name.c_str());
            driver = lib().new_fluid_audio_driver(settings, synth);
            if (driver) {
                return;
            }
        }
    }

    fluid_player_t* start(const std::string& midi) {
        fluid_player_t* p = lib().new_fluid_player(synth);
        if (!p) {
            return nullptr;
        }
        if (lib().fluid_player_add_mem(p, midi.data(), midi.size()) != FLUID_OK ||
            lib().fluid_player_play(p) != FLUID_OK) {
            stop(p);
            return nullptr;
        }
        return p;
    }

    // A player's timer sits in the synthesizer's list, which the audio
    // thread walks while it renders; deleting a player takes its timer out of
    // that list unguarded. So a player that ends is only stopped here (its
    // timer then does nothing) and deleted by close(), once the device has
    // gone and nothing renders.
    void stop(fluid_player_t* p) {
        if (!p) {
            return;
        }
        lib().fluid_player_stop(p);
        retired.push_back(p);
        // Cuts the old tune's notes (only the reverb's short tail stays) and
        // forgets its instruments.
        lib().fluid_synth_all_sounds_off(synth, -1);
        lib().fluid_synth_system_reset(synth);
    }

    void close() {
        // The device first, so nothing renders while the rest goes.
        if (driver) lib().delete_fluid_audio_driver(driver);
        if (player) {
            lib().fluid_player_stop(player);
            retired.push_back(player);
        }
        for (fluid_player_t* p : retired) lib().delete_fluid_player(p);
        retired.clear();
        if (synth) lib().delete_fluid_synth(synth);
        if (settings) lib().delete_fluid_settings(settings);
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
           lib().fluid_player_get_status(engine_->player) == FLUID_PLAYER_PLAYING;
}

bool FluidSynthPlayer::isIdle() const {
    std::lock_guard lock(mutex_);
    return !busy_;
}

void FluidSynthPlayer::run() {
    Engine engine;
    bool opened = false;

    std::unique_lock lock(mutex_);
    engine_ = &engine;
    const auto wanted = [this] { return stopping_ || pending_.has_value(); };
    // Since when nothing has sounded (with the engine open).
    bool silent = false;
    std::chrono::steady_clock::time_point silentSince;
    for (;;) {
        if (opened) {
            // After a while of silence the synthesizer, its soundfont and the
            // device are given back; the next tune opens them again.
            const auto now = std::chrono::steady_clock::now();
            if (engine.player && lib().fluid_player_get_status(engine.player) == FLUID_PLAYER_PLAYING) {
                silent = false;
            } else if (!silent) {
                silent = true;
                silentSince = now;
            } else if (now - silentSince >= kKeepOpenWhenSilent) {
                fluid_player_t* ended = engine.player;
                engine.player = nullptr;
                lock.unlock();
                engine.stop(ended);
                engine.close();
                opened = false;
                silent = false;
                lock.lock();
                continue;
            }
            wake_.wait_for(lock, std::chrono::milliseconds(250), wanted);
        } else {
            wake_.wait(lock, wanted);
        }
        if (stopping_) {
            break;
        }
        if (!pending_) {
            continue;
        }
        const fs::path file = *pending_;
        pending_.reset();
        fluid_player_t* old = engine.player;
        engine.player = nullptr;
        lock.unlock();

        // Slow work (library, soundfont, device, file) happens without the
        // lock, so play() never waits for it.
        if (!opened) {
            opened = true;
            engine.open(options_);
        }
        engine.stop(old);
        fluid_player_t* started = nullptr;
        if (engine.usable()) {
            if (const auto midi = readMidi(file)) {
                started = engine.start(*midi);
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
