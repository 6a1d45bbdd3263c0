#pragma once

#include <filesystem>
#include <memory>

#include "base/Service.h"

namespace tilvane {

// The sound output. Effects mix with whatever else the device is playing. The host owns it; without one the game is
// silent.
class Audio : public Service<Audio> {
public:
    // One playing of a sound. Destroying it stops it.
    class Playback {
    public:
        virtual ~Playback() = default;
        virtual void pause() = 0;
        virtual void resume() = 0;
        virtual bool hasEnded() const = 0;
    };

    // A loaded file. It must outlive its playbacks.
    class Sound {
    public:
        virtual ~Sound() = default;

        // The volume is 0 to 1. Null when no channel is free.
        virtual std::unique_ptr<Playback> play(double volume) = 0;
    };

    virtual ~Audio() = default;

    // Null for a missing file, and for every file where there is no sound card.
    virtual std::unique_ptr<Sound> load(const std::filesystem::path& file) = 0;
};

}  // namespace tilvane
