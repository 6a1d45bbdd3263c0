/*
 * Decides which yaku a reading has by testing sets of tile kinds held as bits. MakeShape condenses
 * the reading and the hand into a Shape, the small checks each test one yaku on it, and the rule
 * tables tie the checks to yaku ids in order of award. SearchAndAddYaku drives this: yakuman come
 * first and end the search if one is found, and only then come riichi, the winning tile, the
 * ordinary yaku and yakuhai. The reading must already have its pair, sets and wait.
 */
#include "evaluator/HanteiYaku.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <span>

#include "evaluator/Histogram.h"

namespace tilvane::evaluator::Hantei {

using namespace Mah;

namespace {

// A set of tile kinds, one bit for each code.
using KindSet = std::uint64_t;

// The code must be a real tile: HAI_NON would be a shift by a negative number.
constexpr KindSet Kind(int hai) {
    return KindSet{1} << hai;
}

constexpr KindSet KindsWhere(bool (*test)(int)) {
    KindSet kinds = 0;
    for (int hai = 0; hai < HAI_KINDS; ++hai) kinds |= test(hai) ? Kind(hai) : 0;
    return kinds;
}

constexpr std::array SUITS = {KindsWhere(is_wanzu), KindsWhere(is_pinzu), KindsWhere(is_souuzu)};
constexpr KindSet HONOURS = KindsWhere(is_jihai);
constexpr KindSet WINDS = KindsWhere(is_kazehai);
constexpr KindSet DRAGONS = KindsWhere(is_sangenhai);
constexpr KindSet TERMINALS = KindsWhere(is_19hai);
constexpr KindSet GREENS =
    Kind(HAI_2SOU) | Kind(HAI_3SOU) | Kind(HAI_4SOU) | Kind(HAI_6SOU) | Kind(HAI_8SOU) | Kind(HAI_HATSU);
// The lowest tiles of 1-2-3 and 7-8-9. Their ranks are 0 and 6, the only multiples of six among
// the starts of runs.
constexpr KindSet OUTSIDE_RUNS = KindsWhere([](int hai) { return is_shuntsu_start(hai) && RankOf(hai) % 6 == 0; });

// An empty set of kinds passes, so a caller that needs at least one has to ask for it separately.
constexpr bool Within(KindSet kinds, KindSet allowed) {
    return (kinds & ~allowed) == 0;
}

// A reading, with its tiles sorted into the sets that the yaku are defined on.
struct Shape {
    const YakuData& yaku;
    const TehaiData& tehai;
    int bakaze;
    KindSet tiles = 0;     // every kind in the hand, melds included
    KindSet runs = 0;      // by lowest tile
    KindSet triplets = 0;  // kans included
};

Shape MakeShape(const YakuData& yaku, const TehaiData& tehai, int bakaze) {
    Shape shape{yaku, tehai, bakaze};
    shape.tiles = Kind(yaku.atama);
    for (const int hai : tehai.ClosedTiles()) shape.tiles |= Kind(hai);
    // Equal runs fall on the same bit, so their number is lost here, and CountDoubleRuns goes back
    // to the sets for it.
    for (const MentsuData& set : yaku.mentsu) (set.isShuntsu() ? shape.runs : shape.triplets) |= Kind(set.hai);
    // Each run is widened from its lowest tile to all three: a 3-4-5 pin is bit 11 and adds bits
    // 12 and 13. Seven pairs bring no sets, so their kinds come from the closed tiles and the pair
    // above.
    shape.tiles |= shape.triplets | shape.runs | shape.runs << 1 | shape.runs << 2;
    return shape;
}

// One bit is one triplet, because four copies of a tile cannot make two triplets.
int CountTriplets(const Shape& shape, KindSet among) {
    return std::popcount(shape.triplets & among);
}

// A triplet completed by ron is a minko and does not count here, so the same tiles can give suanko
// on a tsumo and less on a ron.
int CountClosedTriplets(const Shape& shape) {
    return shape.yaku.AnkoNum() + shape.yaku.AnkanNum();
}

int CountKans(const Shape& shape) {
    return shape.yaku.AnkanNum() + shape.yaku.MinkanNum();
}

// How many disjoint pairs of equal runs a closed hand has.
int CountDoubleRuns(const Shape& shape) {
    if (!shape.yaku.is_menzen) return 0;
    int doubles = 0;
    KindSet unmatched = 0;
    for (const MentsuData& set : shape.yaku.mentsu) {
        if (!set.isAnshun()) continue;
        if ((unmatched & Kind(set.hai)) != 0) ++doubles;
        // The bit flips with every run of that kind, so a run is matched only once: three equal
        // runs give one double, four give two.
        unmatched ^= Kind(set.hai);
    }
    return doubles;
}

bool HasOneSuit(const Shape& shape) {
    // Honours belong to no suit and are ignored here; the callers test for them.
    return std::ranges::count_if(SUITS, [&](KindSet suit) { return (shape.tiles & suit) != 0; }) == 1;
}

bool HasRankInEverySuit(KindSet kinds) {
    // The shifts lay pin and sou over wan, and the mask drops whatever else lands above. Triplets
    // of 3 wan, 3 pin and 3 sou are bits 2, 11 and 20, and all meet at bit 2.
    return (kinds & kinds >> HAI_1PIN & kinds >> HAI_1SOU & SUITS[0]) != 0;
}

// The pair and every set hold one of these kinds, and at least one set is a run.
bool IsOutsideHand(const Shape& shape, KindSet ends) {
    // Asking for a run keeps this apart from CheckHonro, whose hands hold only terminals and
    // honours and so have none.
    return shape.runs != 0 && Within(shape.runs, OUTSIDE_RUNS) && Within(shape.triplets | Kind(shape.yaku.atama), ends);
}

bool CheckTsuiso(const Shape& shape) {
    return Within(shape.tiles, HONOURS);
}
bool CheckSuanko(const Shape& shape) {
    return CountClosedTriplets(shape) == 4;
}
bool CheckRyuiso(const Shape& shape) {
    return Within(shape.tiles, GREENS);
}
bool CheckDaisushi(const Shape& shape) {
    return CountTriplets(shape, WINDS) == 4;
}
bool CheckShousushi(const Shape& shape) {
    return is_kazehai(shape.yaku.atama) && CountTriplets(shape, WINDS) == 3;
}
bool CheckDaisangen(const Shape& shape) {
    return CountTriplets(shape, DRAGONS) == 3;
}
bool CheckChinroto(const Shape& shape) {
    return Within(shape.tiles, TERMINALS);
}
bool CheckSukantsu(const Shape& shape) {
    return CountKans(shape) == 4;
}

// House rule: a closed kan may stand for the three ones or the three nines.
bool CheckChuren(const Shape& shape) {
    // The tiles must equal a whole suit: all nine kinds present and nothing else.
    if (!shape.yaku.is_menzen || std::ranges::find(SUITS, shape.tiles) == SUITS.end()) return false;
    const Histogram hist = MakeFullHistogram(shape.tehai);
    // The pair gives the suit: 5 pin is 13, 13 / 9 = 1, so the one is 9 and the nine is 17.
    const int one = SuitOf(shape.yaku.atama) * SUIT_SIZE;
    return hist[one] >= 3 && hist[one + 8] >= 3;
}

// House rule: all simples needs a closed hand.
bool CheckTanyao(const Shape& shape) {
    return shape.yaku.is_menzen && (shape.tiles & (TERMINALS | HONOURS)) == 0;
}

// The wait is part of the test, so machi_type must be set before the yaku are searched, and two
// waits of the same form can differ in pinfu.
bool CheckPinfu(const Shape& shape) {
    const YakuData& yaku = shape.yaku;
    return yaku.is_menzen && yaku.machi_type == MACHI_RYANMEN && yaku.AnshunNum() == 4 &&
           !is_yakuhai(yaku.atama, shape.bakaze, yaku.jikaze);
}

bool CheckIkki(const Shape& shape) {
    constexpr KindSet ONES = Kind(HAI_1WAN) | Kind(HAI_1PIN) | Kind(HAI_1SOU);
    // Runs starting at the one, the four and the seven of a suit meet at its one. Without the
    // mask, runs from 4 wan, 7 wan and 1 pin, bits 3, 6 and 9, would pass as well.
    return (shape.runs & shape.runs >> 3 & shape.runs >> 6 & ONES) != 0;
}

bool CheckRyanpeiko(const Shape& shape) {
    return CountDoubleRuns(shape) == 2;
}
bool CheckIpeiko(const Shape& shape) {
    return CountDoubleRuns(shape) == 1;
}
bool CheckSansyoku(const Shape& shape) {
    return HasRankInEverySuit(shape.runs);
}
bool CheckSansyokuDoukoku(const Shape& shape) {
    return HasRankInEverySuit(shape.triplets);
}
bool CheckToitoi(const Shape& shape) {
    // Seven pairs have no runs either, but this check is only in the table for normal forms.
    return shape.runs == 0;
}
bool CheckHonro(const Shape& shape) {
    return Within(shape.tiles, TERMINALS | HONOURS);
}
bool CheckChinitsu(const Shape& shape) {
    return (shape.tiles & HONOURS) == 0 && HasOneSuit(shape);
}
bool CheckHonitsu(const Shape& shape) {
    return (shape.tiles & HONOURS) != 0 && HasOneSuit(shape);
}
bool CheckJyunchan(const Shape& shape) {
    return IsOutsideHand(shape, TERMINALS);
}
bool CheckChanta(const Shape& shape) {
    // The demand for an honour keeps this apart from CheckJyunchan, which allows none in the pair
    // or the sets.
    return (shape.tiles & HONOURS) != 0 && IsOutsideHand(shape, TERMINALS | HONOURS);
}
bool CheckShousangen(const Shape& shape) {
    return is_sangenhai(shape.yaku.atama) && CountTriplets(shape, DRAGONS) == 2;
}
bool CheckSananko(const Shape& shape) {
    return CountClosedTriplets(shape) == 3;
}
bool CheckSankantsu(const Shape& shape) {
    return CountKans(shape) == 3;
}

// The rules of a table are tested independently and no hit stops the others, so exclusion has to
// be built into the checks themselves.
struct Rule {
    Yaku yaku;
    bool (*holds)(const Shape&);
};

// Each table is in the order of award. Where one yaku supersedes another, their tests exclude each other.
constexpr Rule CHITOI_YAKUMAN[] = {{YAKU_TSUISO, CheckTsuiso}};

constexpr Rule CHITOI_YAKU[] = {
    {YAKU_TANYAO, CheckTanyao},
    {YAKU_CHINITSU, CheckChinitsu},
    {YAKU_HONITSU, CheckHonitsu},
    {YAKU_HONRO, CheckHonro},
};

constexpr Rule NORMAL_YAKUMAN[] = {
    {YAKU_TSUISO, CheckTsuiso},     {YAKU_SUANKO, CheckSuanko},       {YAKU_RYUISO, CheckRyuiso},
    {YAKU_DAISUSHI, CheckDaisushi}, {YAKU_SYOUSUSHI, CheckShousushi}, {YAKU_DAISANGEN, CheckDaisangen},
    {YAKU_CHUREN, CheckChuren},     {YAKU_CHINROTO, CheckChinroto},   {YAKU_SUKANTSU, CheckSukantsu},
};

constexpr Rule NORMAL_YAKU[] = {
    {YAKU_TANYAO, CheckTanyao},       {YAKU_PINFU, CheckPinfu},           {YAKU_RYANPEIKO, CheckRyanpeiko},
    {YAKU_IPEIKO, CheckIpeiko},       {YAKU_SANSYOKU, CheckSansyoku},     {YAKU_SANSYOKUDOUKOKU, CheckSansyokuDoukoku},
    {YAKU_IKKI, CheckIkki},           {YAKU_TOITOI, CheckToitoi},         {YAKU_HONRO, CheckHonro},
    {YAKU_CHINITSU, CheckChinitsu},   {YAKU_HONITSU, CheckHonitsu},       {YAKU_JYUNCHAN, CheckJyunchan},
    {YAKU_CHANTA, CheckChanta},       {YAKU_SYOUSANGEN, CheckShousangen}, {YAKU_SANANKO, CheckSananko},
    {YAKU_SANKANTSU, CheckSankantsu},
};

// Gives the number of yaku awarded.
int Award(YakuData& yaku, const Shape& shape, std::span<const Rule> rules) {
    const int before = yaku.YakuNum();
    for (const Rule& rule : rules) {
        if (rule.holds(shape)) yaku.AddYaku(rule.yaku);
    }
    // Counting by difference leaves out what the list held before, such as the seven pairs yaku.
    return yaku.YakuNum() - before;
}

// Ippatsu is added on top of either kind of riichi, never in place of it.
void AwardLeechi(YakuData& yaku, Leechi leechi) {
    if (leechi == LEECHI_LEECHI || leechi == LEECHI_LEECHI_IPPATSU) yaku.AddYaku(YAKU_LEECHI);
    if (leechi == LEECHI_DOUBLEE || leechi == LEECHI_DOUBLEE_IPPATSU) yaku.AddYaku(YAKU_DOUBLEE);
    if (leechi == LEECHI_LEECHI_IPPATSU || leechi == LEECHI_DOUBLEE_IPPATSU) yaku.AddYaku(YAKU_IPPATSU);
}

void AwardWinningTile(YakuData& yaku, const Situation& situation) {
    if (yaku.is_menzen && !yaku.is_ron) yaku.AddYaku(YAKU_TSUMO);

    // At most one of these is awarded, the last tile taking precedence over the other two. The
    // tsumo yaku above is independent and can join it.
    if (situation.is_haitei) {
        yaku.AddYaku(yaku.is_ron ? YAKU_HOUTEI : YAKU_HAITEI);
    } else if (situation.is_rinshan) {
        if (!yaku.is_ron) yaku.AddYaku(YAKU_RINSHANKAIHOU);
    } else if (situation.is_chankan && yaku.is_ron) {
        yaku.AddYaku(YAKU_CHANKAN);
    }
}

// A wind that is both the prevailing and the seat wind counts twice.
int CountYakuhai(const Shape& shape) {
    // Winds are 0 to 3; a 4 would reach the first dragon. With East as both winds, a triplet of
    // East is found by both wind terms and gives 2.
    return CountTriplets(shape, DRAGONS) + CountTriplets(shape, Kind(HAI_TON + shape.bakaze)) +
           CountTriplets(shape, Kind(HAI_TON + shape.yaku.jikaze));
}

}  // namespace

void SearchAndAddYaku(YakuData& yaku, const TehaiData& tehai, const Situation& situation) {
    // The reading already holds its yaku from KokushiHanteiRoutine, so only the count is missing.
    if (yaku.is_kokushi_form) {
        yaku.yakuman_num = 1;
        return;
    }

    using Rules = std::span<const Rule>;
    const Shape shape = MakeShape(yaku, tehai, situation.bakaze);
    // The tables differ in length and therefore in type; the spans give both branches of the
    // choice one type. The number awarded becomes the multiplier of the yakuman score.
    yaku.yakuman_num = Award(yaku, shape, yaku.is_chitoi_form ? Rules(CHITOI_YAKUMAN) : Rules(NORMAL_YAKUMAN));
    if (yaku.yakuman_num > 0) {
        // Seven pairs entered the list when the reading was made, and would otherwise stand beside
        // the yakuman.
        yaku.DeleteYaku(YAKU_CHITOITSU);
        return;
    }

    AwardLeechi(yaku, tehai.leechi);
    AwardWinningTile(yaku, situation);
    Award(yaku, shape, yaku.is_chitoi_form ? Rules(CHITOI_YAKU) : Rules(NORMAL_YAKU));
    yaku.yakuhai_num = CountYakuhai(shape);
    // Kept as a flag besides the list entry, because CalcFu chooses the fixed pinfu fu by it.
    // Seven pairs are always a single wait, so they get false.
    yaku.has_pinfu = CheckPinfu(shape);
}

}  // namespace tilvane::evaluator::Hantei
