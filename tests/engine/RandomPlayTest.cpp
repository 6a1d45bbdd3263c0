/*
 * Plays whole seeded matches with random commands and compares the reply texts, as read by
 * ParseTonpuStr, with the records that CreateData builds from the engine's own state. playMatch
 * picks the commands, play sends one and checks it, and restore now and then moves the match into
 * a second engine through a save and a load. mState carries the engine state from command to
 * command, and mSeen gathers events over all seeds, so that the test can demand that rare ones did
 * occur.
 */
#include <memory>
#include <set>

#include <gmock/gmock.h>

#include "EngineFixture.h"
#include "engine/ReplyLines.h"
#include "engine/record/CreateData.h"
#include "engine/record/ParseTonpuStr.h"
#include "support/RandomPlayer.h"

namespace tilvane::test {
namespace {

using Parse = ParseTonpuStr;

// Rows with no points in them are dropped, so that a seat missing from one list equals one that
// the other lists with zero. The order of the remaining rows still counts.
std::vector<std::tuple<std::string, int, int>> withoutZeroes(const std::vector<ScoreData>& rows) {
    std::vector<std::tuple<std::string, int, int>> kept;
    for (const ScoreData& row : rows) {
        if (row.kyokuScore != 0 || row.score1000 != 0) kept.emplace_back(row.name, row.kyokuScore, row.score1000);
    }
    return kept;
}

// For a seat that acts without a drawn tile only the turn number is expected from the text, and
// everything else must be at its default.
void expectSameTurn(const BeforeActionData& parsed, const BeforeActionData& actual) {
    EXPECT_EQ(parsed, actual.tsumo == NO_TILE ? BeforeActionData{.turnId = actual.turnId} : actual);
}

// agariType is not compared: for a チョンボ line the parser leaves it unset, while the engine's
// mAgariType is set whenever this is called.
void expectSameResult(const KyokuEndData& parsed, const KyokuEndData& actual) {
    EXPECT_EQ(parsed.hanStr, actual.hanStr);
    EXPECT_EQ(parsed.yakuList, actual.yakuList);
    EXPECT_EQ(parsed.chankanHai, actual.chankanHai);
    EXPECT_EQ(withoutZeroes(parsed.scoreDataList), withoutZeroes(actual.scoreDataList));
}

// What a client reads from the reply is what the engine's own state says.
void expectReplyParses(const JsonCmd& reply, const MatchSim& sim) {
    const CreateData actual(sim);
    if (const auto block = reply.block(marker::GAME_LOOP_BEGIN); !block.empty()) {
        EXPECT_EQ(Parse::parseInitGame(block.back()), actual.createInitGameData());
    }
    if (const auto block = reply.block(marker::KYOKU_LOOP_BEGIN); !block.empty()) {
        InitKyokuData beforeDraw = actual.createInitKyokuData();
        // The block tells of the hand before its first draw, but by now the engine has made it.
        // Both traces of the draw are undone in the copy: 69 tiles left would become 70, and the
        // drawn tile of the seat in turn is cleared.
        ++beforeDraw.takuKyokuData.restTsumoNum;
        beforeDraw.playerKyokuDataList[sim.taku().mTurn].tsumo = NO_TILE;
        EXPECT_EQ(Parse::parseInitKyoku(block), beforeDraw);
    }
    if (reply.cmd == MahjongCMD::RECV_ACTION) {
        EXPECT_FALSE(Parse::parseActionExecute(reply.messages.at(0)).empty());
    }
    if (reply.engineState == EngineState::WaitAction) {
        expectSameTurn(Parse::parseKyokuLoopBeforeAction(reply.block(marker::KYOKU_LOOP_BEFORE_ACTION)),
                       actual.createBeforeActionData());
    }
    // The window is compared only in the reply to an action, when it has just opened; once answers
    // come in, the state can stay WaitReaction with part of them given.
    if (reply.engineState == EngineState::WaitReaction && reply.cmd == MahjongCMD::RECV_ACTION) {
        EXPECT_EQ(Parse::parseBeforeReaction(reply.block(marker::KYOKU_LOOP_BEFORE_REACTION)),
                  actual.createBeforeReactionData());
    }
    if (!sim.taku().mAgariType) return;
    expectSameResult(Parse::parseKyokuEndData(reply.block(marker::KYOKU_LOOP_END)).value(),
                     actual.createKyokuEndData());
    if (reply.engineState == EngineState::WaitInitGame) {
        EXPECT_EQ(withoutZeroes(Parse::parseGameEndData(reply.block(marker::GAME_LOOP_END)).scoreDataList),
                  withoutZeroes(actual.createGameEndData().scoreDataList));
    }
}

class RandomPlayTest : public testing::Test {
protected:
    void playMatch(unsigned seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        RandomPlayer player(seed);
        mState = send(*mEngine, "end").engineState;
        do {
            // The conditions short-circuit, so the state of the game decides which random choices
            // are made. A reordered or added oneIn call can turn a seed into another match, and
            // seeds 24 and 332 were picked for theirs.
            const bool restarts = mState != EngineState::End && taku().hasKyoku() && player.oneIn(1000);
            if (restarts) mSeen.insert("restart");
            play(restarts ? JsonCmd::create("init_kyoku", {"", true})
                          : player.nextCommand(mEngine->matchSim(), mState));
            if (isRare() || player.oneIn(40)) restore(player.oneIn(4));
        } while (mState != EngineState::WaitInitGame && !HasFailure());
    }

    // The command is taken by value because recvCmd writes the reply into it. A failed ASSERT_TRUE
    // leaves only this method, which is why playMatch also ends on HasFailure.
    void play(JsonCmd command) {
        ASSERT_TRUE(mEngine->recvCmd(command).result) << command.cmd << " " << command.textParam(0);
        mState = command.engineState;
        mIsWindowUnanswered = command.cmd == MahjongCMD::RECV_ACTION;
        expectReplyParses(command, mEngine->matchSim());
        EXPECT_EQ(countAllPoints(taku()), 100000);
        if (!taku().hasKyoku()) return;
        EXPECT_TRUE(holdsEveryTile(taku()));
        noteWhatHappened();
    }

    // Play goes on in the restored engine, which is a fresh one or one with another hand behind it.
    void restore(bool intoUsedEngine) {
        auto restored = std::make_unique<MahjongGameEngine>();
        if (intoUsedEngine) {
            for (const char* word : {"init", "init_game", "init_kyoku"}) send(*restored, word, {5});
            ASSERT_TRUE(send(*restored, "action", {"1A"}).result);
        }
        // Read after the used engine has played, so that its hand is not taken for a change made
        // by the save or the load.
        const std::string statistics = mWorld.services.score.printList();
        ASSERT_TRUE(send(*mEngine, "save").result);
        const JsonCmd reply = send(*restored, "load");
        ASSERT_TRUE(reply.result) << describe(mEngine->matchSim());

        EXPECT_EQ(reply.engineState, mState);
        EXPECT_EQ(describe(restored->matchSim()), describe(mEngine->matchSim()));
        EXPECT_EQ(mWorld.services.score.printList(), statistics);
        // The answers already given in an open window are asked for again.
        if (mState != EngineState::WaitReaction || mIsWindowUnanswered) {
            EXPECT_EQ(*reply.recvDataAs<LoadData>(), CreateData(mEngine->matchSim()).createLoadData(mState));
        }
        mSeen.insert("restore in " + std::string(engineStateWord(mState)));
        mEngine = std::move(restored);
    }

    // At these moments a restore is certain instead of one in forty: with no hand dealt, at a
    // result, with no tile left to draw, and while an added kan is pending.
    bool isRare() const {
        return !taku().hasKyoku() || taku().mAgariType || taku().getRestTsumoNum() == 0 ||
               taku().getKakanHai() != NO_TILE;
    }

    void noteWhatHappened() {
        // Both tables are indexed by the number of the enumerator, so their order has to follow
        // AgariType and the type of Furo.
        constexpr std::array RESULTS = {"draw", "tsumo", "ron", "no yaku", "furiten", "noten riichi"};
        constexpr std::array MELDS = {"", "chi", "pon", "open kan", "closed kan", "added kan"};
        if (const auto result = taku().mAgariType) mSeen.insert(RESULTS[static_cast<int>(*result)]);
        if (taku().mChankan != NO_TILE) mSeen.insert("robbed kan");
        for (const Player& player : taku().mPlayers) {
            for (const Furo& furo : player.mFuros) mSeen.insert(MELDS[static_cast<int>(furo.mType)]);
            if (player.isRichi()) mSeen.insert("riichi");
            if (!player.mChankanList.empty() && taku().getKakanHai() == NO_TILE) mSeen.insert("kan let pass");
        }
    }

    const Taku& taku() const { return mEngine->matchSim().taku(); }

    World mWorld;
    std::unique_ptr<MahjongGameEngine> mEngine = std::make_unique<MahjongGameEngine>();
    EngineState mState = EngineState::WaitInit;
    bool mIsWindowUnanswered = false;
    std::set<std::string> mSeen;
};

TEST_F(RandomPlayTest, WholeMatchesConserveTilesAndPointsAndSurviveRestores) {
    // The last two are chosen for what few matches have: a robbed kan, and one that a seat could rob and lets pass.
    for (const unsigned seed : {1, 2, 3, 4, 5, 6, 7, 8, 24, 332}) {
        // The mode follows the seed, 24 giving 0 and 332 giving 2, so a seed is tied to its match
        // only together with this line.
        mWorld.services.setting.set(Setting::GAME_MODE, static_cast<int>(seed % 3));
        playMatch(seed);
    }
    EXPECT_THAT(mSeen, testing::IsSupersetOf({"chi", "pon", "open kan", "closed kan", "added kan", "riichi", "draw",
                                              "tsumo", "ron", "no yaku", "noten riichi", "robbed kan", "kan let pass",
                                              "restart", "restore in wait_action", "restore in wait_reaction",
                                              "restore in wait_init_kyoku", "restore in wait_init_game"}));
}

}  // namespace
}  // namespace tilvane::test
