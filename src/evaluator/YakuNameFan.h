/*
 * Holds the constant table that pairs each yaku id with its name and its han for a closed and an
 * open hand. It is built at compile time, and the names are views of string literals, so they stay
 * valid for the whole run.
 */
#pragma once

#include <array>
#include <string_view>

#include "evaluator/Mah.h"

namespace tilvane::evaluator {

// The yaku table: each yaku's Japanese name and its han, in id order.
// The game record carries these names, so they are the same in every language.
struct YakuNameFan {
    Mah::Yaku yakuID;
    std::string_view name;
    std::array<int, 2> fan;  // in a closed hand, in an open hand
};

// Both han are full values, not a base and a deduction: honitsu is worth 3 closed and 2 open. A 0
// in the second place means that an open hand gets nothing for it, as with tanyao. A new yaku
// needs its row at the place of its id. The compiler refuses a row too many, but a missing one
// leaves a last entry with an empty name and no han.
inline constexpr std::array<YakuNameFan, Mah::YAKU_MAX> s_YakuInfo{{
    {Mah::YAKU_YAKUNASI, "役無し", {1, 0}},
    {Mah::YAKU_LEECHI, "リーチ", {1, 0}},
    {Mah::YAKU_IPPATSU, "一発", {1, 0}},
    {Mah::YAKU_TSUMO, "門前清模和", {1, 0}},
    {Mah::YAKU_YAKUHAI, "役牌", {1, 1}},
    {Mah::YAKU_DORA, "ドラ", {1, 1}},
    {Mah::YAKU_PINFU, "平和", {1, 0}},
    {Mah::YAKU_TANYAO, "断ヤオ", {1, 0}},
    {Mah::YAKU_IPEIKO, "一盃口", {1, 0}},
    {Mah::YAKU_HAITEI, "海底撈月", {1, 1}},
    {Mah::YAKU_HOUTEI, "河底撈魚", {1, 1}},
    {Mah::YAKU_RINSHANKAIHOU, "嶺上開花", {1, 1}},
    {Mah::YAKU_CHANKAN, "搶槓", {1, 1}},
    {Mah::YAKU_SANSYOKU, "三色同順", {2, 1}},
    {Mah::YAKU_IKKI, "一気通貫", {2, 1}},
    {Mah::YAKU_TOITOI, "対々和", {2, 2}},
    {Mah::YAKU_CHITOITSU, "七対子", {2, 0}},
    {Mah::YAKU_DOUBLEE, "ダブルリーチ", {2, 0}},
    {Mah::YAKU_CHANTA, "全帯", {2, 1}},
    {Mah::YAKU_SANANKO, "三暗刻", {2, 2}},
    {Mah::YAKU_SANSYOKUDOUKOKU, "三色同刻", {2, 2}},
    {Mah::YAKU_SANKANTSU, "三槓子", {2, 2}},
    {Mah::YAKU_HONITSU, "混一色", {3, 2}},
    {Mah::YAKU_JYUNCHAN, "純全帯", {3, 2}},
    {Mah::YAKU_RYANPEIKO, "二盃口", {3, 0}},
    {Mah::YAKU_SYOUSANGEN, "小三元", {2, 2}},
    {Mah::YAKU_HONRO, "混老頭", {2, 2}},
    {Mah::YAKU_CHINITSU, "清一色", {6, 5}},
    {Mah::YAKU_KOKUSHI, "国士無双", {13, 0}},
    {Mah::YAKU_SUANKO, "四暗刻", {13, 0}},
    {Mah::YAKU_DAISANGEN, "大三元", {13, 13}},
    {Mah::YAKU_SYOUSUSHI, "小四喜", {13, 13}},
    {Mah::YAKU_DAISUSHI, "大四喜", {13, 13}},
    {Mah::YAKU_TENHO, "天和", {13, 0}},
    {Mah::YAKU_CHIHO, "地和", {13, 0}},
    {Mah::YAKU_TSUISO, "字一色", {13, 13}},
    {Mah::YAKU_RYUISO, "緑一色", {13, 13}},
    {Mah::YAKU_CHINROTO, "清老頭", {13, 13}},
    {Mah::YAKU_CHUREN, "九連宝頭", {13, 13}},
    {Mah::YAKU_SUKANTSU, "四槓子", {13, 13}},
}};

}  // namespace tilvane::evaluator
