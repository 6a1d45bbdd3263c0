#pragma once

#include <optional>

#include "engine/record/BeforeActionData.h"
#include "engine/record/BeforeReactionData.h"
#include "engine/record/GameEndData.h"
#include "engine/record/InitGameData.h"
#include "engine/record/InitKyokuData.h"
#include "engine/record/KyokuEndData.h"

namespace tilvane {

// What a restore yields: the records that the restored state has. The reply to "load" carries it.
struct LoadData {
    bool operator==(const LoadData&) const = default;

    std::optional<InitGameData> initGameData;
    std::optional<InitKyokuData> initKyokuData;
    std::optional<BeforeActionData> beforeActionData;
    std::optional<BeforeReactionData> beforeReactionData;
    std::optional<KyokuEndData> kyokuEndData;
    std::optional<GameEndData> gameEndData;
};

}  // namespace tilvane
