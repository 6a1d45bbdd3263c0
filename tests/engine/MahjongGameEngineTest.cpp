/*
 * Sends command words to the engine and compares the replies, from the first init to store words
 * and calls made from inside a running command. Most expectations go through say(), which flattens
 * a reply to one line, while send() is used where single messages or data matter. Fixed seeds make
 * the dealt tiles predictable, so hands and moves can be spelled out. The tests share no state,
 * since the fixture builds a fresh world and engine for each.
 */
#include <climits>

#include <gmock/gmock.h>

#include "EngineFixture.h"
#include "base/Format.h"
#include "support/RandomPlayer.h"

namespace tilvane::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Params = std::vector<JsonCmd::Param>;

class MahjongGameEngineTest : public testing::Test {
protected:
    // A whole reply on one line: result, state, reply lines and prompts.
    std::string say(std::string_view word, Params params = {}) {
        const JsonCmd reply = send(mEngine, word, std::move(params));
        // With no prompts the line still ends in the space after ">", so expected texts keep it.
        return format("{0} {1} <{2}> {3}", reply.result, engineStateWord(reply.engineState), join(reply.messages, "|"),
                      join(reply.prompts, "|"));
    }

    // Player 1, a computer, deals and has drawn 南; the human is player 2.
    void startHand() {
        // The order matters: init_game is refused before init, and init_kyoku needs the game that
        // init_game sets up.
        send(mEngine, "init");
        send(mEngine, "init_game", {1});
        send(mEngine, "init_kyoku", {1, false});
    }

    // Declared before the engine, so it is built first and destroyed last; the engine reads this
    // world's clock and scores.
    World mWorld;
    MahjongGameEngine mEngine;
};

TEST_F(MahjongGameEngineTest, WalksThroughItsStatesAndRefusesWordsOutOfTurn) {
    EXPECT_EQ(say("action", {"1"}),
              "false wait_init <command error. state:wait_init enable state:wait_action> initしてください");
    EXPECT_EQ(say("init_game"), "false wait_init <Initしてください> initしてください");
    EXPECT_EQ(say("error"), "false wait_init <コマンドエラー！> initしてください");
    EXPECT_EQ(say("print"), "false wait_init <場札の情報\n> initしてください");
    EXPECT_EQ(say("init"), "true wait_init_game <Tilvane！ ver 1.0> init_gameしてください");
    EXPECT_EQ(
        say("init"),
        "false wait_init_game <command error. state:wait_init_game enable state:wait_init> init_gameしてください");
    EXPECT_EQ(say("init_game", {"1"}),
              "true wait_init_kyoku <#gameLoopBegin#|[GameSeed]1|"
              "持点25000 [1]CPU1 R1500 [2]You R1500 [3]CPU2 R1500 [4]CPU3 R1500 > init_kyokuしてください");
    // True asks for the last hand again, and none has been dealt yet.
    EXPECT_EQ(say("init_kyoku", {"", true}), "false wait_init_kyoku <[エラー]やり直す局がない> init_kyokuしてください");

    const JsonCmd dealt = send(mEngine, "init_kyoku", {1, false});
    // Player 1's hand is spelled out because later moves depend on it; the others are matched by
    // seat alone. The first draw takes the count from 70 to 69.
    EXPECT_THAT(dealt.messages,
                ElementsAre("#kyokuLoopBegin#", "[KyokuSeed]1", "東1局 0本場(リーチ0)",
                            "[1東]1m,3m,8m,1p,2s,3s,3s,7s,8s,9s,西,西,北", testing::StartsWith("[2南]"),
                            testing::StartsWith("[3西]"), testing::StartsWith("[4北]"), "[表ドラ]9s [裏ドラ]8s",
                            "[ターン]1", "[残り]70", "#kyokuLoopBeforeAction#", "[ターン]1", "[ツモ牌]1G南",
                            "[表ドラ]9s [裏ドラ]8s", "[ツモあがり]", "[リーチ]", "[アンカン]", "[カカン]", "[残り]69"));
    EXPECT_THAT(dealt.prompts, ElementsAre("actionしてください 順番:1"));
    EXPECT_FALSE(send(mEngine, "init_kyoku", {2, false}).result);
    // Player 1 is a computer, so an action without a token lets the engine choose the move.
    EXPECT_EQ(send(mEngine, "action").messages.at(0), "[実行アクション]1d北");
    EXPECT_EQ(say("end"), "true end <ENDメッセージを受け取りました。> ");
    // The replay passes over seed 2: the reply repeats the whole first deal, "[KyokuSeed]1"
    // included.
    EXPECT_EQ(send(mEngine, "init_kyoku", {2, true}).messages, dealt.messages);
}

TEST_F(MahjongGameEngineTest, AMissingSeedIsTheClocks) {
    send(mEngine, "init");
    mWorld.clock.advance(2.5);
    // The clock's seconds become a seed in thousandths: 2.5 gives 2500, and half a second more
    // gives 3000.
    EXPECT_EQ(mEngine.recvCmd(JsonCmd::createWithText("init_game", "")).messages.at(1), "[GameSeed]2500");
    mWorld.clock.advance(0.5);
    EXPECT_EQ(send(mEngine, "init_kyoku", {"", false}).messages.at(1), "[KyokuSeed]3000");
}

TEST_F(MahjongGameEngineTest, SaysWhyAMoveIsMalformed) {
    // The drawn 南 is kept apart from the hand, so "1d南" finds nothing to discard, and "1D1m" fails
    // because the drawn tile is not 1m. A riichi token needs exactly one discard beside it: none
    // or two are refused alike.
    const std::tuple<const char*, const char*, const char*> CASES[] = {
        {"action", "xd1m", "ターン異常"},       {"action", "2d1m", "ターンが違う"},
        {"action", "1R", "R 捨て牌がない"},     {"action", "1R 1d1m 1d3m", "R 捨て牌がない"},
        {"action", "1r 1d9m", "d 手牌にない"},  {"action", "1d南", "d 手牌にない"},
        {"action", "1d", "d 手牌にない"},       {"action", "1D1m", "D ツモ牌でない"},
        {"action", "1G南", "アクションがない"}, {"reaction", "", "パラメータが空"},
        {"reaction", "5", "playerId異常!"},     {"reaction", "2", "リアクションリストにない"},
    };
    startHand();
    for (const auto& [word, token, error] : CASES) {
        // A refusal leaves the state and the turn as they were, so one hand serves all the cases.
        EXPECT_EQ(say(word, {token}), format("false wait_action <[エラー]{0}> actionしてください 順番:1", error));
    }
    EXPECT_EQ(say("reaction", {"2", "3"}), "false wait_action <> actionしてください 順番:1");
    send(mEngine, "action", {"1D南"});
    // The discard passes the turn to the human, for whom the engine does not choose a move.
    EXPECT_THAT(send(mEngine, "action").messages, ElementsAre("[エラー]Humanのアクションが空"));
}

TEST_F(MahjongGameEngineTest, AWindowDoesNotOutliveItsHand) {
    RandomPlayer player(1);
    for (const char* word : {"end", "init_game"}) {
        EngineState state = send(mEngine, "init").engineState;
        while (state != EngineState::WaitReaction) {
            state = mEngine.recvCmd(player.nextCommand(mEngine.matchSim(), state)).engineState;
        }
        // This answer was open a moment ago, so its refusal below shows that the window went with
        // the hand.
        const std::string answer = mEngine.matchSim().openReactions().front();
        send(mEngine, word);
        EXPECT_THAT(send(mEngine, "reaction", {answer}).messages, ElementsAre("[エラー]リアクションリストにない"));
    }
}

TEST_F(MahjongGameEngineTest, NoRefusedCommandChangesTheMatch) {
    // Repeated words are drawn more often. "\xff" is no valid UTF-8, "\xe4" below is the first
    // byte of a character without its rest, and "{0}" must pass through as plain text and not as a
    // format slot.
    const Lines WORDS = {"action", "action", "action", "reaction", "reaction", "init", "load", "getSc", "hai", "\xff"};
    const Lines PIECES = {"", "0", "1", "2", "3", "4", "R", "d", "D", "K", "C", "N", " ", "5m", "中", "\xe4", "{0}"};
    // The fixed seed makes a failing round repeatable.
    std::mt19937 random(1);
    const auto pick = [&](const Lines& list) { return list[random() % list.size()]; };
    const auto param = [&]() -> JsonCmd::Param {
        if (random() % 10 == 0) return std::array{INT_MIN, -1, 2, INT_MAX}[random() % 4];
        if (random() % 10 == 0) return true;
        // Text starts with a digit from 0 to 4, as a seat would, and gains up to four pieces: "3",
        // "d" and "5m" make "3d5m". One time in ten the digit is cut off again.
        std::string text = std::to_string(random() % 5);
        for (auto pieces = random() % 5; pieces > 0; --pieces) text += pick(PIECES);
        return random() % 10 == 0 ? text.substr(1) : text;
    };
    const auto snapshot = [&] { return describe(mEngine.matchSim()) + join(mEngine.matchSim().openReactions(), " "); };

    RandomPlayer player(1);
    EngineState state = EngineState::WaitInit;
    for (int round = 0; round < 10000; ++round) {
        JsonCmd command = JsonCmd::create(pick(WORDS));
        for (auto count = std::array{0, 1, 1, 1, 2}[random() % 5]; count > 0; --count)
            command.params.push_back(param());
        // One round in four plays a command chosen for the current state, so that the match moves
        // on and the noise meets many positions.
        if (round % 4 == 3) command = player.nextCommand(mEngine.matchSim(), state);

        const std::string before = snapshot();
        // The reply is written into the command itself, which is why its state is read from there
        // afterwards.
        if (!mEngine.recvCmd(command).result) {
            ASSERT_EQ(snapshot(), before) << command.cmd << " " << command.textParam(0);
            ASSERT_EQ(command.engineState, state);
        }
        state = command.engineState;
    }
    // Guards the test itself: without finished hands, the refusals would have been tried in few
    // states.
    EXPECT_GT(mWorld.services.score.get(Score::KYOKU_COMPLETE_NUM), 10);
}

TEST_F(MahjongGameEngineTest, StoreWordsWorkInAnyStateAndGiveNoPrompt) {
    EXPECT_EQ(say("setS", {"gSpeed", "150"}), "true wait_init <設定成功！\ngSpeed:150> ");
    EXPECT_EQ(say("setS", {"volume", 1}), "false wait_init <設定失敗。Keyがありません:volume> ");
    EXPECT_EQ(say("setS", {"gSpeed"}), "false wait_init <パラメータ異常> ");
    EXPECT_EQ(say("setSc", {"kWinNum", 12}), "true wait_init <設定成功！\nkWinNum:12> ");
    EXPECT_EQ(say("setR", {"eSuna", true}), "true wait_init <ルール設定成功！\neSuna:ON> ");
    EXPECT_EQ(say("setR", {"eSBCJ", 1}), "false wait_init <設定失敗。ルールがありません:eSBCJ> ");
    EXPECT_EQ(say("getS", {"gSpeed", 1}), "false wait_init <> ");
    EXPECT_EQ(say("getSc"), "false wait_init <> ");

    // The value comes before the index: entry 7 is set to 2.
    mWorld.services.score.set(Score::YAKU_LIST, 2, 7);
    EXPECT_EQ(RecvDataGetScore::get(send(mEngine, "getSc", {"yList", 7}).recvData).value().value, 2);
    EXPECT_NE(send(mEngine, "getR", {"start"}).recvDataAs<RecvDataGetRule>(), nullptr);

    // The third column holds what the set words above stored, with ON read as 1; the last is the
    // value after a reset.
    const std::tuple<std::string, const char*, int, int> STORES[] = {
        {"S", "gSpeed", 150, 200}, {"Sc", "kWinNum", 12, 0}, {"R", "eSuna", 1, 0}};
    for (const auto& [store, key, changed, initial] : STORES) {
        EXPECT_EQ(recvDataValue(send(mEngine, "get" + store, {key}).recvData), changed);
        EXPECT_THAT(send(mEngine, "list" + store).messages, ElementsAre(testing::HasSubstr(key)));
        EXPECT_EQ(say("reset" + store), "true wait_init <> ");
        EXPECT_EQ(recvDataValue(send(mEngine, "get" + store, {key}).recvData), initial);
    }
}

TEST_F(MahjongGameEngineTest, TheConsoleEntryTakesBareTokensAndNeedsAConsole) {
    startHand();
    // No console exists yet, so this "end" must go unheeded: the discard below still finds the
    // hand running.
    mEngine.recvCmdStr("end", "");
    ConsoleLog console;
    // A bare move token needs no "action" before it.
    mEngine.recvCmdStr("1D南", "");
    EXPECT_EQ(console.lines.front(), "[e] [実行アクション]1D南");
    EXPECT_EQ(console.lines.back(), "[eP] actionしてください 順番:2");
    mEngine.recvCmdStr("init_game", "7");
    EXPECT_THAT(console.lines, testing::Contains("[e] [GameSeed]7"));
}

TEST_F(MahjongGameEngineTest, ACommandFromInsideAnotherIsRefusedUnlessImmediate) {
    struct Intruder : Console {
        void println(std::string_view /*line*/) override {
            // Runs while the engine is still busy with the command that caused the line.
            refused = send(*engine, "end");
            immediate.immediate = true;
            engine->recvCmd(immediate);
        }

        MahjongGameEngine* engine = nullptr;
        JsonCmd refused;
        JsonCmd immediate = JsonCmd::create("hai");
    } console;
    // Must be set before a line can be printed, since println follows the pointer.
    console.engine = &mEngine;
    startHand();

    // The hand has a single 1m, so the kan is replaced by a discard, and the report of that
    // reaches the console in the middle of the command.
    const JsonCmd corrected = send(mEngine, "action", {"1K1m"});
    // The refusal of the inner "end" also shows in the outer reply, ahead of the outer command's
    // own lines.
    EXPECT_EQ(corrected.messages.at(0), "コマンド処理中");
    EXPECT_EQ(corrected.messages.at(1), "[実行アクション]1D南");
    EXPECT_FALSE(console.refused.result);
    EXPECT_EQ(console.refused.engineState, EngineState::None);
    EXPECT_EQ(console.immediate.messages.size(), 4U);
    EXPECT_THAT(console.immediate.prompts, IsEmpty());
}

}  // namespace
}  // namespace tilvane::test
