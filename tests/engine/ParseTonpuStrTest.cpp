/*
 * Feeds text lines of the engine's replies to the static parsers of ParseTonpuStr and compares the
 * returned records with values written out by hand. The blocks at the top are shared constants:
 * most tests expect exact results from them, and the last one cuts copies of them byte by byte.
 * The expectations also fix the tile numbers, such as 1 for 1m, 19 for 9p and 41 for 白. Unusable
 * text shows as std::nullopt, an empty list or a default record, depending on the parser.
 */
#include <gmock/gmock.h>
#include <re2/re2.h>

#include "engine/record/ParseTonpuStr.h"

namespace tilvane {
namespace {

using Block = std::vector<std::string>;
using Parse = ParseTonpuStr;
using testing::ElementsAre;
using testing::IsEmpty;

const std::string GAME_START = "持点25000 [1]CPU2 R1500 [2]You R1512.5 ";
const Block HAND_START = {"[KyokuSeed]7",     "南3局 12本場(リーチ2)",     "[1西]1m,1m,9p,東",
                          "[2北]5s,白,発,中", "[表ドラ]5m東 [裏ドラ]2s9p", "[ターン]3",
                          "[残り]70"};
// Closed and added kans are both written with the letter K, so 2K1m and 2K9s can be told apart
// only by the tag of their line.
const Block TURN = {"[ターン]2",
                    "[ツモ牌]2G7p",
                    "[表ドラ]4s [裏ドラ]白",
                    "[ツモあがり]2a",
                    "[リーチ]2R 2d5m 2r 2D7p",
                    "[アンカン]2K1m 2K白",
                    "[カカン]2K9s",
                    "[残り]41"};
const Block WINDOW = {"[リアクション候補]1f 1N 2C3m4m 2C4m6m 2a 4K5m 4A", "[チャンカン牌]5m"};
const Block HAND_END = {"You 7700  CPU1 -7700 ", "30符 四飜ロン", "リーチ(1飜) 搶槓(1飜) ドラ2飜", "[チャンカン牌]中"};
const Block MATCH_END = {"1位 You           +42", "no ranking", "2位 CPU1          -8"};

// Keeps only the raw text: a comparison through this says nothing about the letter and tiles of an
// action, which ReadsMoveTokens checks.
Block tokens(const std::vector<ActionData>& actions) {
    Block found;
    for (const ActionData& action : actions) found.push_back(action.tonpuStr);
    return found;
}

TEST(ParseTonpuStrTest, ReadsAMatchStart) {
    EXPECT_EQ(Parse::parseInitGame(GAME_START), (InitGameData{{{1, "CPU2", 1500, 25000}, {2, "You", 1512.5, 25000}}}));
    EXPECT_EQ(Parse::parseInitGame(" " + GAME_START), std::nullopt);
    EXPECT_EQ(Parse::parseInitGame("持点25000 "), std::nullopt);
}

TEST(ParseTonpuStrTest, ReadsAHandStart) {
    const InitKyokuData data = Parse::parseInitKyoku(HAND_START);
    EXPECT_EQ(data.takuKyokuData, (TakuKyokuData{.kyokuStr = "南3局 12本場(リーチ2)",
                                                 .bakaze = Wind::South,
                                                 .kyoku = 3,
                                                 .honba = 12,
                                                 .richiboNum = 2,
                                                 .doraData = {{5, 31}, {22, 19}},
                                                 .turn = 3,
                                                 .restTsumoNum = 70}));
    EXPECT_THAT(data.playerKyokuDataList, ElementsAre(PlayerKyokuData{1, Wind::West, {1, 1, 19, 31}},
                                                      PlayerKyokuData{2, Wind::North, {25, 41, 43, 45}}));

    // 4294967296 is 2 to the 32nd, which would wrap to a plausible 0 in 32 bits; the parser has to
    // refuse the header instead.
    EXPECT_EQ(Parse::parseKyokuTakuData("東1局 4294967296本場(リーチ0)"), std::nullopt);
}

TEST(ParseTonpuStrTest, ReadsATurnWithAndWithoutADraw) {
    const BeforeActionData data = Parse::parseKyokuLoopBeforeAction(TURN);
    EXPECT_EQ(data.turnId, 2);
    EXPECT_EQ(data.tsumo, 17);
    EXPECT_EQ(data.doraData, (DoraData{{24}, {41}}));
    EXPECT_EQ(data.tsumoAgariActionData, (ActionData{2, MoveLetter::NoYaku, {}, "2a"}));
    EXPECT_THAT(tokens(data.richiActionDataList), ElementsAre("2R", "2d5m", "2r", "2D7p"));
    EXPECT_THAT(tokens(data.ankanActionDataList), ElementsAre("2K1m", "2K白"));
    EXPECT_THAT(tokens(data.kakanActionDataList), ElementsAre("2K9s"));
    EXPECT_EQ(data.restTsumoNum, 41);

    // Lines that are absent or hold only their tag leave their fields at the defaults, so only
    // turnId is set.
    EXPECT_EQ(Parse::parseKyokuLoopBeforeAction(Block{"[ターン]4", "[リーチ]"}), BeforeActionData{.turnId = 4});
}

TEST(ParseTonpuStrTest, ReadsMoveTokens) {
    // In the last row 0m adds no tile, yet the token still counts as a discard; 1D北 does give its
    // tile, 37.
    const ActionData moves[] = {
        {2, MoveLetter::Pon, {}, "2N"},
        {3, MoveLetter::Chi, {4, 5}, "3C4m5m"},
        {1, MoveLetter::DiscardDrawn, {37}, "1D北"},
        {1, MoveLetter::Discard, {}, "1d0m"},
    };
    for (const ActionData& move : moves) EXPECT_EQ(Parse::parseAction(move.tonpuStr), move) << move.tonpuStr;
    for (const char* noMove : {"", "2", "N", "2x5m"}) EXPECT_EQ(Parse::parseAction(noMove), std::nullopt) << noMove;
    EXPECT_THAT(tokens(Parse::parseActionStrs(" 1A  2 3N ")), ElementsAre("1A", "3N"));
}

TEST(ParseTonpuStrTest, OnlyItsOwnTagGivesAnExecutedMove) {
    EXPECT_THAT(tokens(Parse::parseActionExecute("[実行アクション]1R 1d5m")), ElementsAre("1R", "1d5m"));
    EXPECT_THAT(tokens(Parse::parseReactionExecute("[実行リアクション]3N")), ElementsAre("3N"));
    EXPECT_THAT(Parse::parseActionExecute("[実行リアクション]3N"), IsEmpty());
    EXPECT_THAT(Parse::parseReactionExecute("[格納リアクション]3N"), IsEmpty());
}

TEST(ParseTonpuStrTest, ReadsAndFiltersAReactionWindow) {
    const BeforeReactionData data = Parse::parseBeforeReaction(WINDOW);
    EXPECT_EQ(data.chankanHai, 5);
    EXPECT_THAT(tokens(data.getChiList()), ElementsAre("2C3m4m", "2C4m6m"));
    EXPECT_THAT(tokens(data.getPonList()), ElementsAre("1N"));
    EXPECT_THAT(tokens(data.getKanList()), ElementsAre("4K5m"));
    EXPECT_THAT(tokens(data.getRonList(true)), ElementsAre("4A", "2a", "1f"));
    EXPECT_THAT(tokens(data.getRonList(false)), ElementsAre("4A", "2a"));

    // With no candidate the whole record stays at its defaults: the 5m of the second line is not
    // taken over.
    EXPECT_EQ(Parse::parseBeforeReaction(Block{"[リアクション候補]", "[チャンカン牌]5m"}), BeforeReactionData());
}

TEST(ParseTonpuStrTest, ReadsAHandEnd) {
    EXPECT_EQ(
        Parse::parseKyokuEndData(HAND_END),
        (KyokuEndData{.hanStr = "30符 四飜ロン",
                      .yakuList = {"リーチ(1飜)", "搶槓(1飜)", "ドラ2飜"},
                      .scoreDataList = {{.name = "You", .kyokuScore = 7700}, {.name = "CPU1", .kyokuScore = -7700}},
                      .agariType = AgariType::Ron,
                      .chankanHai = 45}));
    // An empty block gives no result at all, whereas the チョンボ line below gives one whose agariType
    // is unset.
    EXPECT_EQ(Parse::parseKyokuEndData({}), std::nullopt);

    const std::pair<const char*, std::optional<AgariType>> results[] = {
        {"満貫ツモ", AgariType::Tsumo}, {"流局", AgariType::Ryukyoku}, {"チョンボ(フリテン)", std::nullopt}};
    for (const auto& [hanLine, type] : results) {
        EXPECT_EQ(Parse::parseKyokuEndData(Block{"", hanLine, "", "[チャンカン牌]"}),
                  (KyokuEndData{.hanStr = hanLine, .agariType = type}));
    }
}

TEST(ParseTonpuStrTest, ReadsAMatchEnd) {
    EXPECT_THAT(Parse::parseGameEndData(MATCH_END).scoreDataList,
                ElementsAre(ScoreData{.name = "You", .score1000 = 42}, ScoreData{.name = "CPU1", .score1000 = -8}));
}

TEST(ParseTonpuStrTest, CollectsEveryMatchInColumns) {
    // Column 0 holds the whole matches and each further column one group, with an entry per match:
    // 2 has no m, so the last column gets an empty string to stay in step.
    EXPECT_THAT(Parse::preg_match_all(RE2(R"((\d)(m)?)"), "1m,2"),
                ElementsAre(Block{"1m", "2"}, Block{"1", "2"}, Block{"m", ""}));
    // After the match of a come an empty one before b and another at the end; the search has to
    // step on after an empty match or it would never finish.
    EXPECT_THAT(Parse::preg_match_all(RE2("a*"), "ab"), ElementsAre(Block{"a", "", ""}));
    EXPECT_THAT(Parse::preg_match_all(RE2("z"), "ab"), IsEmpty());
}

// Cuts in the middle of a character too. Besides the checks here, the sanitizers watch every parser.
TEST(ParseTonpuStrTest, ABlockCutAnywhereYieldsNoMoreThanItHolds) {
    for (Block block : {Block{GAME_START}, HAND_START, TURN, WINDOW, HAND_END, MATCH_END}) {
        // Each pass drops one byte of the last line, or the line itself once it is empty, so
        // block[0] exists in every pass. The loop works on copies, which leaves the shared
        // constants whole.
        for (; !block.empty(); block.back().empty() ? block.pop_back() : block.back().pop_back()) {
            // One digit of the first rate is the least that makes a player; the other blocks never
            // begin this way.
            EXPECT_EQ(Parse::parseInitGame(block[0]).has_value(), block[0].starts_with("持点25000 [1]CPU2 R1"));
            EXPECT_LE(Parse::parseInitKyoku(block).playerKyokuDataList.size(), 2U);
            EXPECT_THAT(Parse::parseKyokuLoopBeforeAction(block).tsumo, testing::AnyOf(NO_TILE, 17));
            EXPECT_THAT(Parse::parseBeforeReaction(block).chankanHai, testing::AnyOf(NO_TILE, 5));
            // value() throws if there is no result, so this also demands one from any block that
            // has at least one line.
            EXPECT_THAT(Parse::parseKyokuEndData(block).value().chankanHai, testing::AnyOf(NO_TILE, 45));
            EXPECT_LE(Parse::parseGameEndData(block).scoreDataList.size(), 2U);
        }
    }
}

}  // namespace
}  // namespace tilvane
