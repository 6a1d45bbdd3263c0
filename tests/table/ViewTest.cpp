/*
 * Checks the table's views by their numbers: where tiles, seats, ponds and melds lie, and how they
 * change when moves arrive as text tokens. The pond and meld tests need no seats and place loose
 * tiles; the others work on the four seats and the shared tile pool that `Views` sets up. The last
 * test crowds whole tables with more tiles than a game could deal and looks for overlaps. Upright
 * tiles are 22 wide and 33 high, sideways ones the reverse, and most expected positions follow
 * from that.
 */
#include "TableTest.h"
#include "engine/record/ParseTonpuStr.h"
#include "shell/Common.h"

namespace tilvane::test {
namespace {

using testing::DoubleNear;
using testing::FieldsAre;

// Compares with a tolerance because the positions are sums of fractions such as 4.4 and 16.5.
auto isAt(double x, double y) {
    return FieldsAre(DoubleNear(x, 1e-6), DoubleNear(y, 1e-6));
}

TileCode tile(std::string_view text) {
    return parseTile(text).value();
}

HaiViews makeHais(std::size_t count) {
    HaiViews hais(count);
    // Each place gets a tile of its own; a vector filled with one pointer would put the same tile
    // everywhere.
    for (auto& hai : hais) hai = std::make_shared<HaiView>(TILE_EAST);
    return hais;
}

// A table's views without a scene or an engine. The human is player 3.
class Views : public testing::Test {
protected:
    Views() {
        // The table reports through its callback that it is built, and the seats below take their
        // tiles from its pool, so this wait comes first.
        EXPECT_TRUE(app.waitFor([this] { return isBuilt; }));
        layer->fit(area);
        taku.kyokuReset();
        players.createPlayers(std::vector<PlayerGameData>{
            {1, "CPU1", 0, 25000}, {2, "CPU2", 0, -12000}, {3, "You", 0, 112000}, {4, "CPU3", 0, 25000}});
    }

    // A token that does not parse throws at `value()`, so even the tokens of impossible moves must
    // be well formed.
    void act(std::string_view token) { players.doAction(ParseTonpuStr::parseAction(token).value()); }
    void react(std::string_view token) { players.doReaction(ParseTonpuStr::parseAction(token).value()); }

    TestApp app;
    Rect area = {0, 0, 320, 430};
    // Declared ahead of `taku`, whose callback sets it; declared after it, its initializer could
    // wipe out a report made during construction.
    bool isBuilt = false;
    std::shared_ptr<Container> root = std::make_shared<Container>();
    std::shared_ptr<GameLayer> layer = root->emplaceChild<GameLayer>();
    TimeLineCustom timeline{"raise"};
    TakuViewManager taku{*layer, [this] { isBuilt = true; }};
    PlayerViewManager players{*layer, taku.pool(), timeline};
};

TEST(DoraIndicator, IsTheTileBeforeInItsCycle) {
    // Numbers wrap within their suit, and winds and dragons each form a cycle of their own: East
    // is preceded by North, not by a dragon.
    const std::pair<const char*, const char*> cases[] = {{"5p", "4p"}, {"1m", "9m"}, {"1s", "9s"}, {"東", "北"},
                                                         {"北", "西"}, {"白", "中"}, {"発", "白"}};
    for (const auto& [dora, indicator] : cases) EXPECT_EQ(getTonpuHai(DoraView::indicatorOf(tile(dora))), indicator);
}

TEST_F(Views, ThePoolHoldsFourOfEachKindAndTakesThemBackAsNew) {
    // Five are asked for and four come back: the pool gives what it has instead of failing. This
    // empties it, so the reset has to refill it before a tile can be taken below.
    for (const TileCode kind : HAI) EXPECT_EQ(taku.pool().getHaiViews(std::vector(5, kind)).size(), 4);
    taku.kyokuReset();

    const HaiViewPtr hai = taku.pool().getHaiView(TILE_EAST);
    layer->addChild(hai);
    hai->setPosition({5, 5});
    hai->setFaceUp(true);
    hai->setSideways(true);
    hai->setGray(true);
    hai->setBlink(true);
    // Waits for the dark half of the blink, so that the reset has an invisible tile to make
    // visible again.
    ASSERT_TRUE(app.waitFor([&] { return !hai->isVisible(); }));
    taku.kyokuReset();
    advanceFrames(4);
    EXPECT_FALSE(hai->parent() || hai->isFaceUp() || hai->isGray() || !hai->isVisible());
    // Centred on the origin and 22 wide: neither the move to 5,5 nor the sideways turn is left, as
    // a turned tile would be 33 wide.
    EXPECT_EQ(hai->bounds(), (Rect{-11, -16.5, 22, 33}));
}

TEST_F(Views, TheSeatsFollowTheHumanAroundTheTableInTurnOrder) {
    EXPECT_THAT(players.getPlayerById(3)->position(), isAt(160, 344));
    EXPECT_THAT(players.getPlayerById(4)->position(), isAt(304, 180.6));
    EXPECT_THAT(players.getPlayerById(1)->position(), isAt(160, 51.6));
    EXPECT_THAT(players.getPlayerById(2)->position(), isAt(16, 180.6));
    EXPECT_EQ(players.getPlayerById(4)->rotation(), Common::toRadians(-90));
    // Indexes count from the human in turn order, so ids 3, 4, 1, 2 have the indexes 0, 1, 2, 3.
    EXPECT_EQ(players.getPlayerIdxById(1), 2);
    EXPECT_EQ(players.getPlayerIdByIdx(3), 2);
    EXPECT_FALSE(players.getPlayerIdxById(5) || players.getPlayerIdByIdx(4));
    EXPECT_EQ(getPosString(relativePos(4, 1)), "下家");

    // With two players the other one sits across the table and not in the next seat.
    players.createPlayers(std::vector<PlayerGameData>{{1, "CPU1"}, {2, "You"}});
    EXPECT_THAT(players.getPlayerById(1)->position(), isAt(160, 51.6));
}

TEST_F(Views, APondFillsRowsOfSixAroundItsSidewaysTile) {
    const auto kawa = std::make_shared<KawaView>();
    const HaiViews hais = makeHais(21);
    for (int i = 0; i < 20; ++i) {
        if (i == 6) kawa->setRichiIndexNextHai();
        kawa->addHai(hais[i]);
    }
    EXPECT_THAT(hais[5]->position(), isAt(55, 0));
    // The second row starts at -66, and a sideways tile is 33 wide, so its centre is at -66 + 16.5
    // = -49.5. The next one follows at -66 + 33 + 11 = -22.
    EXPECT_THAT(hais[6]->position(), isAt(-49.5, 37.4));
    EXPECT_THAT(hais[7]->position(), isAt(-22, 33));
    EXPECT_THAT(hais[12]->position(), isAt(-55, 66));
    // The third row runs on past six: its eighth tile is at -55 + 7 * 22 = 99.
    EXPECT_THAT(hais[19]->position(), isAt(99, 66));

    const Rect threeRows = kawa->bounds();
    kawa->addHai(hais[20]);
    // The 21st tile opens a fourth row, where it takes the third place: 20 = 3 * 6 + 2, and -55 +
    // 2 * 22 = -11. The pond as a whole keeps the height of three rows.
    EXPECT_THAT(hais[20]->position(), isAt(-11, 99));
    EXPECT_DOUBLE_EQ(kawa->bounds().y, threeRows.y);
    EXPECT_DOUBLE_EQ(kawa->bounds().bottom(), threeRows.bottom());
}

TEST_F(Views, ARichiTileInsideARowPushesOnlyThatRowOn) {
    const auto kawa = std::make_shared<KawaView>();
    kawa->test();
    EXPECT_THAT(kawa->hais().at(2)->position(), isAt(-5.5, 4.4));
    // The sideways tile is 11 wider than an upright one, so the row's last tile moves from 55 to
    // 66, while the third row keeps its usual places.
    EXPECT_THAT(kawa->hais().at(5)->position(), isAt(66, 0));
    EXPECT_THAT(kawa->hais().at(13)->position(), isAt(-33, 66));
}

TEST_F(Views, AMeldIsCentredWithItsAddedTileOnTheSidewaysOne) {
    const HaiViews hais = makeHais(4);
    const auto meld =
        std::make_shared<FuroView>(FuroType::Pon, SeatPos::ShimoTya, HaiViews(hais.begin(), hais.end() - 1));
    EXPECT_FALSE(meld->getChankanHai(TILE_EAST));
    meld->addKakanHai(hais[3]);
    // The widths 22 + 22 + 33 make 77, so the meld spans -38.5 to 38.5 and its first tile is
    // centred at -27.5. The added tile lies 22, the height of a sideways tile, above the last one.
    EXPECT_THAT(hais[0]->position(), isAt(-27.5, 0));
    EXPECT_THAT(hais[2]->position(), isAt(22, 4.4));
    EXPECT_THAT(hais[3]->position(), isAt(22, -17.6));
    EXPECT_EQ(meld->getChankanHai(TILE_EAST), hais[3]);

    const auto closed = std::make_shared<FuroView>(FuroType::Ankan, SeatPos::JiTya, hais);
    std::vector<bool> faces;
    for (const auto& hai : hais) faces.push_back(hai->isFaceUp());
    EXPECT_THAT(faces, ElementsAre(false, true, true, false));
}

TEST_F(Views, AKanFromTheHandTakesInTheDrawnTileAndAnAddedOneCanBeRobbed) {
    players.setPlayerKyokuDataList(std::vector<PlayerKyokuData>{
        {.id = 4, .tehai = {1, 1, 1, 1, 5, 9}, .furoDataList = {{{FuroType::Pon, 5, 0}}}, .tsumo = 7}});
    const PlayerView& seat = *players.getPlayerById(4);
    players.setTurn(4);
    act("4K1m");
    EXPECT_FALSE(seat.getTsumo());
    // The kan takes the four 1s and leaves 5 and 9; the drawn 7 is sorted in between them, at
    // index 1.
    EXPECT_EQ(seat.getTehai().at(1)->hai(), 7);

    players.doTsumo(8);
    act("4K5m");
    // The 5 from the hand becomes the fourth tile of the pon, and that tile is the one another
    // player could win on.
    EXPECT_EQ(players.getClaimableHai(5), seat.furo().front()->hais().at(3));
}

TEST_F(Views, MovesThatTheSeatsCannotMakeChangeNothing) {
    players.setPlayerKyokuDataList(std::vector<PlayerKyokuData>{{.id = 3, .tehai = {1, 2}, .tsumo = 7}});
    players.setTurn(3);
    for (const char* token : {"3d7m", "3D1m", "3K9m", "4d1m"}) act(token);
    // The leading digit is the player's id, so 9N comes from a player who is not at the table.
    for (const char* token : {"4N", "4C1m2m", "9N"}) react(token);
    EXPECT_FALSE(players.getHumanPlayer()->getLastSutehai());
    EXPECT_THAT(players.getHumanPlayer()->furo(), IsEmpty());
}

TEST_F(Views, NothingCollidesOnTheFullestTables) {
    struct Case {
        const char* name;
        std::vector<FuroType> melds;
        int discards;
    };
    using enum FuroType;
    const Case cases[] = {
        {"closed hands with run-on ponds", {}, 20},
        {"four pons", {Pon, Pon, Pon, Pon}, 20},
        {"one kan", {Minkan}, 18},
        {"four kans", {Minkan, Minkan, Minkan, Minkan}, 24},
        {"added kans over a full pond", {Kakan, Kakan, Kakan, Kakan}, 18},
        {"five rows", {Pon, Pon}, 28},
    };
    for (const double height : {380, 410, 430, 469, 496, 620}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(format("{0} at {1}", c.name, height));
            area.height = height;
            layer->fit(area);
            players.recalcLayout();
            // Empties the fixture's own seats, which stay on the layer and serve below just as
            // places to copy.
            players.kyokuReset();
            taku.kyokuReset();
            taku.setKyokuData({.kyokuStr = "南4局 12本場(リーチ3)",
                               .doraData = {{1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}},
                               .restTsumoNum = 10});
            taku.setUraDoraVisible();

            // Four such seats hold more tiles than there are, so each draws from a pool of its own.
            std::vector<std::unique_ptr<HaiPool>> pools;
            // Declared after the pools, so the seats are released before the pools they draw from.
            std::vector<std::shared_ptr<PlayerView>> seats;
            for (const auto& place : players.getPlayers()) {
                PlayerKyokuData data{.tsumo = HAI.back(), .richiIndex = 14};
                // A meld, kan or not, stands for three tiles of the hand: four melds leave 13 - 12
                // = 1.
                data.tehai.assign(HAI.begin(), HAI.begin() + 13 - 3 * std::ssize(c.melds));
                data.kawa.assign(HAI.begin(), HAI.begin() + c.discards);
                for (std::size_t i = 0; i < c.melds.size(); ++i) data.furoDataList[i] = {c.melds[i], HAI[29 + i], 1};
                // The pools are held by pointer, so this reference stays good when the vector
                // grows for the next seat.
                HaiPool& pool = *pools.emplace_back(std::make_unique<HaiPool>([] {}));
                advanceFrames(6);
                pool.takeBackAll();
                const auto seat = seats.emplace_back(layer->emplaceChild<PlayerView>(
                    pool, PlayerGameData{place->id(), place->playerName(), 0, place->score()}));
                seat->setPosition(place->position());
                seat->setScale(place->scaleX());
                seat->setRotation(place->rotation());
                seat->setPlayerKyokuData(data);
            }
            EXPECT_THAT(collisions(*layer, area), IsEmpty());
            // Seats left on the layer would collide with those of the next case.
            for (const auto& seat : seats) seat->removeFromParent();
        }
    }
}

}  // namespace
}  // namespace tilvane::test
