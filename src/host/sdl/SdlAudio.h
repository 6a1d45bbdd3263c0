#pragma once

#include <array>

#include "host/sdl/SdlSubsystem.h"
#include "platform/device/Audio.h"

namespace tilvane {

// Sound through SDL_mixer. Where no sound card opens, it loads nothing and the game is silent.
// The program owns it, and it outlives the sounds it loads.
class SdlAudio : public Audio {
public:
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
