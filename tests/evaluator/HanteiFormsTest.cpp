/*
 * Tests how a hand is split into winning forms, which waits a form allows and how far a hand is
 * from ready. Hands come from the text notation, with the winning tile given apart from the closed
 * ones.
 */
#include <gmock/gmock.h>

#include "evaluator/HandText.h"
#include "evaluator/HanteiForms.h"

namespace tilvane::evaluator::Hantei {
namespace {

using namespace Mah;
using testing::ElementsAre;
using testing::ElementsAreArray;

TEST(HanteiForms, ReadsThreeTripletsInARowAlsoAsRuns) {
    // The nine tiles split into triplets of 1m, 2m and 3m or into three runs of 123m. Triplets
    // come first, and a run is listed by its lowest tile, hence 111m and 7p.
    const AgariList forms = MakeAgariList(Hand("111222333m 78p 東東", "9p"));
    ASSERT_EQ(forms.size(), 2);
    EXPECT_THAT(forms[0].kotsu, ElementsAreArray(Tiles("123m")));
    EXPECT_THAT(forms[1].shuntsu, ElementsAreArray(Tiles("111m 7p")));
}

TEST(HanteiForms, TellsWinningFormsFromOthers) {
    // Taking the triplet first gives 111 and 234. Taking runs first uses up 123 and strands 1, 1
    // and 4, so only one of the two searches succeeds.
    const TehaiData tripletFirstOnly = Hand("111234m 456p 789s 東", "東");
    EXPECT_TRUE(FastCheckNormalForm_KotsuMain(tripletFirstOnly));
    EXPECT_FALSE(FastCheckNormalForm_ShuntsuMain(tripletFirstOnly));

    // Some losing hands join tiles that are merely neighbours in number: 1p is the kind right
    // after 9m, and 東南西 would be three in a row.
    const struct {
        const char *name, *hand, *win;
        bool wins;
    } cases[] = {
        {"thirteen orphans", "19m 19p 19s 東南西北白発中", "中", true},
        {"thirteen orphans and a simple", "19m 19p 19s 東南西北白発中", "2m", false},
        {"a simple and thirteen orphans", "129m 19p 19s 東南西北白発", "中", false},
        {"seven pairs", "1133m 5577p 2299s 東", "東", true},
        {"four of a kind are not two pairs", "1111m 5577p 2299s 東", "東", false},
        {"a run does not cross suits", "89m 456p 789s 東東東 白白", "1p", false},
        {"honours make no run", "東南 123m 456p 789s 白白", "西", false},
        {"a pair beside four melds", "5m pon:1m chi:2p ankan:東 minkan:白", "5m", true},
    };
    for (const auto& [name, hand, win, wins] : cases) EXPECT_EQ(FastCheckAgariForm(Hand(hand, win)), wins) << name;
}

TEST(HanteiForms, ListsEveryWaitOfAFormOnce) {
    // With 44566m and 5m both runs are 456 and give the same middle wait, listed once. In 12333m
    // the 3m completes either 123 or 333, so one form has two different waits.
    const struct {
        const char *hand, *win;
        std::vector<Machi> waits;
    } cases[] = {
        {"12m 456p 789s 東東東 白白", "3m", {MACHI_PENCHAN}},
        {"89m 456p 789s 東東東 白白", "7m", {MACHI_PENCHAN}},
        {"23m 456p 789s 東東東 白白", "1m", {MACHI_RYANMEN}},
        {"78m 456p 789s 東東東 白白", "9m", {MACHI_RYANMEN}},
        {"44566m 789s 東東東 白白", "5m", {MACHI_KANCHAN}},
        {"2344p 123m 789s 東東東", "4p", {MACHI_RYANMEN, MACHI_TANKI}},
        {"12333m 789s 東東東 白白", "3m", {MACHI_PENCHAN, MACHI_SHANPON}},
    };
    for (const auto& [text, win, waits] : cases) {
        const TehaiData hand = Hand(text, win);
        const AgariList forms = MakeAgariList(hand);
        ASSERT_EQ(forms.size(), 1) << text;
        EXPECT_THAT(MakeMachiList(forms[0], hand.Tsumohai()), ElementsAreArray(waits)) << text;
    }
}

TEST(HanteiForms, EstimatesShantenWithoutTheWinningTile) {
    // The 3m would complete the first hand, but it is not counted, so that hand is ready at 0 and
    // not already won.
    const auto shanten = [](const char* hand) { return CalcShantenValue(Hand(hand, "3m")); };
    EXPECT_THAT((std::array{shanten("12m 456p 白白 chi:7s pon:東"), shanten("1257m 456p 789s 東東東"),
                            shanten("147m 147p 147s 東南西北")}),
                ElementsAre(0, 1, 8));
}

}  // namespace
}  // namespace tilvane::evaluator::Hantei
