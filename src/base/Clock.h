#pragma once

#include <cstdint>

#include "base/Service.h"
#include "base/Timers.h"

namespace tilvane {

// The time since start-up, and the only source of time. A program's main loop advances it by the real time that has
// passed; a test advances it by hand. It goes on while the app is inactive.
class Clock : public Timers, public Service<Clock> {
public:
    std::int64_t milliseconds() const { return static_cast<std::int64_t>(now() * 1000); }
};

}  // namespace tilvane
