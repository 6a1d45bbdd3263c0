#pragma once

#include <array>
#include <cstdint>

#include "host/sdl/SdlSubsystem.h"
#include "platform/device/Audio.h"

namespace tilvane {

// Sound through SDL_mixer. Where no sound card opens, it loads nothing and the game is silent.
// The program owns it, and it outlives the sounds it loads.
class SdlAudio : public Audio {
public:
    // Far beyond any sound of ours, which last two seconds at most: decoded, ten seconds hold 1.8 MB, and at the
    // highest bit rate their file takes 400 kB. A sound that would play longer, or whose file is larger, is refused
    // before it is decoded, and so is any file that is no MP3.
    static constexpr int LONGEST_SECONDS = 10;
    static constexpr std::uintmax_t LARGEST_FILE_SIZE = 1 << 20;

    SdlAudio();
    ~SdlAudio() override;

    std::unique_ptr<Sound> load(const std::filesystem::path& file) override;

private:
    class Chunk;
    class Channel;

    static constexpr int CHANNELS = 32;

    SdlSubsystem mSubsystem;
    bool mIsOpen = false;

    // The latest playback on each of the mixer's channels. An earlier one has ended, and must leave the channel alone.
    std::array<const Channel*, CHANNELS> mUsers{};
};

}  // namespace tilvane
