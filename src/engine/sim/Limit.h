#pragma once

#include <array>
#include <string_view>

#include "engine/store/Score.h"

namespace tilvane {

// The limit hands, by han alone: a four-han hand that pays a mangan is still shown and counted by its fu and han.
struct Limit {
    int minHan;
    std::string_view name;  // As the game record writes it.
    std::string_view counter;
};

inline constexpr std::array<Limit, 5> LIMITS = {{
    {13, "役満貫", Score::YAKU_MANGAN_NUM},
    {11, "３倍満貫", Score::BAI3_MANGAN_NUM},
    {8, "倍満貫", Score::BAI_MANGAN_NUM},
    {6, "ハネ満貫", Score::HANE_MANGAN_NUM},
    {5, "満貫", Score::MANGAN_NUM},
}};

constexpr const Limit* findLimit(int han) {
    for (const Limit& limit : LIMITS) {
        if (han >= limit.minHan) return &limit;
    }
    return nullptr;
}

}  // namespace tilvane
