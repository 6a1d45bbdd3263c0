/*
 * Fills a Mahjong from one JSON hand, has it judged and turns the outcome back into JSON. The hand
 * is read first, then the table, then the ron flag, and a field that is missing, mistyped or out
 * of range throws before the judging starts. A hand that does not fit or that the judging turns
 * down is no error, but a bare false result.
 */
#include "JudgeRequest.h"

#include <nlohmann/json.hpp>

#include "evaluator/Mahjong.h"

namespace tilvane::driver {

using namespace evaluator;

namespace {

int readInt(const Json& hand, std::string_view name, int min, int max) {
    return toInt(readField(hand, name), name, min, max);
}

NakihaiData toMeld(const Json& meld) {
    if (!meld.is_array() || meld.size() != 2) refuse("melds");
    // The range alone does not settle the kind: MENTSU_ANKO is refused by itself, so the cast
    // below never sees it.
    const int kind = toInt(meld[0], "melds", Mah::NAKI_CHI, Mah::NAKI_MINKAN);
    if (kind == Mah::MENTSU_ANKO) refuse("melds");
    return {static_cast<Mah::Naki>(kind), toInt(meld[1], "melds")};
}

// False when there are more tiles or melds than a hand has room for.
bool readHand(const Json& hand, TehaiData& tehai) {
    const Json& closed = readList(hand, "tehai");
    const Json& melds = readList(hand, "melds");
    for (const Json& tile : closed) tehai.AddClosedTile(toInt(tile, "tehai"));
    for (const Json& meld : melds) tehai.AddNakihai(toMeld(meld));
    tehai.SetTsumohai(toInt(readField(hand, "win"), "win"));
    tehai.SetJikaze(readInt(hand, "jikaze", Mah::KAZE_TON, Mah::KAZE_PEI));
    tehai.leechi = static_cast<Mah::Leechi>(readInt(hand, "leechi", Mah::LEECHI_NON, Mah::LEECHI_DOUBLEE_IPPATSU));
    // Compared after the adding: 15 tiles sent but 14 held, say, gives false.
    return closed.size() == tehai.ClosedTiles().size() && melds.size() == tehai.nakihai.size();
}

void readTable(const Json& hand, Mahjong& mahjong) {
    mahjong.YHM_SetBakaze(readInt(hand, "bakaze", Mah::KAZE_TON, Mah::KAZE_PEI));
    mahjong.m_IsHaitei = readFlag(hand, "haitei");
    mahjong.m_IsRinshan = readFlag(hand, "rinshan");
    mahjong.m_IsChankan = readFlag(hand, "chankan");

    const Json& dora = readList(hand, "dora");
    // Checked before the loop, which then stays within the slots; those past a shorter list keep
    // what Mahjong gave them.
    if (dora.size() > mahjong.m_DoraIndicator.size()) refuse("dora");
    for (std::size_t slot = 0; slot < dora.size(); ++slot) mahjong.m_DoraIndicator[slot] = toInt(dora[slot], "dora");
}

}  // namespace

Json answerJudge(const Json& hand) {
    Mahjong mahjong;
    const bool fits = readHand(hand, mahjong.m_Tehai);
    readTable(hand, mahjong);
    const bool isRon = readFlag(hand, "ron");
    // `fits` is looked at only now, so a malformed table field throws even when the hand has too
    // many tiles.
    if (!fits || !mahjong.YHM_YakuHantei(isRon)) return {{"result", false}};

    const YakuData& yaku = mahjong.m_Yaku;
    return {
        {"result", true},
        {"yaku", std::vector<int>(yaku.yaku_list.begin(), yaku.yaku_list.end())},
        {"yakuhai", yaku.yakuhai_num},
        {"dora", yaku.dora_num},
        {"fan", yaku.fan},
        {"fu", yaku.fu},
        {"score", yaku.score},
    };
}

}  // namespace tilvane::driver
