#pragma once

#include <cstdint>
#include <functional>

namespace tilvane {

// Keeps a part of SDL started for as long as its owner lives.
// The window and the audio each own one, and the last to go shuts SDL down.
class SdlSubsystem {
public:
    explicit SdlSubsystem(std::uint32_t flags);
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;
    ~SdlSubsystem();

    bool isStarted() const { return mStarted; }

private:
    std::uint32_t mFlags;
    bool mStarted = false;
};

// The system's sound and display libraries print pages to stderr while SDL looks for one that works.
void withoutStderr(const std::function<void()>& probe);

}  // namespace tilvane
