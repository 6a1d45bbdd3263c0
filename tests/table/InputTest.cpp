/*
 * Plays the table by taps on tiles, buttons and the bare table, and checks that the views and the
 * engine agree on what came of them. A test describes the position it needs as a predicate, enters
 * the table there and then taps. Some taps are followed by frames so that tiles can settle, while
 * others are judged at once, where the answer must not wait for an animation. Settings switched in
 * mid-game change between deactivate and activate, and the table must come back obeying them.
 */
#include "TableTest.h"
#include "support/screen/Search.h"
#include "table/button/HaiButton.h"

namespace tilvane::test {
namespace {

class Input : public TableTest {
protected:
    // The drawn tile comes last. It is read without a null check, so call this only while the
    // human seat holds one; a hand without melds then gives at most 13 + 1 = 14 tiles.
    std::vector<TileCode> brightTiles() {
        std::vector<TileCode> bright;
        for (const auto& hai : seat().getTehai()) {
            if (!hai->isGray()) bright.push_back(hai->hai());
        }
        if (!seat().getTsumo()->isGray()) bright.push_back(seat().getTsumo()->hai());
        return bright;
    }

    static void tapAndWait(Point global) {
        tap(global);
        advanceFrames(3);
    }

    // One entry for each button made of tiles, so empty when no row is open. Sorting by x makes a
    // run read from left to right whatever order the tree holds its tiles in.
    std::vector<std::vector<TileCode>> optionRow() {
        std::vector<std::vector<TileCode>> options;
        for (HaiButton* button : findAll<HaiButton>(scene())) {
            auto hais = findAll<HaiView>(*button);
            std::ranges::sort(hais, {}, &HaiView::x);
            options.emplace_back();
            for (const HaiView* hai : hais) options.back().push_back(hai->hai());
        }
        return options;
    }
};

TEST_F(Input, AFirstTapRaisesATileAndASecondDiscardsIt) {
    player.enterAt(isPlainTurn);
    const HaiViewPtr first = seat().getTehai().front();
    const HaiViewPtr last = seat().getTehai().back();
    // Fixed while the tile is at rest, 14 above its top edge, so the tile has to answer to touches
    // above its picture, both lying and raised.
    const Point aboveLast = {last->globalBounds().centre().x, last->globalBounds().y - 14};

    tapAndWait(first->globalBounds().centre());
    EXPECT_DOUBLE_EQ(first->y(), -9.9);
    tapAndWait(aboveLast);
    EXPECT_DOUBLE_EQ(first->y(), 0);
    EXPECT_DOUBLE_EQ(last->y(), -9.9);

    // This takes the choice back with the turn still open, so the next tap on the tile counts as a
    // first one again.
    player.tapTable();
    advanceFrames(3);
    EXPECT_DOUBLE_EQ(last->y(), 0);
    tapAndWait(aboveLast);
    EXPECT_TRUE(isAsked());

    tapAndWait(aboveLast);
    EXPECT_EQ(human().mKawa.back().tile, last->hai());
    EXPECT_EQ(seat().getLastSutehai()->hai(), last->hai());
    EXPECT_THAT(app.audio.heard(), Contains("kachi38.mp3"));
}

TEST_F(Input, TilesStillMovingFromTapsInOneFrameEndInTheirPlaces) {
    player.enterAt(isPlainTurn);
    const HaiViewPtr other = seat().getTehai().front();
    const HaiViewPtr drawn = seat().getTsumo();
    // All three taps fall before a frame has passed. The first raises one tile, the second sends
    // it back and raises the drawn one, and the third discards that, so both still have moves
    // under way.
    tap(*other);
    tap(*drawn);
    tap(*drawn);
    advanceFrames(4);
    EXPECT_EQ(seat().getLastSutehai(), drawn);
    EXPECT_EQ(drawn->y(), 0);
    EXPECT_EQ(other->y(), 0);
}

TEST_F(Input, RichiModeLeavesOnlyTheOfferedDiscardsToTap) {
    player.enterAt(offersRichi);
    std::set<TileCode> offered;
    for (const ActionData& entry : scene().getBeforeActionData()->richiActionDataList) {
        offered.insert(entry.hais.begin(), entry.hais.end());
    }
    const HaiViewPtr other =
        *std::ranges::find_if(seat().getTehai(), [&](const auto& hai) { return !offered.contains(hai->hai()); });
    // Raised before the mode starts, so the y of 0 further down shows that it does not stay up in
    // the mode.
    tapAndWait(other->globalBounds().centre());

    app.tapText("リーチ");
    const auto bright = brightTiles();
    // Compared as sets, because several bright tiles can share a code.
    EXPECT_EQ(std::set(bright.begin(), bright.end()), offered);
    tapAndWait(other->globalBounds().centre());
    tapAndWait(other->globalBounds().centre());
    EXPECT_EQ(other->y(), 0);
    ASSERT_TRUE(isAsked());

    app.tapText("リーチ");
    EXPECT_EQ(brightTiles().size(), 14);

    // Going to the background ends the mode too, so the discard made afterwards is a plain one.
    app.tapText("リーチ");
    app.deactivate();
    app.activate();
    EXPECT_EQ(brightTiles().size(), 14);
    player.makeMove(moveToken(seat().id(), MoveLetter::Discard, other->hai()));
    EXPECT_FALSE(human().isRichi());
}

TEST_F(Input, TheHandsCopyOfTheDrawnTileDeclaresRichiToo) {
    player.style = Style::Silent;
    // The hand must hold a tile equal to the drawn one, and throwing the drawn one must be among
    // the offered declarations.
    player.enterAt([](const Position& at) {
        return offersRichi(at) && at.human().mTehai[at.turn()->tsumo] > 0 &&
               std::ranges::count(at.turn()->richiActionDataList, MoveLetter::DiscardDrawn, &ActionData::code) > 0;
    });
    const TileCode drawn = human().mTsumo;
    const HaiViewPtr copy = *std::ranges::find(seat().getTehai(), drawn, &HaiView::hai);
    app.tapText("リーチ");
    tap(*copy);
    tap(*copy);
    EXPECT_TRUE(human().isRichi());
    EXPECT_EQ(human().mKawa.back().tile, drawn);
    player.waitForPrompt();
    EXPECT_THAT(app.audio.heard(), Contains("richi.mp3"));
}

TEST_F(Input, InRichiOnlyTheDrawnTileCanGoAndTheSettingDiscardsIt) {
    Setting::i().set(Setting::AUTO_DAPAI_AFTER_RICHI, Setting::OFF);
    player.enterAt(isTurnInRichi);
    const TileCode drawn = human().mTsumo;
    app.deactivate();
    app.activate();
    ASSERT_TRUE(isAsked());
    EXPECT_THAT(brightTiles(), ElementsAre(drawn));

    // The setting changes while the app is away and takes effect on return: the drawn tile goes
    // without a prompt, and within half a second the hand is no longer grey.
    app.deactivate();
    Setting::i().set(Setting::AUTO_DAPAI_AFTER_RICHI, Setting::ON);
    app.activate();
    EXPECT_FALSE(isAsked());
    EXPECT_EQ(human().mKawa.back().tile, drawn);
    ASSERT_TRUE(app.waitFor([&] { return !seat().getTsumo() && !seat().getTehai().front()->isGray(); }, 0.5));
}

TEST_F(Input, TheAutomaticDiscardStopsForAWinAndForAKan) {
    player.enterAt(
        [](const Position& at) { return at.turn() && at.human().isRichi() && at.turn()->tsumoAgariActionData; });
    EXPECT_TRUE(app.findText("ツ  モ"));
    player.leave();
    player.enterAt([](const Position& at) {
        return at.turn() && at.human().isRichi() && !at.turn()->ankanActionDataList.empty();
    });
    EXPECT_TRUE(app.findText("カ  ン"));
}

TEST_F(Input, AWinThatIsNotAllowedIsExplainedAndNotSent) {
    struct Case {
        Style style;
        PositionTest position;
        const char* button;
        const char* notice;
    };
    const auto offersTsumoWithoutYaku = [](const Position& at) {
        return at.turn() && at.turn()->tsumoAgariActionData &&
               at.turn()->tsumoAgariActionData->code == MoveLetter::NoYaku;
    };
    const Case cases[] = {
        {Style::Caller, offersAnswer(MoveLetter::NoYaku), "ロ  ン", "役がありません。"},
        {Style::Closed, offersAnswer(MoveLetter::Furiten), "ロ  ン", "フリテンです。"},
        {Style::Caller, offersTsumoWithoutYaku, "ツ  モ", "役がありません。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notice);
        player.style = c.style;
        player.enterAt(c.position);
        app.tapText(c.button);
        // The notice is up 0.2 seconds after the tap and gone by 0.4, and the prompt still waits,
        // so the refused win has not used up the turn or the call.
        advanceSeconds(0.2);
        EXPECT_TRUE(app.findText(c.notice));
        advanceSeconds(0.2);
        EXPECT_FALSE(app.findText(c.notice));
        EXPECT_TRUE(isAsked());
        player.leave();
    }
}

TEST_F(Input, SeveralRunsOpenARowThatHoldsTheTableUntilOneIsChosen) {
    player.enterAt([](const Position& at) { return at.window() && at.window()->getChiList().size() == 3; });
    const TileCode called = player.taku().getLastSutehai();
    app.tapText("チ  ー");
    // With a called 5 the row offers 3-4-5, 4-5-6 and 5-6-7.
    EXPECT_THAT(optionRow(),
                ElementsAre(ElementsAre(called - 2, called - 1, called), ElementsAre(called - 1, called, called + 1),
                            ElementsAre(called, called + 1, called + 2)));
    // Without the row a tap on the table would pass the call; with it open the prompt must stay.
    player.tapTable();
    ASSERT_TRUE(isAsked());

    app.tapText("チ  ー");
    EXPECT_THAT(optionRow(), IsEmpty());

    app.tapText("チ  ー");
    // The touch is not lifted here: its start alone makes the choice. Index 1 is the middle run,
    // and a run is stored under its lowest tile, here called - 1.
    touch(TouchPhase::Began, findAll<HaiButton>(scene())[1]->globalBounds().centre());
    EXPECT_THAT(optionRow(), IsEmpty());
    EXPECT_EQ(human().mFuros.back().mHai, called - 1);
}

TEST_F(Input, TwoKansOpenARowOfFourTilesEach) {
    player.style = Style::Hoarder;
    player.enterAt([](const Position& at) {
        return at.turn() && at.turn()->ankanActionDataList.size() + at.turn()->kakanActionDataList.size() == 2;
    });
    app.tapText("カ  ン");
    const auto options = optionRow();
    ASSERT_EQ(options.size(), 2);
    EXPECT_EQ(options[0], std::vector(4, options[0][0]));
    EXPECT_EQ(options[1], std::vector(4, options[1][0]));

    tap(*findAll<HaiButton>(scene())[1]);
    player.waitForPrompt();
    // An added kan grows out of an older meld, so the whole list is searched and not only its end.
    EXPECT_TRUE(std::ranges::any_of(human().mFuros,
                                    [&](const Furo& furo) { return isKan(furo.mType) && furo.mHai == options[1][0]; }));
}

TEST_F(Input, TheTileToCallBlinksUntilATapPassesAndTheNextDrawShowsAtOnce) {
    player.enterAt(offersAnswer(MoveLetter::Pon));
    const HaiViewPtr discard = scene().getPlayerViewManager().getLastSutehai();
    // Waits for the dark half of the blink, so that the tap has to bring the tile back into view
    // as well as stop the blinking.
    ASSERT_TRUE(app.waitFor([&] { return !discard->isVisible(); }, 0.2));

    player.tapTable();
    EXPECT_TRUE(discard->isVisible());
    EXPECT_FALSE(discard->isBlinking());
    EXPECT_TRUE(scene().getPlayerViewManager().getCurrentPlayerView()->getTsumo());
}

TEST_F(Input, WaitingForTheHumanRasterisesNoText) {
    player.enterAt(offersAnswer(MoveLetter::Pon));
    // The first draw may rasterise what the table needs; from then on the count must stand still,
    // frame after frame.
    Display::i().draw();
    const int rasterised = app.fonts.rasterisations();
    for (int frame = 0; frame < 8; ++frame) {
        advanceFrames();
        Display::i().draw();
    }
    EXPECT_EQ(app.fonts.rasterisations(), rasterised);
}

TEST_F(Input, CallSkipPassesEverythingButARon) {
    // The flag tells whether the prompt outlives the setting. Furiten and a win without yaku put
    // up a ron button too, but one that cannot win, so they are passed like a pon.
    const std::pair<MoveLetter, bool> cases[] = {
        {MoveLetter::Pon, false}, {MoveLetter::Furiten, false}, {MoveLetter::NoYaku, false}, {MoveLetter::Win, true}};
    for (const auto& [letter, isStillAsked] : cases) {
        SCOPED_TRACE(static_cast<char>(letter));
        Setting::i().set(Setting::NAKI_SKIP, Setting::OFF);
        player.enterAt(offersAnswer(letter));
        app.deactivate();
        Setting::i().set(Setting::NAKI_SKIP, Setting::ON);
        app.activate();
        EXPECT_EQ(isAsked(), isStillAsked);
        EXPECT_EQ(app.findText("ロ  ン") || app.findText("ポ  ン"), isStillAsked);
        player.leave();
    }
}

TEST_F(Input, AButtonKeepsItsSlotAndItsLettersShapeOnEveryScreen) {
    player.enterAt([](const Position& at) { return at.window() && !at.window()->getChiList().empty(); });
    for (const auto& [appHeight, share] : {std::pair{480, 0.83}, {461, 0.86}, {426, 0.91}}) {
        SCOPED_TRACE(appHeight);
        // The window is 50 higher than the height that the share is taken of. At 480 the centre
        // belongs at 0.83 * 480 = 398.4.
        app.resize(320, appHeight + 50);
        const TextField& label = *app.findText("チ  ー");
        const Rect button = label.parent()->globalBounds();
        EXPECT_NEAR(button.centre().x, 160 + 0.54 * button.width, 1e-6);
        EXPECT_NEAR(button.centre().y, share * appHeight, 1e-6);
        // Equal scales in both directions mean that the letters are not stretched.
        EXPECT_NEAR(label.globalBounds().width / label.localBounds().width,
                    label.globalBounds().height / label.localBounds().height, 1e-6);
    }
}

TEST_F(Input, AButtonThatIsOfferedAgainWhileItFadesOutStays) {
    player.enterAt(offersAnswer(MoveLetter::Pon));
    Container& stage = Display::i().stage();
    const auto layer = stage.emplaceChild<GameLayer>();
    TimeLineCustom timeline("ui");
    HaiPool pool([] {});
    PlayerViewManager players(*layer, pool, timeline);
    std::string sent;
    ReactionButtonManager bar({*layer, *layer, scene().getGameArea(), players, timeline},
                              [&](const std::string& token) { sent = token; });
    bar.recalcLayout();
    bar.setOptions({.reactionList = {{.code = MoveLetter::Win, .tonpuStr = "1A"}}});

    // With 0 the bar is shown again right after the hide, with 3 some frames into the fade. The
    // second that follows gives the old fade time to end, which must not take the button away.
    for (const int framesOfFade : {0, 3}) {
        bar.show();
        advanceFrames(3);
        bar.hide();
        advanceFrames(framesOfFade);
        bar.show();
        advanceSeconds(1);
        app.tapText("ロ  ン");
        // Emptied on reading, so that the second round cannot pass on the token of the first.
        EXPECT_EQ(std::exchange(sent, ""), "1A");
    }
    // The stage belongs to the display and outlives the test, so the layer is taken off it while
    // the managers still exist.
    layer->removeFromParent();
}

}  // namespace
}  // namespace tilvane::test
