#pragma once
// Background music for the windows that play a tune when they open. The
// player never blocks and reports nothing: a missing file or no device stays
// silent.
#include <filesystem>

namespace tv::sound {

class MusicPlayer {
public:
    virtual ~MusicPlayer() = default;
    virtual void play(const std::filesystem::path& midiFile) = 0;
};

}  // namespace tv::sound
