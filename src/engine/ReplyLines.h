#pragma once

#include <string_view>

// A marker line opens a block with a fixed number of lines.
// The fixed parts of the engine's reply lines, shared by the engine that writes them and the parsers that read them.
namespace tilvane::marker {

inline constexpr std::string_view GAME_LOOP_BEGIN = "#gameLoopBegin#";                       // 2 lines
inline constexpr std::string_view KYOKU_LOOP_BEGIN = "#kyokuLoopBegin#";                     // 9 lines
inline constexpr std::string_view KYOKU_LOOP_BEFORE_ACTION = "#kyokuLoopBeforeAction#";      // the rest of the reply
inline constexpr std::string_view KYOKU_LOOP_BEFORE_REACTION = "#kyokuLoopBeforeReaction#";  // 2 lines
inline constexpr std::string_view KYOKU_LOOP_END = "#kyokuLoopEnd#";                         // 4 lines
inline constexpr std::string_view GAME_LOOP_END = "#gameLoopEnd#";                           // 4 lines

}  // namespace tilvane::marker

// A tagged line is "[" + tag + "]" + payload.
namespace tilvane::tag {

inline constexpr std::string_view GAME_SEED = "GameSeed";
inline constexpr std::string_view KYOKU_SEED = "KyokuSeed";
inline constexpr std::string_view TURN = "ターン";
inline constexpr std::string_view TSUMO_HAI = "ツモ牌";
inline constexpr std::string_view OMOTE_DORA = "表ドラ";
inline constexpr std::string_view URA_DORA = "裏ドラ";
inline constexpr std::string_view TSUMO_AGARI = "ツモあがり";
inline constexpr std::string_view RICHI = "リーチ";
inline constexpr std::string_view ANKAN = "アンカン";
inline constexpr std::string_view KAKAN = "カカン";
inline constexpr std::string_view REST = "残り";
inline constexpr std::string_view REACTION_CANDIDATES = "リアクション候補";
inline constexpr std::string_view CHANKAN_HAI = "チャンカン牌";
inline constexpr std::string_view ACTION_EXECUTED = "実行アクション";
inline constexpr std::string_view REACTION_EXECUTED = "実行リアクション";
inline constexpr std::string_view NO_REACTION = "リアクションしない";
inline constexpr std::string_view REACTION_STORED = "格納リアクション";
inline constexpr std::string_view ERROR = "エラー";

}  // namespace tilvane::tag
