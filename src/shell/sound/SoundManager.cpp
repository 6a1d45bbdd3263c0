#include "shell/sound/SoundManager.h"

#include <algorithm>

#include "base/DebugOutput.h"
#include "base/KeyValueStore.h"
#include "platform/device/Capabilities.h"

namespace tilvane {

SoundManager::SoundManager() {
    loadSoundEffectVolume();
}

void SoundManager::play(const Sound& sound) {
    forgetEnded();
    Audio::Sound* loaded = getSoundByName(sound.file);
    if (!loaded) return;
    if (auto playback = loaded->play(mMute ? 0 : mVolume * sound.volume)) {
        mActiveSoundObjects.push_back({std::move(playback), sound.tag});
    }
}

void SoundManager::stopAll(std::optional<SoundTag> tag) {
    forgetEnded();
    debugLine("[SoundManager]", "stopAll:", mActiveSoundObjects.size());
    takePlaying(tag);
}

void SoundManager::pauseAll(std::optional<SoundTag> tag) {
    forgetEnded();
    mPausedSoundObjects = takePlaying(tag);
    for (const SoundObject& paused : mPausedSoundObjects) paused.playback->pause();
}

void SoundManager::resumeAll() {
    for (SoundObject& paused : mPausedSoundObjects) {
        paused.playback->resume();
        mActiveSoundObjects.push_back(std::move(paused));
    }
    mPausedSoundObjects.clear();
}

void SoundManager::setMasterVolume(double volume) {
    mVolume = std::clamp(volume, 0.0, 1.0);
}

// Read as the settings store gives it to the screen: a value that is no 32-bit integer is the default, and any other
// goes to the nearer end of the volume slider, so that the slider shows what is heard.
void SoundManager::loadSoundEffectVolume() {
    constexpr int LOWEST = 0;
    constexpr int HIGHEST = 100;
    const int stored = KeyValueStore::i().open("Setting").findInteger("mDic", "seVol").value_or(HIGHEST);
    setMasterVolume(std::clamp(stored, LOWEST, HIGHEST) / 100.0);
}

// A file that failed to load is remembered too, so that it is not read again for every click.
Audio::Sound* SoundManager::getSoundByName(std::string_view file) {
    Audio* audio = Audio::find();
    if (!audio) return nullptr;
    auto found = mSounds.find(file);
    if (found == mSounds.end()) {
        found = mSounds.emplace(file, audio->load(Capabilities::i().assetDir / "sounds" / file)).first;
    }
    return found->second.get();
}

// Dropping the result stops those sounds.
std::vector<SoundManager::SoundObject> SoundManager::takePlaying(std::optional<SoundTag> tag) {
    std::vector<SoundObject> taken;
    for (SoundObject& playing : std::exchange(mActiveSoundObjects, {})) {
        (!tag || playing.tag == *tag ? taken : mActiveSoundObjects).push_back(std::move(playing));
    }
    return taken;
}

void SoundManager::forgetEnded() {
    std::erase_if(mActiveSoundObjects, [](const SoundObject& sound) { return sound.playback->hasEnded(); });
}

}  // namespace tilvane
