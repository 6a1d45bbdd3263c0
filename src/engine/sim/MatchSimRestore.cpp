// The saved match. A restore trusts nothing in it: the hand is played again by the rules of live play, and counts as
// restored only if that writes the very record that was saved.

#include <algorithm>

#include "engine/record/ParseTonpuStr.h"
#include "engine/sim/MatchSim.h"
#include "engine/sim/SavedMatch.h"

namespace tilvane {
namespace {

// Far beyond any real match, and far enough below the largest integer for play to go on.
constexpr int MAX_SCORE = 100'000'000;
constexpr int MAX_COUNTER = 100'000;

bool isMatchLength(int dealerTurns) {
    return dealerTurns == SEAT_NUM || dealerTurns == 2 * SEAT_NUM || dealerTurns == 4 * SEAT_NUM;
}

bool isSamePlayer(const SavedPlayer& saved, const Player& player) {
    return saved.name == player.mName && saved.type == player.mType && saved.rate == player.mRate;
}

bool isScore(int points) {
    return points >= -MAX_SCORE && points <= MAX_SCORE && points % 100 == 0;
}

// The move that the tokens start with; a riichi takes its discard along.
std::string firstMove(std::span<const std::string> tokens) {
    const bool isRichi = letterOf(tokens[0]) == MoveLetter::Richi && tokens.size() > 1;
    return isRichi ? richiPair(tokens[0], tokens[1]) : tokens[0];
}

}  // namespace

SavedMatch MatchSim::save2(EngineState state) const {
    SavedMatch saved{std::string(engineStateWord(state)), mGameMode, mGameSeed, mYamaSeed, mTonpuLog.lines()};
    for (int i = 0; i < SEAT_NUM; ++i) {
        const Player& player = *mTaku.getPlayerByName(PLAYER_NAMES[i]);
        saved.playerInstance[i] = {player.mName, player.mIndex, player.mType,
                                   player.mRate, player.mScore, player.mScore1000};
    }
    return saved;
}

std::optional<EngineState> MatchSim::load2(const SavedMatch& saved) {
    mGameMode = saved.gameMode;
    mGameSeed = saved.gameSeed;
    mYamaSeed = saved.yamaSeed;
    if (!isMatchLength(mGameMode) || !loadPlayers(saved)) return std::nullopt;
    mTonpuLog.writeGameStart(mTaku);

    const TonpuLines& lines = saved.tonpuLog;
    const auto savedState = parseEngineState(saved.stateWord);
    std::optional<EngineState> state = EngineState::WaitInitKyoku;
    if (!lines.mLogKyokuStart.empty()) {
        if (!loadKyokuHeader(lines.mLogKyokuStart)) return std::nullopt;
        mIsLoading = true;
        dealKyoku();
        state = loadFromHaifu(lines.mLogKyokuHaifuList, savedState == EngineState::WaitReaction);
        mIsLoading = false;
        mTaku.callAllAI(MSG::KyokuLoad);
    }
    mTonpuLog.clearMFiles();
    const bool isAsSaved = state == savedState && mTonpuLog.lines().mLogKyokuHaifuList == lines.mLogKyokuHaifuList;
    return isAsSaved && conservesPoints() ? state : std::nullopt;
}

bool MatchSim::loadPlayers(const SavedMatch& saved) {
    const auto instances = Taku().mPlayers;
    std::array<bool, SEAT_NUM> isTaken{};
    for (int i = 0; i < SEAT_NUM; ++i) {
        const SavedPlayer& stored = saved.playerInstance[i];
        if (!isSamePlayer(stored, instances[i]) || !isScore(stored.score)) return false;
        if (stored.index < 0 || stored.index >= SEAT_NUM || isTaken[stored.index]) return false;
        isTaken[stored.index] = true;

        Player& player = mTaku.mPlayers[stored.index];
        player = instances[i];
        player.mIndex = stored.index;
        player.mScore = stored.score;
        player.mScore1000 = stored.score1000;
    }
    return true;
}

bool MatchSim::loadKyokuHeader(const std::string& header) {
    const auto data = ParseTonpuStr::parseKyokuTakuData(header);
    if (!data || data->kyoku < 1 || data->honba > MAX_COUNTER || data->richiboNum > MAX_COUNTER) return false;
    mTaku.mKyoku = static_cast<int>(data->bakaze) * SEAT_NUM + data->kyoku - 1;
    mTaku.mTsumiboNum = data->honba;
    mTaku.mRichiboNum = data->richiboNum;
    return mTaku.mKyoku < mGameMode && TonpuLog::getKyokuStr(mTaku) == header;
}

// Every replayed move writes its own tokens, so the length of the new record is the place reached in the saved one.
// A record that ends with a discard does not tell whether that window is still open; the saved state does.
std::optional<EngineState> MatchSim::loadFromHaifu(std::span<const std::string> tokens, bool endsInWindow) {
    const auto rest = [&] {
        return tokens.subspan(std::min(tokens.size(), mTonpuLog.lines().mLogKyokuHaifuList.size()));
    };

    for (Step step = Step::Draw; step != Step::KyokuEnd;) {
        if (step == Step::Reactions) {
            if (rest().empty() && endsInWindow) return EngineState::WaitReaction;
            doReactionLoad(rest().empty() ? std::string() : rest().front());
            step = afterReaction();
            continue;
        }
        if (step == Step::Draw) doTsumo();
        if (rest().empty()) return EngineState::WaitAction;
        if (doAction(firstMove(rest()))) return std::nullopt;
        step = afterAction();
    }
    kyokuEnd();
    return gameEnd() ? EngineState::WaitInitGame : EngineState::WaitInitKyoku;
}

// As the hand was dealt, the seats and the sticks held all the points of the match between them.
bool MatchSim::conservesPoints() const {
    int points = mRichiboNumAtDeal * RICHI_STICK;
    for (const Player& player : mTaku.mPlayers) points += player.mScore - (mTaku.mAgariType ? player.mKyokuScore : 0);
    return points == SEAT_NUM * START_SCORE;
}

}  // namespace tilvane
