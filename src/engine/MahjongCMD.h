#pragma once

#include <string_view>

// The command words of the engine.
namespace tilvane::MahjongCMD {

inline constexpr std::string_view RECV_INIT = "init";
inline constexpr std::string_view RECV_INIT_GAME = "init_game";    // [match seed]
inline constexpr std::string_view RECV_INIT_KYOKU = "init_kyoku";  // [hand seed, restart flag]
inline constexpr std::string_view RECV_ACTION = "action";          // move token, or a computer player's id
inline constexpr std::string_view RECV_REACTION = "reaction";      // move token, or a bare player id
inline constexpr std::string_view RECV_END = "end";
inline constexpr std::string_view RECV_SAVE = "save";
inline constexpr std::string_view RECV_LOAD = "load";
inline constexpr std::string_view PRINT = "print";
inline constexpr std::string_view PRINT_TEHAI = "hai";

// Reserved: the engine answers these two like any word it does not know.
inline constexpr std::string_view ERROR = "error";
inline constexpr std::string_view MESSAGE = "message";

inline constexpr std::string_view SET_RULE = "setR";  // key, value
inline constexpr std::string_view GET_RULE = "getR";  // key
inline constexpr std::string_view LIST_RULE = "listR";
inline constexpr std::string_view RESET_RULE = "resetR";

inline constexpr std::string_view SET_SETTING = "setS";  // key, value
inline constexpr std::string_view GET_SETTING = "getS";  // key
inline constexpr std::string_view LIST_SETTING = "listS";
inline constexpr std::string_view RESET_SETTING = "resetS";

inline constexpr std::string_view SET_SCORE = "setSc";  // key, value
inline constexpr std::string_view GET_SCORE = "getSc";  // key [, yaku id]
inline constexpr std::string_view LIST_SCORE = "listSc";
inline constexpr std::string_view RESET_SCORE = "resetSc";

}  // namespace tilvane::MahjongCMD
