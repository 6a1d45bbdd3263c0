#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/device/Audio.h"

namespace tilvane::test {

// Records what is loaded and played. A file that does not exist gives no sound, and a playback ends when the test says
// so.
class FakeAudio : public Audio {
public:
    enum class State { Playing, Paused, Ended, Stopped };

    struct Played {
        std::string name;  // "pon.mp3"
        double volume = 0;
        State state = State::Playing;
    };

    std::unique_ptr<Sound> load(const std::filesystem::path& file) override;

    // The names of the playbacks that could be heard, in order.
    std::vector<std::string> heard() const;
    void endAll();

    std::vector<std::string> loaded;
    std::vector<std::shared_ptr<Played>> played;
};

}  // namespace tilvane::test
