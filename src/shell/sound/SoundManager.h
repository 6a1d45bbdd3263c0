#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Service.h"
#include "platform/device/Audio.h"
#include "shell/sound/Sounds.h"

namespace tilvane {

// The one player of sound effects: it loads each file at its first use and keeps it, and pauses and stops sounds by
// their tags. The application owns it.
class SoundManager : public Service<SoundManager> {
public:
    SoundManager();

    // A sound that cannot be played is skipped.
    void play(const Sound& sound);

    // These act on the playing sounds of that tag, or on all of them for std::nullopt. A pause drops whatever an
    // earlier pause still held.
    void stopAll(std::optional<SoundTag> tag = SoundTag::Game);
    void pauseAll(std::optional<SoundTag> tag = SoundTag::Game);
    void resumeAll();

    // Both apply when a sound starts; sounds that already play keep their volume.
    void setMute(bool mute) { mMute = mute; }
    void setMasterVolume(double volume);

    // Takes the master volume from the stored settings.
    void loadSoundEffectVolume();

private:
    struct SoundObject {
        std::unique_ptr<Audio::Playback> playback;
        SoundTag tag;
    };

    Audio::Sound* getSoundByName(std::string_view file);
    std::vector<SoundObject> takePlaying(std::optional<SoundTag> tag);
    void forgetEnded();

    bool mMute = false;
    double mVolume = 1;
    std::map<std::string, std::unique_ptr<Audio::Sound>, std::less<>> mSounds;
    std::vector<SoundObject> mActiveSoundObjects;
    std::vector<SoundObject> mPausedSoundObjects;
};

}  // namespace tilvane
