#pragma once

namespace tilvane {

// How a hand ended: an exhaustive draw, a win, or one of the three punished false wins.
enum class AgariType { Ryukyoku, Tsumo, Ron, ChonboYakunashi, ChonboFuriten, ChonboNotenRichi };

constexpr bool isAgari(AgariType type) {
    return type == AgariType::Tsumo || type == AgariType::Ron;
}

}  // namespace tilvane
