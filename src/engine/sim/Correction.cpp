/*
 * Checks a seat's chosen move against its tiles and the table and returns a legal one in its place
 * where needed. On its own turn a seat falls back to a discard, and in answer to another's discard
 * to a pass. The Player's own mAction is never changed, so the caller has to go on with the
 * returned Action. Each correction also reports its place, cause and remedy through debugMessage.
 */
#include "engine/sim/Correction.h"

#include "base/Console.h"
#include "base/Format.h"
#include "engine/sim/Taku.h"

namespace tilvane {
namespace {

constexpr std::string_view TO_TSUMOGIRI = "ツモ切りに訂正。";
constexpr std::string_view INVALID_ACTION = "無効なアクションの指定。";

std::string lacksTiles(TileCode tile) {
    return format("必要な牌がたりない。指定された牌: {0}", tile);
}

std::string lacksTilesToCall(TileCode tile) {
    return format("必要な牌がたりない。鳴く牌: {0}", tile);
}

Action tsumogiriInstead(std::string_view place, std::string_view cause) {
    debugMessage(place, cause, TO_TSUMOGIRI);
    return {ActionType::Sutehai};
}

Action passInstead(std::string_view place, std::string_view cause) {
    debugMessage(place, cause, "Action.NONEに訂正。");
    return {};
}

Action checkRichi(const Player& player) {
    const Action& action = player.mAction;
    // After a riichi the hand is fixed, so a discard passes only if it names no tile and thus
    // means the drawn one. A closed kan passes here but still goes through checkKan.
    const bool isAllowed = action.mType == ActionType::Ankan || action.mType == ActionType::TsumoAgari ||
                           (action.mType == ActionType::Sutehai && action.mSutehai == NO_TILE);
    if (!player.isRichi() || isAllowed) return action;
    return tsumogiriInstead("リーチ時のツモ", "無効なアクションの指定(ツモ切り、ツモ上がり、暗カン以外が指定された)。");
}

// The order of the two tests matters, as the first can lead into the second. After a call there is
// no drawn tile, so a discard that is not in the hand first becomes a discard of the draw and then
// the lowest tile held.
Action checkSutehai(const Player& player, Action action) {
    if (action.mSutehai != NO_TILE && player.mTehai[action.mSutehai] == 0) {
        debugMessage("捨て牌", "手牌にない牌が捨て牌として指定された。", TO_TSUMOGIRI);
        action.mSutehai = NO_TILE;
    }
    if (action.mSutehai == NO_TILE && player.mTsumo == NO_TILE) {
        action.mSutehai = lowestTile(player.mTehai);
        debugMessage("捨て牌", "ツモ切りが指定されたがツモがない(鳴いた後など)。",
                     format("手牌の中で一番小さい番号の牌を切るように訂正。{0}", getTonpuHai(action.mSutehai)));
    }
    return action;
}

Action checkKan(const Taku& taku, const Action& action) {
    const Player& player = taku.currentPlayer();
    const bool isAnkan = action.mType == ActionType::Ankan;
    // The replacement runs through checkSutehai too, because a kan refused right after a call has
    // no drawn tile to discard.
    const auto discardInstead = [&](std::string_view cause) {
        return checkSutehai(player, tsumogiriInstead(isAnkan ? "暗カン" : "加カン", cause));
    };

    const int held = player.tehaiWithTsumo()[action.mHosoku];
    // The count includes the drawn tile. A closed kan needs all four, an added kan one tile and an
    // earlier pon of the same kind.
    const bool hasTiles = isAnkan ? held == 4 : held > 0 && player.hasPon(action.mHosoku);
    if (!hasTiles) return discardInstead(lacksTiles(action.mHosoku));
    if (player.mTsumo == NO_TILE) return discardInstead("カンが指定されたがツモがない(鳴いた後など)。");
    if (taku.getKanNum() >= Taku::KAN_MAX) return discardInstead("5回目のカンが指定された。");
    return action;
}

Action checkChi(const Taku& taku, const Player& player) {
    // mTurn is still the discarder's seat here, and only the seat after it may call a chi.
    if (player.mIndex != seatAfter(taku.mTurn)) {
        return passInstead("チー", "上家でないプレイヤーのリアクションでチーが指定された。");
    }
    const TileCode discard = taku.getLastSutehai();
    // With the discard added, the whole run can be tested at once. For a discard of 5 and a low
    // tile of 3, the hand itself must supply 3 and 4.
    const TileCounts tiles = with(player.mTehai, discard);
    const TileCode low = player.mAction.mHosoku;

    std::string cause;
    // Honours are turned away first, since neighbouring codes make no run among them.
    if (isHonour(low) || tiles[low] == 0 || tiles[low + 1] == 0 || tiles[low + 2] == 0) {
        cause = lacksTilesToCall(discard);
    }
    // Needed because the hand may hold the whole run itself: with 3, 4 and 5 in hand and a discard
    // of 9, the test above finds nothing missing.
    if (discard < low || discard > low + 2) {
        cause += format("捨てられた牌が使用されない形でのチー。鳴く牌: {0}", discard);
    }
    return cause.empty() ? player.mAction : passInstead("チー", cause);
}

}  // namespace

Action checkActionOnTsumo(const Taku& taku) {
    const Player& player = taku.currentPlayer();
    const Action action = checkRichi(player);
    switch (action.mType) {
        case ActionType::TsumoAgari: return action;
        case ActionType::Ankan:
        case ActionType::Kakan: return checkKan(taku, action);
        // A riichi keeps its type and has only its discard corrected. Whether the hand is ready is
        // not tested here.
        case ActionType::Richi:
        case ActionType::Sutehai: return checkSutehai(player, action);
        default: break;
    }
    debugMessage("ツモ", INVALID_ACTION, "捨て牌訂正。");
    // A move that does not belong to the seat's own turn becomes a discard, which keeps the named
    // tile if the hand has it.
    return checkSutehai(player, {ActionType::Sutehai, action.mSutehai});
}

Action checkActionOnReaction(const Taku& taku, const Player& player) {
    const Action& action = player.mAction;
    // A ron passes unchecked, even from a seat in riichi, so this must come before the riichi
    // test.
    if (action.mType == ActionType::None || action.mType == ActionType::Ron) return action;
    if (player.isRichi()) {
        return passInstead("リーチ時のリアクション", "無効なアクションの指定(Action.NONE以外が指定された)。");
    }
    const TileCode discard = taku.getLastSutehai();
    // The discard is not in this count, so a pon needs two and an open kan three.
    const int held = player.mTehai[discard];
    switch (action.mType) {
        case ActionType::Chi: return checkChi(taku, player);
        case ActionType::Pon: return held >= 2 ? action : passInstead("ポン", lacksTilesToCall(discard));
        case ActionType::Minkan: return held >= 3 ? action : passInstead("明カン", lacksTiles(discard));
        default: break;
    }
    debugMessage("リアクション", INVALID_ACTION, "Action.NLLに訂正。");
    return {};
}

void debugMessage(std::string_view place, std::string_view cause, std::string_view cope) {
    printToConsole(format("[dbgMsg] 不正なアクションが指定されました。\n場所: {0}\n理由: {1}\n訂正内容: {2}\n", place,
                          cause, cope));
}

}  // namespace tilvane
