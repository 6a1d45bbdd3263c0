#include "host/sdl/SdlAudio.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>

#include "base/DebugOutput.h"
#include "host/sdl/SdlFileStream.h"
#include "host/sdl/SdlHandle.h"

namespace tilvane {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int STEREO = 2;

// 23 ms: a tile's clack comes within the frame that shows it.
constexpr int BUFFER_SAMPLES = 1024;

}  // namespace

class SdlAudio::Channel : public Playback {
public:
    Channel(SdlAudio& audio, int index) : mUser(audio.mUsers.at(index)), mIndex(index) { mUser = this; }

    ~Channel() override {
        if (mUser != this) return;
        Mix_HaltChannel(mIndex);
        mUser = nullptr;
    }

    void pause() override {
        if (mUser == this) Mix_Pause(mIndex);
    }
    void resume() override {
        if (mUser == this) Mix_Resume(mIndex);
    }
    bool hasEnded() const override { return mUser != this || Mix_Playing(mIndex) == 0; }

private:
    const Channel*& mUser;
    int mIndex;
};

class SdlAudio::Chunk : public Sound {
public:
    Chunk(SdlAudio& audio, SdlHandle<Mix_Chunk> samples) : mAudio(audio), mSamples(std::move(samples)) {}

    std::unique_ptr<Playback> play(double volume) override {
        // The channel is chosen first, so that not one sample plays at the volume of its previous sound.
        const int index = Mix_GroupAvailable(-1);
        if (index < 0) return nullptr;
        Mix_Volume(index, static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME)));
        if (Mix_PlayChannel(index, mSamples.get(), 0) < 0) return nullptr;
        return std::make_unique<Channel>(mAudio, index);
    }

private:
    SdlAudio& mAudio;
    SdlHandle<Mix_Chunk> mSamples;
};

SdlAudio::SdlAudio() : mSubsystem(SDL_INIT_AUDIO) {
    if (mSubsystem.isStarted()) {
        withoutStderr(
            [this] { mIsOpen = Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, STEREO, BUFFER_SAMPLES) == 0; });
    }
    if (mIsOpen) {
        Mix_AllocateChannels(CHANNELS);
    } else {
        debugLine("no sound:", SDL_GetError());
    }
}

SdlAudio::~SdlAudio() {
    if (mIsOpen) Mix_CloseAudio();
    Mix_Quit();
}

std::unique_ptr<Audio::Sound> SdlAudio::load(const std::filesystem::path& file) {
    if (!mIsOpen) return nullptr;
    SdlHandle<Mix_Chunk> samples(Mix_LoadWAV_RW(openFileStream(file), 1), Mix_FreeChunk);
    if (samples) return std::make_unique<Chunk>(*this, std::move(samples));
    debugLine("cannot read", file.string());
    return nullptr;
}

}  // namespace tilvane
