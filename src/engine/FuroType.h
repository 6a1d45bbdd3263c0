#pragma once

namespace tilvane {

// The kinds of meld. None marks a free meld slot.
enum class FuroType { None, Chi, Pon, Minkan, Ankan, Kakan };

constexpr bool isKan(FuroType type) {
    return type == FuroType::Minkan || type == FuroType::Ankan || type == FuroType::Kakan;
}

}  // namespace tilvane
