/*
 * Checks the rules of play on positions written straight into the table: which moves are offered,
 * how illegal ones are corrected, who wins, what is paid, and when the deal moves on. A test sets
 * hands with give(), plays with draw(), act(), discard() and answer(), and settles with result()
 * or kyokuEnd(). The draw helpers put the wanted tile into the wall just before it is taken, so
 * the seed does not matter to them. Several tests copy mSim and assign it back later to try
 * another outcome from the same position; the score counters live in mWorld and are not rewound by
 * that.
 */
#include <climits>

#include <gmock/gmock.h>

#include "EngineFixture.h"
#include "base/Format.h"
#include "engine/record/CreateData.h"
#include "engine/sim/Correction.h"
#include "engine/sim/Options.h"
#include "engine/sim/Settlement.h"
#include "support/DebugLog.h"

namespace tilvane::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Thirteen tiles without a pair, the ranks of a suit three apart, so no discard completes a
// triplet or a run with them.
constexpr const char* SCATTERED = "147m 147p 147s 東南西北";
// The 45s waits on both sides, for 3s or 6s, which makes the hand pinfu.
constexpr const char* PINFU_ON_3S_6S = "123789m 456p 4599s";
// The 46s waits for 5s in the middle, so pinfu is lost and a ron without riichi has no yaku.
constexpr const char* NO_YAKU_ON_5S = "123789m 456p 4699s";

// Positions set up by hand. Player 1 deals and is to move, player 2 is the human, and the dora is a dragon that
// nobody holds. A hand that a test does not set can answer few discards.
class MatchSimTest : public testing::Test {
protected:
    MatchSimTest() {
        mSim.initGame(1);
        deal();
    }

    void deal() {
        mSim.initKyoku(1);
        for (Player& each : mTaku.mPlayers) each.mTehai = tiles(SCATTERED);
        // Done after initKyoku so that the seed does not decide the indicators. An indicator of 白
        // makes 発 the dora; tests that want another overwrite a slot after deal().
        std::fill_n(&mTaku.mYama[Taku::DORA_SLOT], 9, tile("白"));
    }

    Player& player(int id) { return mTaku.mPlayers[seatOf(id)]; }

    void give(int id, std::string_view hand, std::vector<Furo> melds = {}) {
        player(id).mTehai = tiles(hand);
        // Melds left out clear those the player had, so a hand can be replaced without a new deal.
        player(id).mFuros = std::move(melds);
    }

    void draw(int id, std::string_view drawn) {
        mTaku.mTurn = seatOf(id);
        // After a kan the replacement tile comes from another place in the wall, so the tile goes
        // to whichever slot doTsumo will take next.
        mTaku.mYama[player(id).mIsRinsyan ? mTaku.mRinsyanNum : mTaku.mTsumoIdx] = tile(drawn);
        mSim.doTsumo();
    }

    // The draw index runs up to HAI_NUM, so with a count of 1 the next draw is the last.
    void leaveDraws(int count) { mTaku.mTsumoIdx = HAI_NUM - count; }

    Step act(std::string_view token) {
        // An illegal move is also accepted here and then corrected, so tests of such moves look at
        // lastMove() or the step.
        EXPECT_EQ(mSim.doAction(token), std::nullopt) << token;
        return mSim.afterAction();
    }

    Step discard(int id, std::string_view drawn) {
        draw(id, drawn);
        // The drawn tile goes straight out again, so the hand stays as give() left it.
        return act(moveToken(id, MoveLetter::DiscardDrawn, tile(drawn)));
    }

    Step answer(std::initializer_list<std::string_view> tokens) {
        // A bare id lets a computer choose its answer, but is a pass for the human. The tokens
        // must answer for every seat with an open option, or the window stays open and the check
        // below fails.
        for (const std::string_view token : tokens) EXPECT_EQ(mSim.doReaction(token), std::nullopt) << token;
        EXPECT_FALSE(mSim.isReactionOpen());
        return mSim.afterReaction();
    }

    // Ends the hand, and gives its han line and yaku.
    std::string result() {
        mSim.kyokuEnd();
        const TonpuLines& lines = mSim.tonpuLog().lines();
        return lines.mLogKyokuYakuHan + " " + join(lines.mLogKyokuYakuList, " ");
    }

    void winByTsumo(int id) {
        give(id, PINFU_ON_3S_6S);
        draw(id, "6s");
        act(moveToken(id, MoveLetter::Win));
    }

    std::string lastMove() const { return mSim.tonpuLog().getCurrentLogKyokuHaifu(); }
    std::string header() const { return mSim.tonpuLog().lines().mLogKyokuStart; }

    std::vector<int> each(int Player::*points) const {
        std::vector<int> values;
        // Values come in seat order, so the first belongs to player 1.
        for (const Player& seat : mTaku.mPlayers) values.push_back(seat.*points);
        return values;
    }

    static Furo pon(std::string_view text) { return {FuroType::Pon, tile(text)}; }

    World mWorld;
    Score& mScore = mWorld.services.score;
    MatchSim mSim;
    // Refers into mSim and so must be declared after it. Assigning a saved MatchSim to mSim
    // changes the table in place, and this reference then shows the restored position.
    Taku& mTaku = mSim.taku();
};

TEST_F(MatchSimTest, RiichiOptionsPutFuritenLastAndNeedPointsDrawsAndAClosedHand) {
    give(1, "123789m 456p 4799s");
    draw(1, "5s");
    // Without 4s the hand waits for 6s between 5s and 7s; without 7s it waits for 3s and 6s.
    EXPECT_THAT(canRichi(mTaku), ElementsAre("1R 1d4s", "1R 1d7s"));
    give(1, "123789m 456p 4569s");
    draw(1, "4s");
    // This 9s was called away by another player, yet it still counts against the hand. Discarding
    // 4s leaves a wait on 9s, which is therefore furiten, marked with a small r and listed last;
    // discarding 9s waits on 4s and 7s.
    player(1).mKawa = {{tile("9s"), true}};
    EXPECT_THAT(canRichi(mTaku), ElementsAre("1R 1d9s", "1r 1D4s"));

    leaveDraws(4);
    player(1).mScore = 1000;
    EXPECT_EQ(canRichi(mTaku).size(), 2U);
    // Four draws must be left and 1000 points in hand; three draws or 900 points offer nothing.
    leaveDraws(3);
    EXPECT_THAT(canRichi(mTaku), IsEmpty());
    leaveDraws(4);
    player(1).mScore = 900;
    EXPECT_THAT(canRichi(mTaku), IsEmpty());

    player(1).mScore = 1000;
    give(1, "789m 456p 4569s", {pon("中")});
    EXPECT_THAT(canRichi(mTaku), IsEmpty());
    // A closed kan keeps the hand closed, unlike the pon above. The drawn 4s is still in place,
    // since give() does not touch it.
    player(1).mFuros = {{FuroType::Ankan, tile("中")}};
    EXPECT_EQ(canRichi(mTaku).size(), 2U);
}

TEST_F(MatchSimTest, ARiichiHandKansOnlyItsDrawAndOnlyWithTheSameWaits) {
    // The first kan leaves the wait on 3s and 6s as it was. In the second, 7778p also waits on 6p
    // and 9p, which a kan of 7p would take away. In the third, the four 1m were in the hand
    // already and are not the tile drawn.
    const std::tuple<const char*, const char*, Lines> CASES[] = {
        {"123m 777p 456s 4599s", "7p", {"1K7p"}},
        {"123m 7778p 456789s", "7p", {}},
        {"111123m 456p 4599s", "東", {}},
    };
    player(1).mRichiIndex = 1;
    for (const auto& [hand, drawn, options] : CASES) {
        give(1, hand);
        draw(1, drawn);
        EXPECT_EQ(canAnkan(mTaku), options) << hand;
    }
}

TEST_F(MatchSimTest, NoKanIsOfferedOnTheLastDrawAndThereIsNoFifth) {
    give(1, "111m 456p 999s 中", {pon("中")});
    draw(1, "1m");
    EXPECT_THAT(canAnkan(mTaku), ElementsAre("1K1m"));
    EXPECT_THAT(canKakan(mTaku), ElementsAre("1K中"));
    leaveDraws(0);
    EXPECT_TRUE(canAnkan(mTaku).empty() && canKakan(mTaku).empty());

    leaveDraws(10);
    // Four kans by another seat use up the limit for the whole table.
    give(3, "東", std::vector<Furo>(4, {FuroType::Minkan, tile("2p")}));
    give(4, "111m 147p 147s 東南西北");
    EXPECT_TRUE(canAnkan(mTaku).empty() && canKakan(mTaku).empty());
    // The refused kan turns into a discard of the drawn 1m. Player 4 holds three of them but is
    // offered the pon alone, as an open kan would be the fifth too.
    act("1K1m");
    EXPECT_EQ(lastMove(), "1D1m");
    EXPECT_THAT(mSim.openReactions(), ElementsAre("4N"));
}

TEST_F(MatchSimTest, AnIllegalMoveIsCorrectedAndOnlyTheConsoleIsTold) {
    // A riichi hand falls back to discarding its draw whatever was asked. Without riichi the draw
    // goes too, but where nothing was drawn a tile of the hand must go, here 1m. The last two rows
    // name kans that the tiles would allow, and fail because there is no drawn tile.
    const struct {
        const char* token;
        const char* drawn;
        bool isRichi;
        const char* executed;
        const char* place;
    } CASES[] = {
        {"1d1m", "東", true, "1D東", "リーチ時のツモ"}, {"1R 1d1m", "東", true, "1D東", "リーチ時のツモ"},
        {"1K中", "東", true, "1D東", "リーチ時のツモ"}, {"1K9s", "東", false, "1D東", "暗カン"},
        {"1K4p", "東", false, "1D東", "加カン"},        {"1K5z", "東", false, "1D東", "加カン"},
        {"1K1m", "", false, "1d1m", "暗カン"},          {"1K中", "", false, "1d1m", "加カン"},
    };
    for (const auto& test : CASES) {
        ConsoleLog console;
        give(1, "1111m 45p 999s 中", {pon("中")});
        // Set directly and not by draw(), because an empty text must stand for having no drawn
        // tile.
        player(1).mTsumo = tile(test.drawn);
        player(1).mRichiIndex = test.isRichi ? std::optional(1) : std::nullopt;
        EXPECT_EQ(mSim.doAction(test.token), std::nullopt);
        EXPECT_EQ(lastMove(), test.executed) << test.token;
        EXPECT_THAT(console.lines.at(0), HasSubstr(format("\n場所: {0}\n", test.place))) << test.token;
    }
}

TEST_F(MatchSimTest, AnIllegalAnswerBecomesAPass) {
    using enum ActionType;
    // On a 5m from player 1, a chi names the lowest tile of its run: 3m gives 345m, 5m would need
    // 67m, and a run from 2m does not contain 5m. Player 3 holds the same tiles but does not sit
    // next after the discarder.
    const std::tuple<int, Action, bool> CASES[] = {
        {2, {Chi, NO_TILE, tile("3m")}, true},
        {3, {Chi, NO_TILE, tile("3m")}, false},
        {2, {Chi, NO_TILE, tile("5m")}, false},
        {2, {Chi, NO_TILE, tile("2m")}, false},
        {2, {Pon}, true},
        {4, {Pon}, false},
        {2, {Minkan}, false},
        {2, {Richi}, false},
    };
    give(2, "23455m");
    give(3, "23455m");
    discard(1, "5m");
    for (const auto& [id, action, isLegal] : CASES) {
        player(id).mAction = action;
        EXPECT_EQ(checkActionOnReaction(mTaku, player(id)), isLegal ? action : Action{});
        // A copy, so that riichi does not carry over to the next case. In riichi even the legal
        // calls become a pass.
        Player inRichi = player(id);
        inRichi.mRichiIndex = 1;
        EXPECT_EQ(checkActionOnReaction(mTaku, inRichi), Action{});
    }
}

TEST_F(MatchSimTest, TheWindowListsEachSeatsOptionsInOrder) {
    give(2, "3455567m 中中中 東東東");
    give(3, "3467m 123p 123s 中中中");
    give(4, "34m 123p 12399s 白白白");
    player(4).mKawa = {{tile("2m")}};
    EXPECT_EQ(discard(1, "5m"), Step::Reactions);
    // Player 2 gets the win first, then kan, pon and the runs from the lowest up. Player 3 could
    // complete runs but is not next in turn. Player 4 waits on 2m and 5m with 2m in the river, so
    // the small f marks a furiten win.
    EXPECT_EQ(join(mSim.openReactions(), " "), "2A 2K5m 2N 2C3m4m 2C4m6m 2C6m7m 4f");

    mTaku.mIsAfterCall = true;
    EXPECT_THAT(reactionOptions(mTaku, player(2)), testing::Not(testing::Contains("2K5m")));
    player(2).mRichiIndex = 1;
    EXPECT_THAT(reactionOptions(mTaku, player(2)), ElementsAre("2A"));

    deal();
    // Runs stay inside a suit: 89m do not join with 1p.
    give(2, "89m 23p");
    discard(1, "1p");
    EXPECT_THAT(mSim.openReactions(), ElementsAre("2C2p3p"));
}

TEST_F(MatchSimTest, TheHumansCallBeatsARonAndOtherwiseTheNearerRonWins) {
    give(1, PINFU_ON_3S_6S);
    give(2, "66s 東南");
    give(4, PINFU_ON_3S_6S);
    discard(3, "6s");
    // Kept so that both outcomes start from the same open window.
    const MatchSim window = mSim;
    EXPECT_EQ(answer({"1", "4", "2N"}), Step::DiscardAfterCall);
    EXPECT_EQ(lastMove(), "2N");
    EXPECT_FALSE(player(4).isFuriten()) << "a ron that was not had makes no furiten";

    mSim = window;
    // Player 4 sits directly after player 3, who discarded, and so comes before player 1. The win
    // is pinfu alone, worth 1000.
    EXPECT_EQ(answer({"1", "2", "4"}), Step::KyokuEnd);
    EXPECT_THAT(each(&Player::mKyokuScore), ElementsAre(0, 0, -1000, 1000));
}

TEST_F(MatchSimTest, OnlyAnOpenOptionMayBeAnsweredAndOnlyOnce) {
    give(2, NO_YAKU_ON_5S);
    give(3, "55s 東南");
    // The indicator 8s makes the pair of 9s two dora, yet the win stays marked with a small a.
    mTaku.mYama[Taku::DORA_SLOT] = tile("8s");
    discard(1, "5s");
    EXPECT_THAT(mSim.openReactions(), ElementsAre("2a", "2C4s6s", "3N")) << "dora alone are no yaku";

    EXPECT_EQ(mSim.doReaction("1"), "ターンの人のリアクション");
    EXPECT_EQ(mSim.doReaction("2A"), "リアクションリストにない");
    EXPECT_EQ(mSim.doReaction("4"), "リアクションリストにない");
    EXPECT_EQ(mSim.doReaction("2a"), std::nullopt);
    EXPECT_EQ(mSim.doReaction("2C4s6s"), "リアクションリストにない");
    // The no-yaku answer counts as a pass, and computer player 3 lets the pon go, so play moves on
    // to a draw.
    EXPECT_EQ(answer({"3"}), Step::Draw);
    EXPECT_EQ(mTaku.getLastReaction(), nullptr);
}

TEST_F(MatchSimTest, AnAddedKanCanBeRobbedAndLettingItPassMakesFuriten) {
    give(1, "147m 147p 東南西北", {pon("6s")});
    give(2, PINFU_ON_3S_6S);
    draw(1, "6s");
    EXPECT_EQ(act("1K6s"), Step::Reactions);
    const MatchSim window = mSim;
    answer({"2A"});
    EXPECT_EQ(result(), "30符 二飜ロン 搶槓(1飜) 平和(1飜)");
    EXPECT_THAT(each(&Player::mKyokuScore), ElementsAre(-2000, 2000, 0, 0));

    mSim = window;
    // Once the kan stands, its owner draws again, so the turn does not move.
    EXPECT_EQ(answer({"2"}), Step::Draw);
    EXPECT_EQ(mTaku.mTurn, seatOf(1));
    // The 3s is the other side of the same wait: having passed on 6s spoils both.
    discard(3, "3s");
    EXPECT_THAT(mSim.openReactions(), testing::Contains("2f"));
}

TEST_F(MatchSimTest, IppatsuSurvivesAClosedKanButNotACall) {
    give(1, PINFU_ON_3S_6S);
    give(3, "222m 147p 147s 東南西北");
    give(4, "中中 東南");
    draw(1, "東");
    // Riichi on the very first discard scores as a double riichi, 2 han.
    act("1R 1D東");
    draw(3, "2m");
    act("3K2m");
    const MatchSim afterKan = mSim;
    // Player 3 discards the replacement tile, with no call in between, so the one-turn bonus is
    // still alive: 2 + 1 + 1 gives 4 han.
    discard(3, "6s");
    answer({"1"});
    EXPECT_EQ(result(), "30符 四飜ロン ダブルリーチ(2飜) 一発(1飜) 平和(1飜)");

    mSim = afterKan;
    discard(3, "中");
    answer({"4N"});
    EXPECT_FALSE(player(1).mIsIppatsu);
}

TEST_F(MatchSimTest, OnlyARiichiHandCountsUraDoraAndTheSharedIndicatorCountsOnce) {
    give(1, PINFU_ON_3S_6S);
    // An indicator of 8s makes 9s the dora, and the hand holds two.
    mTaku.mYama[Taku::URA_DORA_SLOT] = tile("8s");
    const auto dora = [&] { return Agari::calc(mTaku, seatOf(1), tile("6s"), true).value().doraNum(); };
    EXPECT_EQ(dora(), 0);
    player(1).mRichiIndex = 1;
    EXPECT_EQ(dora(), 2);
    // Four kans turn up more indicators until the two rows meet in one slot. Counting that 8s for
    // both rows would give 4.
    give(3, "東", std::vector<Furo>(4, {FuroType::Minkan, tile("2p")}));
    EXPECT_EQ(dora(), 2);
}

TEST_F(MatchSimTest, AWinCollectsTheRepeatCounterAndTheSticks) {
    mTaku.mTsumiboNum = 2;
    mTaku.mRichiboNum = 1;
    const MatchSim start = mSim;
    winByTsumo(2);
    // Pinfu by self-draw costs the dealer 700 and the others 400. Two repeats add 200 each, so
    // they pay 900, 600 and 600; with the stick of 1000 the winner gets 3100.
    EXPECT_THAT(each(&Player::mKyokuScore), ElementsAre(-900, 3100, -600, -600));

    mSim = start;
    winByTsumo(1);
    // A dealer's win takes 700 + 200 from each of three, 2700, and the stick makes 3700.
    EXPECT_THAT(each(&Player::mKyokuScore), ElementsAre(3700, -900, -900, -900));
    EXPECT_EQ(CreateData(mSim).createInitKyokuData().playerKyokuDataList[0].tsumo, tile("6s"));

    mSim = start;
    give(3, "1133m 5577p 22s 東東 中");
    discard(1, "中");
    // Seven pairs pay 1600. The discarder alone pays all 600 for the repeats, hence 2200, and the
    // winner adds the stick for 3200.
    answer({"3"});
    EXPECT_EQ(result(), "25符 二飜ロン 七対子(2飜)");
    EXPECT_THAT(mSim.tonpuLog().lines().mLogKyokuScoreList, ElementsAre("CPU2 3200 ", "CPU1 -2200 "));
}

TEST_F(MatchSimTest, TheHanLineTurnsToALimitWordAtEachLimit) {
    // A riichi on all simples (2 han) or on a full flush (7), and dora from the two indicators: a triplet, a pair or a
    // single tile of the hand, or none.
    constexpr const char* SIMPLES_ON_8S = "222m 345p 444s 55m 67s";
    constexpr const char* FLUSH_ON_8M = "111m 234m 456m 77m 88m";
    struct Case {
        const char* hand;
        const char* dora;
        const char* uraDora;
        int han;
        const char* line;
    };
    // Indicators point to the next tile. 1m makes the three 2m dora, so 2 + 3 is 5 han; 3s below
    // the table adds the three 4s for 8. In the flush 9m wraps round to 1m for 7 + 3, and 7m adds
    // three 8m, the winning tile included, for 13.
    const Case CASES[] = {
        {SIMPLES_ON_8S, "4m", "東", 4, "40符 四飜ロン"}, {SIMPLES_ON_8S, "1m", "東", 5, "満貫ロン"},
        {SIMPLES_ON_8S, "1m", "2p", 6, "ハネ満貫ロン"},  {SIMPLES_ON_8S, "1m", "4m", 7, "ハネ満貫ロン"},
        {SIMPLES_ON_8S, "1m", "3s", 8, "倍満貫ロン"},    {FLUSH_ON_8M, "9m", "東", 10, "倍満貫ロン"},
        {FLUSH_ON_8M, "9m", "1m", 11, "３倍満貫ロン"},   {FLUSH_ON_8M, "9m", "3m", 12, "３倍満貫ロン"},
        {FLUSH_ON_8M, "9m", "7m", 13, "役満貫ロン"},
    };
    for (const Case& each : CASES) {
        SCOPED_TRACE(each.han);
        deal();
        give(1, each.hand);
        player(1).mRichiIndex = 1;
        mTaku.mYama[Taku::DORA_SLOT] = tile(each.dora);
        mTaku.mYama[Taku::URA_DORA_SLOT] = tile(each.uraDora);
        // Compares pointers, not text; this works because the table holds the constants
        // themselves.
        discard(3, each.hand == SIMPLES_ON_8S ? "8s" : "8m");
        answer({"1A"});
        ASSERT_TRUE(mTaku.mAgari);
        EXPECT_EQ(mTaku.mAgari->han(), each.han);
        mSim.kyokuEnd();
        EXPECT_EQ(mSim.tonpuLog().lines().mLogKyokuYakuHan, each.line);
    }
}

TEST_F(MatchSimTest, AFalseWinPaysAMangan) {
    const MatchSim start = mSim;
    draw(1, "中");
    EXPECT_EQ(act("1A"), Step::KyokuEnd);
    EXPECT_EQ(result(), "チョンボ ");
    // The dealer pays 4000 to each seat. Below, another seat pays 4000 to the dealer and 2000 to
    // the other two.
    EXPECT_THAT(each(&Player::mKyokuScore), ElementsAre(-12000, 4000, 4000, 4000));

    // After a call there is no tile to win on, however complete the hand looks.
    mSim = start;
    give(2, "123789m 456p 99s 中中");
    discard(1, "中");
    answer({"2N"});
    EXPECT_EQ(canTsumoAgari(mTaku), "");
    act("2A");
    EXPECT_EQ(mTaku.mAgariType, AgariType::ChonboYakunashi);
    EXPECT_THAT(each(&Player::mKyokuScore), ElementsAre(4000, -8000, 2000, 2000));

    mSim = start;
    give(2, PINFU_ON_3S_6S);
    player(2).mKawa = {{tile("3s")}};
    discard(1, "6s");
    // Settled directly, without an answer token, to reach the furiten case.
    agari(mTaku, seatOf(2), true);
    EXPECT_EQ(result(), "チョンボ(フリテン) ");
}

TEST_F(MatchSimTest, AnExhaustiveDrawPaysTheReadyHandsUnlessARiichiWasNotReady) {
    // Indexed by the number of ready hands. The unready share a payment of 3000 and the ready
    // share its receipt; with none or all four ready nothing moves.
    const std::vector<int> PAYMENTS[] = {
        {0, 0, 0, 0}, {3000, -1000, -1000, -1000}, {1500, 1500, -1500, -1500}, {1000, 1000, 1000, -3000}, {0, 0, 0, 0}};
    for (int ready = 0; ready <= SEAT_NUM; ++ready) {
        deal();
        for (int id = 1; id <= ready; ++id) give(id, PINFU_ON_3S_6S);
        leaveDraws(1);
        EXPECT_EQ(discard(1, "中"), Step::KyokuEnd);
        EXPECT_EQ(each(&Player::mKyokuScore), PAYMENTS[ready]);
    }

    deal();
    give(2, PINFU_ON_3S_6S);
    player(1).mRichiIndex = player(3).mRichiIndex = 1;
    ryukyoku(mTaku);
    EXPECT_EQ(result(), "チョンボ(ノーテンリーチ) ");
    // Players 1 and 3 each pay for a riichi that was not ready: the dealer loses 12000 and gets
    // 4000, player 3 loses 8000 and gets 4000.
    EXPECT_THAT(each(&Player::mKyokuScore), ElementsAre(-8000, 6000, -4000, 6000));
    EXPECT_EQ(mScore.get(Score::RYUUKYOKU_NUM), 0);
}

TEST_F(MatchSimTest, OnlyAnotherSeatsWinMovesTheDealOnAndOnlyAWinTakesTheSticks) {
    // Settles the hand first, then either ends the match or deals the next one and gives its
    // header.
    const auto next = [&] {
        mSim.kyokuEnd();
        if (mSim.gameEnd()) return std::string("over");
        deal();
        return header();
    };
    mTaku.mRichiboNum = 1;
    ryukyoku(mTaku);
    EXPECT_EQ(next(), "東1局 1本場(リーチ1)");
    chonbo(mTaku, 2, AgariType::ChonboYakunashi);
    EXPECT_EQ(next(), "東1局 2本場(リーチ1)");
    winByTsumo(1);
    EXPECT_EQ(next(), "東1局 3本場(リーチ0)");
    winByTsumo(3);
    EXPECT_EQ(next(), "東2局 0本場(リーチ0)");

    // The hand number starts at 0, so 3 is the fourth hand, dealt by player 4.
    mTaku.mKyoku = 3;
    winByTsumo(4);
    EXPECT_EQ(next(), "東4局 1本場(リーチ0)");
    ryukyoku(mTaku);
    EXPECT_EQ(next(), "東4局 2本場(リーチ0)");
    chonbo(mTaku, 3, AgariType::ChonboYakunashi);
    EXPECT_EQ(next(), "over");

    for (const auto& [mode, lastHand] :
         {std::pair(1, 7), std::pair(2, 15), std::pair(5, 3), std::pair(-1, 3), std::pair(INT_MIN, 3)}) {
        mWorld.services.setting.set(Setting::GAME_MODE, mode);
        mSim.initGame(1);
        deal();
        mTaku.mKyoku = lastHand - 1;
        winByTsumo(1);
        EXPECT_THAT(next(), HasSubstr("4局"));
        winByTsumo(1);
        EXPECT_EQ(next(), "over");
    }
}

TEST_F(MatchSimTest, ARestartTakesBackPointsAndSticks) {
    // deal() has overwritten the tiles, so the position to compare with is taken after a first
    // restart.
    mSim.restartKyoku();
    const std::string dealt = describe(mSim);
    // Tries the restart both in the middle of a hand and after a win has been settled.
    for (const bool isSettled : {false, true}) {
        draw(1, "中");
        act("1R 1D中");
        if (isSettled) {
            winByTsumo(2);
            mSim.kyokuEnd();
        }
        EXPECT_EQ(mSim.restartKyoku(), 1);
        EXPECT_EQ(describe(mSim), dealt);
    }
}

TEST_F(MatchSimTest, CountsTheHumansStatistics) {
    ryukyoku(mTaku);
    mSim.kyokuEnd();

    deal();
    give(3, PINFU_ON_3S_6S);
    discard(2, "6s");
    answer({"3"});
    mSim.kyokuEnd();

    deal();
    // Makes this the last hand, so that the human's win ends the match.
    mTaku.mKyoku = 3;
    give(2, "123789m 45p 99s 発発発");
    discard(1, "6p");
    answer({"2A"});
    EXPECT_EQ(result(), "40符 四飜ロン 役牌1飜 ドラ3飜");
    ASSERT_TRUE(mSim.gameEnd());
    EXPECT_THAT(mSim.tonpuLog().lines().mLogGameEndList, ElementsAre("1位 You           +31", "2位 CPU2          +2",
                                                                     "3位 CPU3          -10", "4位 CPU1          -23"));

    // Rates are in ten-thousandths: one win in three hands is 3333. The final 31700 is 25000 less
    // 1300 for the second hand, a 1000-point ron plus 300 for the repeat after the draw, and 8000
    // for the last win.
    const std::pair<const char*, int> COUNTERS[] = {
        {"kCompNum", 3},       {"kWinNum", 1},       {"kWinRate", 3333},  {"ronNum", 1},          {"tAgariNum", 0},
        {"ronedNum", 1},       {"ryuNum", 1},        {"manNum", 0},       {"gCompNum", 1},        {"gRank1Num", 1},
        {"bestGScore", 31700}, {"bestKScore", 8000}, {"gWinRate", 10000}, {"bestGScore1000", 31},
    };
    for (const auto& [key, value] : COUNTERS) EXPECT_EQ(mScore.get(key), value) << key;
    EXPECT_EQ(mScore.get(Score::YAKU_LIST, evaluator::Mah::YAKU_DORA), 1);
    EXPECT_EQ(mScore.get(Score::YAKU_LIST, evaluator::Mah::YAKU_YAKUHAI), 1);

    // Counters that a client has set to nonsense must not divide by zero or overflow.
    mScore.set(Score::KYOKU_COMPLETE_NUM, -1);
    // One more finished hand would bring -1 to 0, the divisor of the win rate, and one more win
    // would pass INT_MAX.
    mScore.set(Score::KYOKU_WINNING_NUM, INT_MAX);
    mSim.restartKyoku();
    give(2, "白白白発発発中中中 東東東 南");
    draw(2, "南");
    act("2A");
    EXPECT_THAT(result(), testing::StartsWith("役満貫ツモ"));
    EXPECT_EQ(mScore.get(Score::YAKU_MANGAN_NUM), 1);
}

TEST_F(MatchSimTest, ListsMeldsAndTracesTheFinishedHand) {
    using enum FuroType;
    // Four melds and a single tile still make a ready hand, so the draw below pays player 1.
    give(1, "9s", {{Chi, tile("3m")}, {Minkan, tile("東")}, {Ankan, tile("1p")}, {Kakan, tile("中")}});
    EXPECT_EQ(TonpuLog::getLogKyokuCurrentTehaiList(mTaku)[0], "[1東]9s C3m MK東 AK1p KK中");

    DebugLog log;
    // Eight draws and discards are enough for the move list to wrap, with the last discard alone
    // on a new line.
    for (int turn = 0; turn < 8; ++turn) discard(1, "白");
    ryukyoku(mTaku);
    mSim.kyokuEnd();
    EXPECT_THAT(log.lines.at(0), HasSubstr("\n\n  東1局 0本場(リーチ0) CPU1 3000  You -1000 "));
    EXPECT_THAT(log.lines.at(0), testing::EndsWith("1D白 1G白 \n    * 1D白 "));
}

TEST_F(MatchSimTest, TheSidewaysTileOfARestoredRiverSkipsCalledTiles) {
    // The flag marks a tile that was called away. With 1m and 3m gone the river shows 2m and 4m.
    player(1).mKawa = {{tile("1m"), true}, {tile("2m")}, {tile("3m"), true}, {tile("4m")}};
    // A riichi on 2m, second in the river, is shown first. One on the called 3m moves to the next
    // tile left, 4m, which has the same place as a riichi on 4m itself.
    for (const auto& [inRiver, shown] : {std::pair(1, 0), std::pair(2, 1), std::pair(3, 1)}) {
        player(1).mRichiIndex = inRiver;
        const PlayerKyokuData seat = CreateData(mSim).createInitKyokuData().playerKyokuDataList[0];
        EXPECT_EQ(seat.kawa, tileList("24m"));
        EXPECT_EQ(seat.richiIndex, shown);
    }
}

}  // namespace
}  // namespace tilvane::test
