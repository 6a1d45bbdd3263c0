/*
 * Hands out sounds that only write down what is done with them. Each play adds a record to
 * `played`, and its playback writes pauses, resumes and stops into that same record. The record is
 * shared, so a test can still read it after the playback is gone.
 */
#include "support/screen/FakeAudio.h"

namespace tilvane::test {
namespace {

using State = FakeAudio::State;

class FakePlayback : public Audio::Playback {
public:
    explicit FakePlayback(std::shared_ptr<FakeAudio::Played> record) : mRecord(std::move(record)) {}
    // Dropping a playback is what stops it.
    ~FakePlayback() override { enter(State::Stopped); }

    void pause() override { enter(State::Paused); }
    void resume() override { enter(State::Playing); }
    bool hasEnded() const override { return mRecord->state == State::Ended; }

private:
    void enter(State state) {
        // An end is final, so a record that endAll has ended does not turn into a stopped one when
        // its playback is destroyed.
        if (mRecord->state != State::Ended) mRecord->state = state;
    }

    std::shared_ptr<FakeAudio::Played> mRecord;
};

class FakeSound : public Audio::Sound {
public:
    FakeSound(FakeAudio& audio, std::string name) : mAudio(audio), mName(std::move(name)) {}

    std::unique_ptr<Audio::Playback> play(double volume) override {
        mAudio.played.push_back(std::make_shared<FakeAudio::Played>(FakeAudio::Played{mName, volume}));
        return std::make_unique<FakePlayback>(mAudio.played.back());
    }

private:
    // The FakeAudio must outlive the sounds it has loaded.
    FakeAudio& mAudio;
    std::string mName;
};

}  // namespace

std::unique_ptr<Audio::Sound> FakeAudio::load(const std::filesystem::path& file) {
    // Noted before the file is looked for, so a missing one is listed too.
    loaded.push_back(file.filename());
    return std::filesystem::exists(file) ? std::make_unique<FakeSound>(*this, loaded.back()) : nullptr;
}

std::vector<std::string> FakeAudio::heard() const {
    std::vector<std::string> names;
    for (const auto& playback : played) {
        if (playback->volume > 0) names.push_back(playback->name);
    }
    return names;
}

void FakeAudio::endAll() {
    for (const auto& playback : played) {
        // A paused playback does not run, so it cannot reach its end.
        if (playback->state == State::Playing) playback->state = State::Ended;
    }
}

}  // namespace tilvane::test
