#pragma once

#include <string>
#include <vector>

#include "engine/Move.h"

namespace tilvane {

struct Taku;

// A text is empty until it has been written.
struct TonpuLines {
    bool operator==(const TonpuLines&) const = default;

    std::string mLogGameStart;
    std::string mLogKyokuStart;
    std::vector<std::string> mLogKyokuBeginTehaiList;
    std::string mLogKyokuDora;
    std::vector<std::string> mLogKyokuHaifuList;  // The hand's move tokens.
    std::vector<std::string> mLogKyokuScoreList;
    std::string mLogKyokuYakuHan;
    std::vector<std::string> mLogKyokuYakuList;
    std::vector<std::string> mLogGameEndList;
};

// Writes the game record: the lines that replies carry and that a saved match is replayed from. MatchSim owns it.
// It also gathers the record as a trace for the debug output.
class TonpuLog {
public:
    // The hand's header, such as "南3局 1本場(リーチ2)".
    static std::string getKyokuStr(const Taku& taku);
    // One line for each seat with its closed tiles as they are now.
    static std::vector<std::string> getLogKyokuCurrentTehaiList(const Taku& taku, bool withFuro = true);

    const TonpuLines& lines() const { return mLines; }
    // The last move; a riichi together with its discard.
    std::string getCurrentLogKyokuHaifu() const;

    // Each start drops the lines of what it replaces.
    void writeGameStart(const Taku& taku);
    void writeKyokuStart(const Taku& taku);
    void writeLogHaifu(int playerId, MoveLetter letter, TileCode first = NO_TILE, TileCode second = NO_TILE);
    void updateKyokuDora(const Taku& taku);
    void writeKyokuEnd(const Taku& taku);
    void writeGameEnd(const Taku& taku);

    void printMFiles();
    void clearMFiles() { mFiles.clear(); }

private:
    void traceKyoku();

    TonpuLines mLines;
    std::vector<std::string> mFiles;
};

}  // namespace tilvane
