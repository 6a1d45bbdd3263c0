/*
 * Tests the judging of a won hand: its yaku, han, fu, score and dora, and the refusal of records
 * that make no sense. Most tests are tables whose rows pair a hand in text form with a win built
 * by ron or tsumo. Judge turns both into the evaluator's input, and fields left out of a Setting
 * keep their defaults, so a row shows only what matters to it.
 */
#include <functional>

#include <gmock/gmock.h>

#include "evaluator/HandText.h"
#include "evaluator/Hantei.h"

namespace tilvane::evaluator::Hantei {
namespace {

using namespace Mah;
using testing::ElementsAre;

// Unless a case says otherwise: the West seat in the East round, no riichi and no dora.
struct Setting {
    int jikaze = KAZE_SHA;
    Leechi leechi = LEECHI_NON;
    bool haitei = false;
    bool rinshan = false;
    bool chankan = false;
    const char* indicators = "";
};

struct Win {
    const char* tile;
    bool isRon;
    Setting setting;
};

Win ron(const char* tile, Setting setting = {}) {
    return {tile, true, setting};
}
Win tsumo(const char* tile, Setting setting = {}) {
    return {tile, false, setting};
}

// The round wind is East throughout. A hand without a reading makes value() throw, so a mistyped
// row cannot pass as a hand without yaku.
YakuData Judge(const char* text, const Win& win) {
    const Setting& setting = win.setting;
    TehaiData hand = Hand(text, win.tile);
    hand.is_ron = win.isRon;
    hand.jikaze = setting.jikaze;
    hand.leechi = setting.leechi;
    const std::vector<int> indicators = Tiles(setting.indicators);
    return YakuHantei(hand, {KAZE_TON, setting.haitei, setting.rinshan, setting.chankan, indicators}).value();
}

// The han can exceed what the listed yaku are worth: triplets of dragons and valued winds count as
// han but get no entry in the list.
struct YakuCase {
    const char* hand;
    Win win;
    std::vector<int> yaku;
    int fan;
};

void ExpectYaku(std::initializer_list<YakuCase> cases) {
    for (const YakuCase& expected : cases) {
        SCOPED_TRACE(testing::Message() << expected.hand << (expected.win.isRon ? " ron " : " tsumo ")
                                        << expected.win.tile);
        const YakuData reading = Judge(expected.hand, expected.win);
        // The order of the list is compared too, so each row names its yaku in the order in which
        // the evaluator gives them.
        EXPECT_EQ(std::vector<int>(reading.yaku_list.begin(), reading.yaku_list.end()), expected.yaku);
        EXPECT_EQ(reading.fan, expected.fan);
    }
}

// A closed hand that earns nothing by itself: the middle wait and the triplet rule out pinfu, and
// 789s and 北 rule out tanyao. Whatever a row finds must come from the way it was won.
constexpr const char* NO_YAKU = "13m 456p 789s 222s 北北";

TEST(Hantei, AwardsTheYakuOfHowAHandWasWon) {
    // The flags count only with the matching kind of win: chankan does nothing for a tsumo, and
    // rinshan with chankan on a ron gives neither. On the last tile, haitei or houtei stands alone
    // beside the other flags. In the last row the open kan costs the hand its tsumo yaku.
    ExpectYaku({
        {NO_YAKU, ron("2m"), {}, 0},
        {NO_YAKU, ron("2m", {.leechi = LEECHI_LEECHI}), {YAKU_LEECHI}, 1},
        {NO_YAKU, ron("2m", {.leechi = LEECHI_LEECHI_IPPATSU}), {YAKU_LEECHI, YAKU_IPPATSU}, 2},
        {NO_YAKU, ron("2m", {.leechi = LEECHI_DOUBLEE}), {YAKU_DOUBLEE}, 2},
        {NO_YAKU, tsumo("2m", {.leechi = LEECHI_DOUBLEE_IPPATSU}), {YAKU_DOUBLEE, YAKU_IPPATSU, YAKU_TSUMO}, 4},
        {NO_YAKU, tsumo("2m", {.haitei = true, .rinshan = true}), {YAKU_TSUMO, YAKU_HAITEI}, 2},
        {NO_YAKU, ron("2m", {.haitei = true, .chankan = true}), {YAKU_HOUTEI}, 1},
        {NO_YAKU, ron("2m", {.chankan = true}), {YAKU_CHANKAN}, 1},
        {NO_YAKU, tsumo("2m", {.chankan = true}), {YAKU_TSUMO}, 1},
        {NO_YAKU, ron("2m", {.rinshan = true, .chankan = true}), {}, 0},
        {"13m 456p 789s 北北 minkan:2s", tsumo("2m", {.rinshan = true}), {YAKU_RINSHANKAIHOU}, 1},
    });
}

TEST(Hantei, AwardsTheYakuOfRuns) {
    // Neighbouring rows often differ in one thing. A pair of 西, the seat wind, prevents pinfu
    // where 北 allows it; 78p with 9p ends in a terminal where 6p does not; and an open sansyoku
    // falls from 2 han to 1. The four runs of 123m are won on an edge wait, so they bring no
    // pinfu.
    ExpectYaku({
        {"34m 234p 223344s 88s", ron("2m"), {YAKU_TANYAO, YAKU_PINFU, YAKU_IPEIKO, YAKU_SANSYOKU}, 5},
        {"34m 223344s 88s chi:2p", ron("2m"), {YAKU_SANSYOKU}, 1},
        {"34m 456p 567s 88s ankan:9p", ron("2m"), {}, 0},
        {"23m 456p 567789s 西西", ron("1m"), {}, 0},
        {"23m 456p 567789s 北北", ron("1m"), {YAKU_PINFU}, 1},
        {"12345678p 123s 99m", ron("9p"), {YAKU_PINFU, YAKU_IKKI}, 3},
        {"45678p 123s 99m chi:1p", ron("9p"), {YAKU_IKKI}, 1},
        {"456789m 13p 234s 99s", ron("2p"), {}, 0},
        {"112233m 77889p 11s", ron("9p"), {YAKU_PINFU, YAKU_RYANPEIKO, YAKU_JYUNCHAN}, 7},
        {"11112222333m 55p", ron("3m"), {YAKU_RYANPEIKO}, 3},
        {"123m 78p 999s 11s chi:7m", ron("9p"), {YAKU_JYUNCHAN}, 2},
        {"123789m 78p 999s 北北", ron("9p"), {YAKU_CHANTA}, 2},
        {"123789m 78p 999s 北北", ron("6p"), {}, 0},
        {"123345m 78m 北北 pon:南", ron("6m"), {YAKU_HONITSU}, 2},
        {"123345m 78m 99m pon:2m", ron("6m"), {YAKU_CHINITSU}, 5},
        {"1112345678m 999m", tsumo("1m"), {YAKU_CHUREN}, 13},
        {"1122345678m 999m", ron("3m"), {YAKU_IPEIKO, YAKU_IKKI, YAKU_CHINITSU}, 9},
    });
}

TEST(Hantei, AwardsTheYakuOfTriplets) {
    // A triplet finished by ron counts as open, so the same tiles give YAKU_SANANKO by tsumo only,
    // unless three others were closed before. A closed kan counts as a closed triplet, an open one
    // does not. 西 is worth 1 han to the West seat, and 東 is worth 2 to East in the East round,
    // both with an empty list.
    ExpectYaku({
        {"5s pon:1m pon:9m pon:1p pon:9p", ron("5s"), {YAKU_TOITOI}, 2},
        {"北 pon:1m pon:9m pon:1p pon:1s", ron("北"), {YAKU_SANSYOKUDOUKOKU, YAKU_TOITOI, YAKU_HONRO}, 6},
        {"222555m 8899m 123p", ron("8m"), {}, 0},
        {"222555m 8899m 123p", tsumo("8m"), {YAKU_TSUMO, YAKU_SANANKO}, 3},
        {"222555m 8899p 333s", ron("8p"), {YAKU_TOITOI, YAKU_SANANKO}, 4},
        {"23m 99s ankan:2p ankan:5p minkan:7s", ron("1m"), {YAKU_SANKANTSU}, 2},
        {"23m 99s ankan:2p ankan:5p ankan:7s", ron("1m"), {YAKU_SANANKO, YAKU_SANKANTSU}, 4},
        {"23m 456p 中中 白白白 pon:発", ron("1m"), {YAKU_SYOUSANGEN}, 4},
        {"23m 456p 99s pon:西 pon:北", ron("1m"), {}, 1},
        {"23m 456p 99s pon:東 pon:北", ron("1m", {.jikaze = KAZE_TON}), {}, 2},
    });
}

TEST(Hantei, AwardsTheYakuOfSevenPairs) {
    // Seven pairs bring 2 han and add up with yaku of the tiles: 2 + 6 in one suit, or 2 + 3 + 2
    // with honours and terminals only.
    ExpectYaku({
        {"2244m 5577p 3388s 6s", tsumo("6s"), {YAKU_CHITOITSU, YAKU_TSUMO, YAKU_TANYAO}, 4},
        {"1122445577889m", ron("9m"), {YAKU_CHITOITSU, YAKU_CHINITSU}, 8},
        {"112244557788m 中", ron("中"), {YAKU_CHITOITSU, YAKU_HONITSU}, 5},
        {"1199m 東東南南白白発発中", ron("中"), {YAKU_CHITOITSU, YAKU_HONITSU, YAKU_HONRO}, 7},
    });
}

TEST(Hantei, AwardsYakumanAloneAndWithoutDora) {
    // Riichi, the last tile and three dora indicators would all add han to an ordinary hand; here
    // none of them may show in the result.
    constexpr Setting RICH = {.leechi = LEECHI_LEECHI, .haitei = true, .indicators = "9m 北 1s"};
    // Each yakuman is worth 13 han and they add up, to 52 for four of them. Near misses are
    // included: 5s is not green, so that hand stays at 3 han, and a pon of 1p spoils the nine
    // gates where a closed kan does not.
    ExpectYaku({
        {"19m 19p 19s 東南西北白発中", tsumo("1m", RICH), {YAKU_KOKUSHI}, 13},
        {"東東南南西西北北白白発発中", tsumo("中", RICH), {YAKU_TSUISO}, 13},
        {"東東東 南南南 西西西 白白白 発", tsumo("発", RICH), {YAKU_TSUISO, YAKU_SUANKO}, 26},
        {"111555m 888p 333s 9s", ron("9s", RICH), {YAKU_SUANKO}, 13},
        {"223344s 666s 88s 発発", ron("発", RICH), {YAKU_RYUISO}, 13},
        {"234s 666s 88s 34s pon:発", ron("5s"), {YAKU_HONITSU}, 3},
        {"東東東 南南南 1m pon:西 pon:北", ron("1m"), {YAKU_DAISUSHI}, 13},
        {"東東東 南南南 北北 23m pon:西", ron("1m"), {YAKU_SYOUSUSHI}, 13},
        {"白白白 発発 23499m pon:中", ron("発"), {YAKU_DAISANGEN}, 13},
        {"1112345678999p", ron("5p", RICH), {YAKU_CHUREN}, 13},
        {"2345678999p ankan:1p", ron("2p"), {YAKU_CHUREN}, 13},
        {"2345678999p pon:1p", ron("2p"), {YAKU_CHINITSU}, 5},
        {"111999m 11p 99s pon:1s", ron("1p"), {YAKU_CHINROTO}, 13},
        {"5m ankan:1m ankan:3p ankan:7s minkan:東", ron("5m"), {YAKU_SUKANTSU}, 13},
        {"白 ankan:東 ankan:南 ankan:西 ankan:北",
         ron("白"),
         {YAKU_TSUISO, YAKU_SUANKO, YAKU_DAISUSHI, YAKU_SUKANTSU},
         52},
    });
}

TEST(Hantei, ListsTheHanOfEachYakuForAnOpenOrAClosedHand) {
    // The closed hand has 1 for the tsumo, 2 for the straight and 3 for the half flush. Opened, it
    // loses the tsumo, and the other two drop by one each.
    EXPECT_THAT(Judge("12345678p 北北北 南南", tsumo("9p")).fan_list, ElementsAre(1, 2, 3));
    EXPECT_THAT(Judge("12345678p 南南 pon:北", tsumo("9p")).fan_list, ElementsAre(1, 2));
}

TEST(Hantei, CountsFuAndValuesTheBestReading) {
    constexpr Setting DEALER = {.jikaze = KAZE_TON};
    constexpr const char* PAIRS = "1144m 5577p 3388s 6s";
    // The fu are expected before rounding, while the score uses them rounded up to the next ten,
    // apart from the 25 of seven pairs. The first row has 20, 10 for a closed ron, 2 for the wait
    // and 4 for the triplet, which makes 36. The kans give 20 + 32 + 16 + 16 = 84, paid as 90: 90
    // x 16 x 4 = 5760, rounded up to 5800.
    const struct {
        const char* name;
        const char* hand;
        Win win;
        int fan, fu, score;
    } cases[] = {
        {"closed ron, middle wait, simple triplet", NO_YAKU, ron("2m"), 0, 36, 0},
        {"edge wait, honour triplet, dragon pair", "12m 456p 789s 東東東 白白", ron("3m"), 1, 42, 1600},
        {"a tsumo adds four", "13m 456p 234789s 北北", tsumo("2m"), 1, 26, 1000},
        {"a drawn dragon pair counts twice", "123m 456p 234789s 中", tsumo("中"), 1, 30, 1000},
        {"a double wind pair counts once", "13m 456p 234789s 東東", ron("2m", DEALER), 0, 34, 0},
        {"pinfu by ron", "23m 456p 234789s 北北", ron("1m"), 1, 30, 1000},
        {"pinfu by tsumo", "23m 456p 234789s 北北", tsumo("1m", DEALER), 2, 20, 2000},
        {"a triplet completed by ron is open", "99m 456p 234s 北北 pon:白", ron("9m"), 1, 28, 1000},
        {"kans", "23m 55s ankan:9p ankan:2p minkan:北", ron("1m"), 2, 84, 5800},
        {"1 han 20 fu pays as 30 fu", "45678p 123s 99m chi:1p", ron("9p"), 1, 30, 1000},
        {"also to the dealer", "45678p 123s 99m chi:1p", ron("9p", DEALER), 1, 30, 1500},
        {"a dora leaves it at 20 fu", "45678p 123s 99m chi:1p", ron("9p", {.indicators = "1s"}), 2, 20, 1300},
        {"seven pairs", PAIRS, ron("6s"), 2, 25, 1600},
        {"seven pairs, 3 han", PAIRS, tsumo("6s", DEALER), 3, 25, 4800},
        {"seven pairs, 4 han", PAIRS, ron("6s", {.indicators = "5s"}), 4, 25, 6400},
        {"seven pairs, mangan", PAIRS, tsumo("6s", {.indicators = "5s"}), 5, 25, 8000},
        {"thirteen orphans has no pair fu", "19m 19p 19s 東南西北白発中", ron("中"), 13, 32, 32000},
        {"double yakuman", "東東東 南南南 西西西 白白白 発", tsumo("発", DEALER), 26, 62, 96000},
        {"two double runs beat seven pairs", "223344m 556677p 北", ron("北"), 3, 32, 5200},
        {"pinfu beats the single wait", "2344p 123m 234789s", ron("4p"), 1, 30, 1000},
        {"triplets beat equal runs", "111222333m 78p 北北", ron("6p"), 2, 46, 3200},
        // Read as triplets, this is a mangan too, of 4 han 48 fu.
        {"of equal values, more han", "111222333m 89p 北北", ron("7p", {.leechi = LEECHI_DOUBLEE}), 5, 32, 8000},
        {"of equal readings, the first", "2344p 123m 234s pon:白", ron("4p"), 1, 24, 1000},
        {"dora have no say in the choice", "2344p 123m 789s 888m", ron("4p", {.indicators = "1m"}), 1, 34, 1300},
    };
    for (const auto& [name, hand, win, fan, fu, score] : cases) {
        const YakuData reading = Judge(hand, win);
        // The three numbers are compared together because a wrong choice of reading may change the
        // fu alone: 2344p with 白 pays 1000 either way, at 24 fu or at 26.
        EXPECT_EQ(std::tie(reading.fan, reading.fu, reading.score), std::tie(fan, fu, score)) << name;
    }
}

TEST(Hantei, CountsDoraInEveryTileOfTheHand) {
    // Dora are counted in closed tiles, melds and the winning tile alike. Indicator 2m points to
    // the 3m just won, 6p to the 7p inside the chi of 567p, and 中 to all four 白 of the kan. A
    // repeated indicator counts its tile again.
    const struct {
        const char* indicators;
        int dora;
    } cases[] = {{"9m", 1}, {"9m 9m", 2}, {"2m", 1}, {"6p", 1}, {"北", 3}, {"中", 4}, {"8s", 2}, {"9s 発 7p", 0}};
    for (const auto& [indicators, dora] : cases) {
        EXPECT_EQ(Judge("12m 99s chi:5p pon:東 ankan:白", ron("3m", {.indicators = indicators})).dora_num, dora)
            << indicators;
    }
}

TEST(Hantei, FindsNoReadingInARecordOutOfRange) {
    const TehaiData sound = Hand("13m 456p 北北 chi:7s pon:2s", "2m");
    // The undamaged hand must be readable, or the refusals below would prove nothing about the
    // damage.
    ASSERT_TRUE(YakuHantei(sound, {}));

    // Each entry breaks one thing in a hand of 7 closed tiles and 2 melds, which count as 13. An
    // eighth tile or a missing meld upsets that sum, a chi from 8s would run past 9s, and a pon of
    // 北 beside the pair makes five.
    const std::pair<const char*, std::function<void(TehaiData&)>> damages[] = {
        {"negative count", [](TehaiData& hand) { hand.tehai_num = -1; }},
        {"huge count", [](TehaiData& hand) { hand.tehai_num = 1000; }},
        {"a tile too many", [](TehaiData& hand) { hand.AddClosedTile(HAI_CHUN); }},
        {"a meld too few", [](TehaiData& hand) { hand.nakihai.erase(hand.nakihai.begin()); }},
        {"closed tile", [](TehaiData& hand) { hand.tehai[0] = HAI_URA; }},
        {"negative tile", [](TehaiData& hand) { hand.tehai[0] = -7; }},
        {"no winning tile", [](TehaiData& hand) { hand.SetTsumohai(HAI_NON); }},
        {"chi from an eight",
         [](TehaiData& hand) {
             *hand.nakihai.begin() = {NAKI_CHI, HAI_8SOU};
         }},
        {"chi of honours",
         [](TehaiData& hand) {
             *hand.nakihai.begin() = {NAKI_CHI, HAI_CHUN};
         }},
        {"meld tile",
         [](TehaiData& hand) {
             *hand.nakihai.begin() = {NAKI_PON, 64};
         }},
        {"a fifth copy",
         [](TehaiData& hand) {
             *hand.nakihai.begin() = {NAKI_PON, HAI_PEI};
         }},
        {"seat wind", [](TehaiData& hand) { hand.jikaze = 99; }},
    };
    for (const auto& [name, damage] : damages) {
        // Works on a fresh copy, so damages never add up.
        TehaiData hand = sound;
        damage(hand);
        EXPECT_FALSE(YakuHantei(hand, {})) << name;
    }
    // The round wind and the indicators come with the situation and not with the hand, so they are
    // tried on the sound one.
    EXPECT_FALSE(YakuHantei(sound, {.bakaze = -1}));
    EXPECT_FALSE(YakuHantei(sound, {.doraIndicators = std::array{HAI_URA}}));
}

}  // namespace
}  // namespace tilvane::evaluator::Hantei
