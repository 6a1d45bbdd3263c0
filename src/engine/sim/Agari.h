#pragma once

#include <optional>
#include <string_view>

#include "engine/Tile.h"
#include "evaluator/YakuData.h"

namespace tilvane {

struct Taku;

// A valid win and what it is worth: the engine's one door into hand evaluation.
// The table keeps the win that ended its hand.
class Agari {
public:
    // None when the seat's hand and the tile have no reading, or no han but dora.
    static std::optional<Agari> calc(const Taku& taku, int index, TileCode winningTile, bool isRon);

    int getIndex() const { return mIndex; }
    bool isRon() const { return mYaku.is_ron; }
    int han() const { return mYaku.fan; }
    int fu() const { return mYaku.fu; }        // Not rounded.
    int score() const { return mYaku.score; }  // What a ron pays.
    bool isChitoiForm() const { return mYaku.is_chitoi_form; }

    // Yakuhai and dora are counted apart from the yaku list.
    int yakuNum() const { return mYaku.YakuNum(); }
    int yakuIdx(int i) const { return mYaku.GetYaku(i); }
    std::string_view yakuName(int i) const { return evaluator::Mah::GetYakuName(yakuIdx(i)); }
    int hanList(int i) const { return mYaku.fan_list[i]; }
    int yakuhaiNum() const { return mYaku.yakuhai_num; }
    int doraNum() const { return mYaku.dora_num; }

private:
    Agari(int index, const evaluator::YakuData& yaku) : mIndex(index), mYaku(yaku) {}

    int mIndex;
    evaluator::YakuData mYaku;
};

}  // namespace tilvane
