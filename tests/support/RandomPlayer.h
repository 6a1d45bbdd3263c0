#pragma once

#include <random>
#include <string>
#include <vector>

#include "engine/JsonCmd.h"
#include "engine/sim/HandValue.h"
#include "engine/sim/MatchSim.h"
#include "engine/sim/Options.h"

namespace tilvane::test {

// Plays any seat from a seed. It is eager for kans and calls and mostly discards well, so that the rare ends of a hand
// turn up within a few matches; now and then it sends a move that the engine has to correct or punish.
class RandomPlayer {
public:
    explicit RandomPlayer(unsigned seed) : mRandom(seed) {}

    bool oneIn(std::size_t count) { return below(count) == 0; }

    // A command that the engine accepts in this state, from "init" on and through one match after another.
    JsonCmd nextCommand(const MatchSim& sim, EngineState state) {
        switch (state) {
            case EngineState::WaitInit: return JsonCmd::create(MahjongCMD::RECV_INIT);
            case EngineState::WaitInitKyoku: return JsonCmd::create(MahjongCMD::RECV_INIT_KYOKU, {newSeed(), false});
            case EngineState::WaitAction: return JsonCmd::create(MahjongCMD::RECV_ACTION, {chooseAction(sim.taku())});
            case EngineState::WaitReaction: return JsonCmd::create(MahjongCMD::RECV_REACTION, {chooseReaction(sim)});
            default: return JsonCmd::create(MahjongCMD::RECV_INIT_GAME, {newSeed()});
        }
    }

    std::string chooseAction(const Taku& taku) {
        const Player& player = taku.currentPlayer();
        if (!player.isHuman() && oneIn(6)) return std::to_string(player.id());
        if (oneIn(1500) || (letterOf(canTsumoAgari(taku)) == MoveLetter::Win && !oneIn(4))) {
            return moveToken(player.id(), MoveLetter::Win);
        }
        for (const auto& options : {canAnkan(taku), canKakan(taku), canRichi(taku)}) {
            if (!options.empty() && !oneIn(3)) return options[below(options.size())];
        }
        if (oneIn(100)) return moveToken(player.id(), MoveLetter::Kan, HAI[below(HAI.size())]);
        const std::string discard = chooseDiscard(player);
        return oneIn(600) ? richiPair(moveToken(player.id(), MoveLetter::Richi), discard) : discard;
    }

    // The answer of one of the seats that have still to give theirs.
    std::string chooseReaction(const MatchSim& sim) {
        const std::vector<std::string> options = sim.openReactions();
        const std::string& option = options[below(options.size())];
        const bool takes = letterOf(option) == MoveLetter::Chi ? oneIn(4) : !oneIn(3);
        return takes ? option : option.substr(0, 1);
    }

private:
    std::string chooseDiscard(const Player& player) {
        const TileCounts hand = player.tehaiWithTsumo();
        const std::vector<TileCode> tiles = listTiles(hand);
        TileCode choice = tiles[below(tiles.size())];
        if (!oneIn(10)) {
            for (const TileCode tile : tiles) {
                if (getSyanten(without(hand, tile)) < getSyanten(without(hand, choice))) choice = tile;
            }
        }
        return moveToken(player.id(), choice == player.mTsumo ? MoveLetter::DiscardDrawn : MoveLetter::Discard, choice);
    }

    // The standard distributions differ between libraries; the generator itself does not.
    std::size_t below(std::size_t count) { return mRandom() % count; }
    int newSeed() { return static_cast<int>(mRandom() | 1U); }

    std::mt19937 mRandom;
};

}  // namespace tilvane::test
