#pragma once

#include <cstdint>
#include <string_view>

// The evaluator's vocabulary: tile codes, the kinds of wait, set, call and riichi, yaku ids, and the lookups on them.
// Everything here is constant. The tile codes are the evaluator's own; the engine converts at its scoring adapter.
namespace tilvane::evaluator::Mah {

constexpr int HAI_NON = -1;
constexpr int HAI_1WAN = 0, HAI_2WAN = 1, HAI_3WAN = 2, HAI_4WAN = 3, HAI_5WAN = 4, HAI_6WAN = 5, HAI_7WAN = 6,
              HAI_8WAN = 7, HAI_9WAN = 8;
constexpr int HAI_1PIN = 9, HAI_2PIN = 10, HAI_3PIN = 11, HAI_4PIN = 12, HAI_5PIN = 13, HAI_6PIN = 14, HAI_7PIN = 15,
              HAI_8PIN = 16, HAI_9PIN = 17;
constexpr int HAI_1SOU = 18, HAI_2SOU = 19, HAI_3SOU = 20, HAI_4SOU = 21, HAI_5SOU = 22, HAI_6SOU = 23, HAI_7SOU = 24,
              HAI_8SOU = 25, HAI_9SOU = 26;
constexpr int HAI_TON = 27, HAI_NAN = 28, HAI_SHA = 29, HAI_PEI = 30;
constexpr int HAI_HAKU = 31, HAI_HATSU = 32, HAI_CHUN = 33;
constexpr int HAI_URA = 34;  // the back of a tile: never part of a hand

constexpr int HAI_KINDS = 34;
constexpr int HAI_COPIES = 4;
constexpr int SUIT_SIZE = 9;
constexpr int MENTSU_MAX = 4;
constexpr int DORA_MAX = 10;

// Seat wind East is the dealer.
constexpr int KAZE_TON = 0, KAZE_NAN = 1, KAZE_SHA = 2, KAZE_PEI = 3;

// The shape that the winning tile completed.
enum Machi : std::uint8_t { MACHI_NON, MACHI_RYANMEN, MACHI_KANCHAN, MACHI_PENCHAN, MACHI_SHANPON, MACHI_TANKI };

enum Mentsu : std::uint8_t {
    MENTSU_NON,
    MENTSU_ANSHUN,
    MENTSU_MINSHUN,
    MENTSU_ANKO,
    MENTSU_MINKO,  // a pon, or a triplet completed by ron
    MENTSU_ANKAN,
    MENTSU_MINKAN,  // called or added
};

// A call has the number of the set that it becomes.
enum Naki : std::uint8_t {
    NAKI_CHI = MENTSU_MINSHUN,
    NAKI_PON = MENTSU_MINKO,
    NAKI_ANKAN = MENTSU_ANKAN,
    NAKI_MINKAN = MENTSU_MINKAN,
};

enum Leechi : std::uint8_t { LEECHI_NON, LEECHI_LEECHI, LEECHI_LEECHI_IPPATSU, LEECHI_DOUBLEE, LEECHI_DOUBLEE_IPPATSU };

// The ids key the player's stored per-yaku counters, so their order must never change.
enum Yaku : std::uint8_t {
    YAKU_YAKUNASI,
    YAKU_LEECHI,
    YAKU_IPPATSU,
    YAKU_TSUMO,
    YAKU_YAKUHAI,
    YAKU_DORA,
    YAKU_PINFU,
    YAKU_TANYAO,
    YAKU_IPEIKO,
    YAKU_HAITEI,
    YAKU_HOUTEI,
    YAKU_RINSHANKAIHOU,
    YAKU_CHANKAN,
    YAKU_SANSYOKU,
    YAKU_IKKI,
    YAKU_TOITOI,
    YAKU_CHITOITSU,
    YAKU_DOUBLEE,
    YAKU_CHANTA,
    YAKU_SANANKO,
    YAKU_SANSYOKUDOUKOKU,
    YAKU_SANKANTSU,
    YAKU_HONITSU,
    YAKU_JYUNCHAN,
    YAKU_RYANPEIKO,
    YAKU_SYOUSANGEN,
    YAKU_HONRO,
    YAKU_CHINITSU,
    YAKU_KOKUSHI,
    YAKU_SUANKO,
    YAKU_DAISANGEN,
    YAKU_SYOUSUSHI,
    YAKU_DAISUSHI,
    YAKU_TENHO,
    YAKU_CHIHO,
    YAKU_TSUISO,
    YAKU_RYUISO,
    YAKU_CHINROTO,
    YAKU_CHUREN,
    YAKU_SUKANTSU,
};
constexpr int YAKU_MAX = YAKU_SUKANTSU + 1;

// Of a number tile: suit 0-2, and rank 0 for a one up to 8 for a nine.
constexpr int SuitOf(int hai) {
    return hai / SUIT_SIZE;
}
constexpr int RankOf(int hai) {
    return hai % SUIT_SIZE;
}

constexpr bool is_hai(int hai) {
    return hai >= HAI_1WAN && hai <= HAI_CHUN;
}
constexpr bool is_suujihai(int hai) {
    return hai >= HAI_1WAN && hai <= HAI_9SOU;
}
constexpr bool is_wanzu(int hai) {
    return hai >= HAI_1WAN && hai <= HAI_9WAN;
}
constexpr bool is_pinzu(int hai) {
    return hai >= HAI_1PIN && hai <= HAI_9PIN;
}
constexpr bool is_souuzu(int hai) {
    return hai >= HAI_1SOU && hai <= HAI_9SOU;
}
constexpr bool is_jihai(int hai) {
    return hai >= HAI_TON && hai <= HAI_CHUN;
}
constexpr bool is_kazehai(int hai) {
    return hai >= HAI_TON && hai <= HAI_PEI;
}
constexpr bool is_sangenhai(int hai) {
    return hai >= HAI_HAKU && hai <= HAI_CHUN;
}
constexpr bool is_19hai(int hai) {
    return is_suujihai(hai) && (RankOf(hai) == 0 || RankOf(hai) == 8);
}
constexpr bool is_19jihai(int hai) {
    return is_19hai(hai) || is_jihai(hai);
}
constexpr bool is_shuntsu_start(int hai) {
    return is_suujihai(hai) && RankOf(hai) <= 6;
}

constexpr bool is_yakuhai(int hai, int bakaze, int jikaze) {
    return hai == HAI_TON + bakaze || hai == HAI_TON + jikaze || is_sangenhai(hai);
}

// An id outside the table reads as "no yaku".
std::string_view GetYakuName(int yaku);
int GetYakuFan(int yaku, bool isMenzen);

// What the discarder pays for a ron. Fu need not be rounded; more than 13 han count as 13.
int GetScore(int fan, int fu, bool isOya);

}  // namespace tilvane::evaluator::Mah
