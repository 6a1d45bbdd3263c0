#pragma once

#include <optional>
#include <string>

#include "host/phone/StandInBox.h"

namespace tilvane {

// Stands for whichever native view covers the whole screen: the store sheet, the web view, a share sheet or a
// leaderboard. A tap or Esc closes it. As on a phone, only one is up at a time. The StandInPhone owns it.
class StandInSheet {
public:
    // Answers false, and does nothing, while another is up.
    bool open(const std::string& title, const std::string& detail);

    Signal<> closed;

private:
    void close();

    std::optional<StandInBox> mBox;
    Connections mInput;
};

}  // namespace tilvane
