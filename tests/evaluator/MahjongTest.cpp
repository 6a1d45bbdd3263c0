/*
 * Exercises the hand, its reading and the game state that joins them. The first tests work on the
 * hand and reading types directly, with hands written as text. The later ones go through Mahjong,
 * whose wall limits which tiles a hand can take and whose round settings decide what a finished
 * hand is worth.
 */
#include <gmock/gmock.h>

#include "evaluator/HandText.h"
#include "evaluator/Mahjong.h"

namespace tilvane::evaluator {
namespace {

using namespace Mah;
using testing::Each;
using testing::ElementsAre;
using testing::ElementsAreArray;

TEST(TehaiData, StaysClosedWithClosedKansAndTakesNoFifthMeld) {
    TehaiData hand = Hand("ankan:1m ankan:2m ankan:3m ankan:4m", "東");
    // Four kans fill the hand, so this pon must be ignored; had it been taken, the hand would no
    // longer be closed.
    hand.AddPon(HAI_CHUN);
    EXPECT_EQ(hand.NakihaiNum(), 4);
    EXPECT_TRUE(hand.is_menzen);
}

TEST(TehaiData, KeepsTheKindOfRiichiWhenIppatsuEnds) {
    for (const bool isDouble : {false, true}) {
        TehaiData hand;
        hand.SetLeechiIppatsu(isDouble);
        EXPECT_EQ(hand.leechi, isDouble ? LEECHI_DOUBLEE_IPPATSU : LEECHI_LEECHI_IPPATSU);
        hand.DropIppatsu();
        EXPECT_EQ(hand.leechi, isDouble ? LEECHI_DOUBLEE : LEECHI_LEECHI);
    }
}

TEST(YakuData, StaysBlankWithoutFourSets) {
    const YakuData reading = YakuData::Create(Hand("東 pon:1m", "東"), {.atama = HAI_TON});
    EXPECT_EQ(reading.atama, HAI_NON);
    EXPECT_EQ(reading.MentsuNum(), 0);
}

TEST(Mahjong, CarriesNothingPastInitAndKeepsItsReadingOnAFailure) {
    const TehaiData hand = Hand("23m 456p 789s 99p pon:南", "1m");
    Mahjong mahjong;
    mahjong.m_Tehai = hand;
    mahjong.m_Bakaze = KAZE_NAN;
    mahjong.m_IsHaitei = mahjong.m_IsChankan = true;
    // The last slot, so Init must clear the indicators to the end.
    mahjong.m_DoraIndicator.back() = HAI_TON;
    ASSERT_TRUE(mahjong.YHM_YakuHantei(true));
    EXPECT_THAT(mahjong.m_Yaku.yaku_list, ElementsAre(YAKU_HOUTEI));
    // One for the last discard, one for the round wind and three for the 南 pon, which the 東
    // indicator makes dora.
    EXPECT_EQ(mahjong.m_Yaku.fan, 5);

    mahjong.Init();
    EXPECT_FALSE(mahjong.YHM_YakuHantei(true));
    EXPECT_EQ(mahjong.m_Yaku.fan, 5);

    mahjong.m_Tehai = hand;
    ASSERT_TRUE(mahjong.YHM_YakuHantei(true));
    EXPECT_EQ(mahjong.m_Yaku.fan, 0);
}

TEST(Mahjong, BuildsAHandFromTheCopiesLeftInItsWall) {
    Mahjong mahjong;
    // This uses up all four 3 pin, so the run from 1 pin, a draw and an indicator of that tile
    // must fail below.
    ASSERT_TRUE(mahjong.YHM_MakeAnkan(HAI_3PIN));
    EXPECT_FALSE(mahjong.YHM_MakeChi(HAI_1PIN));
    EXPECT_FALSE(mahjong.YHM_MakeChi(HAI_8SOU));
    EXPECT_FALSE(mahjong.YHM_Tsumo(HAI_3PIN));
    EXPECT_FALSE(mahjong.YHM_SetDoraIndicator(0, HAI_3PIN));
    ASSERT_TRUE(mahjong.YHM_MakeChi(HAI_1SOU));
    ASSERT_TRUE(mahjong.YHM_MakePon(HAI_CHUN));
    // Three melds leave room for four closed tiles and the drawn one, here 9m; after that nothing
    // more fits.
    for (const int hai : Tiles("東 3m 2m 東 9m")) ASSERT_TRUE(mahjong.YHM_Tsumo(hai));
    EXPECT_FALSE(mahjong.YHM_Tsumo(HAI_1WAN));
    EXPECT_FALSE(mahjong.YHM_MakeMinkan(HAI_PEI));
    EXPECT_FALSE(mahjong.YHM_Nurikae(HAI_1WAN, 4));
    EXPECT_FALSE(mahjong.YHM_SetDoraIndicator(DORA_MAX, HAI_2PIN));

    ASSERT_TRUE(mahjong.YHM_Nurikae(HAI_1WAN, TehaiData::TSUMO_SLOT));
    ASSERT_TRUE(mahjong.YHM_SetDoraIndicator(0, HAI_PEI));
    ASSERT_TRUE(mahjong.YHM_SetDoraIndicator(0, HAI_2PIN));
    mahjong.YHM_Leepai();
    const auto closed = mahjong.m_Tehai.ClosedTiles();
    EXPECT_THAT(Tiles("23m 東東"), ElementsAreArray(closed.begin(), closed.end()));
    // The 15 are a kan of 4, a chi and a pon of 3 each, and 5 closed tiles. The replaced 9m and 北
    // went back to the wall.
    EXPECT_EQ(mahjong.NokoriNum(), 136 - 14 - 15 - 1);
    ASSERT_TRUE(mahjong.YHM_YakuHantei(false));
    EXPECT_EQ(mahjong.m_Yaku.dora_num, 4);
}

TEST(Mahjong, DrawsEachTileOnceAndStopsAtTheDeadWall) {
    Mahjong mahjong;
    std::array<int, HAI_KINDS> drawn{};
    for (unsigned draw = 0; draw < 136; ++draw) {
        // 136 less the 14 of the dead wall.
        if (draw == 122) {
            EXPECT_EQ(mahjong.GetHaiFromYama(0), HAI_NON);
            mahjong.SetWangpaiNum(0);
        }
        ++drawn.at(mahjong.GetHaiFromYama(draw * 7919));
    }
    EXPECT_THAT(drawn, Each(4));
    EXPECT_EQ(mahjong.GetHaiFromYama(0), HAI_NON);
}

}  // namespace
}  // namespace tilvane::evaluator
