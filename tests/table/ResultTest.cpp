/*
 * Checks the popups that close a hand and a match: what they show, what they share, how they fit
 * odd screens and when they appear in play. The first tests build a popup straight from a fixed
 * record; the later ones mostly let `player` bring a real table to a wanted position and take the
 * popup from the PopupStack singleton. Tests that compare bounds across resizes go back to the
 * starting 640x1136 first, so that equal numbers mean an equal layout.
 */
#include "TableTest.h"
#include "base/DeploymentSettings.h"
#include "base/Format.h"
#include "engine/store/Score.h"
#include "platform/display/Display.h"
#include "shell/screen/MultipleScreenSizeHelper.h"
#include "shell/social/GameCenterCalls.h"
#include "support/screen/Search.h"

namespace tilvane::test {
namespace {

using testing::IsSupersetOf;

// The first entry is the human's: its seat, South, is the one drawn in yellow, and its 7700 is the
// change that gets shared. West and East give no change, which shows as "+0 ".
const std::vector<ScoreData> CHANGES = {{.kaze = Wind::South, .kyokuScore = 7700},
                                        {.kaze = Wind::West},
                                        {.kaze = Wind::North, .kyokuScore = -7700},
                                        {.kaze = Wind::East}};

// The order of the list gives the rank, and the trailing 1 is the human's index in it: entry 1,
// East with 25000, is shared as "2位".
const GameEndData RANKING = {{{.kaze = Wind::West, .score = 48000, .score1000 = 48},
                              {.kaze = Wind::East, .score = 25000, .score1000 = 0},
                              {.kaze = Wind::North, .score = 26100, .score1000 = -9},
                              {.kaze = Wind::South, .score = 900, .score1000 = -39}},
                             1};

// `service` must name one of the popup's buttons, since the result of the search is dereferenced
// at once: the first star gives the pointer, the second the button.
void tapShare(Popup& popup, std::string_view service) {
    const auto buttons = findAll<ButtonCustom>(popup);
    tap(**std::ranges::find(buttons, service, &ButtonCustom::name));
}

class Result : public TableTest {
protected:
    Result() : TableTest({.width = 640, .height = 1136, .device = Device::IPhone}) {}

    template <class T, class Record>
    Popup& show(const Record& record) {
        // The shared pointer made here ends with the statement, so the reference returned below is
        // good just as long as the stack keeps the popup.
        std::make_shared<T>(record, Popup::Choice{}, Popup::Choice{})->show(ResultPopup::OFFSET_Y);
        return *PopupStack::i().top();
    }
};

TEST_F(Result, AHandsPopupShowsReadingsAndSeatsAndSharesTheHumansChange) {
    Popup& popup =
        show<KyokuEndPopup>(KyokuEndData{"30符 四飜ロン", {"平和(1飜)", "一気通貫(2飜)", "ドラ1飜"}, CHANGES});
    EXPECT_THAT(app.texts(), IsSupersetOf({"30符 四飜ロン", "ピンフ", "+7,700 ", "-7,700 ", "+0 "}));
    const auto at = [&](const char* text) { return app.findText(text)->globalBounds(); };
    // Readings fill two columns row by row: the third starts under the first, and the second
    // begins past the first's right edge.
    EXPECT_EQ(at("ドラ1飜").x, at("平和(1飜)").x);
    EXPECT_GE(at("一気通貫(2飜)").x, at("平和(1飜)").right());
    // The entries go round the table from the human at the bottom: West on the right, North at the
    // top, East on the left.
    EXPECT_LT(at("北家").y, at("西家").y);
    EXPECT_LT(at("西家").y, at("南家").y);
    EXPECT_LT(at("東家").x, at("西家").x);
    EXPECT_EQ(app.findText("南家")->style().color, 0xFFFF00);

    tapShare(popup, "twitter");
    ASSERT_EQ(app.shareBridge->shared.size(), 1);
    EXPECT_EQ(app.shareBridge->shared[0].message, "+7,700点 30符 四飜ロン Tilvane! ");
    EXPECT_EQ(app.shareBridge->shared[0].link, DeploymentSettings::i().shortLink);
    EXPECT_TRUE(app.shareBridge->shared[0].picture);

    tapShare(popup, "line");
    // This service goes through the browser instead of the share bridge. The plus sign has to
    // arrive as %2B, because a bare + in a query is commonly read as a space.
    EXPECT_THAT(app.browser.opened, ElementsAre(testing::HasSubstr("/R/msg/text/?%2B7")));
}

TEST_F(Result, AMatchsPopupSharesTheHumansRankNotTheWinners) {
    Popup& popup = show<GameEndPopup>(RANKING);
    EXPECT_THAT(app.texts(), IsSupersetOf({"1位", "+48", "48,000点", "+0", "-39", "900点"}));
    EXPECT_EQ(app.findText("東家")->style().color, 0xFFFF00);
    // The winner stays white, so yellow marks the human and not the first place.
    EXPECT_EQ(app.findText("西家")->style().color, 0xFFFFFF);
    const auto at = [&](const char* text) { return app.findText(text)->globalBounds(); };
    // The two texts differ in width, so equal right edges prove that the column is aligned to the
    // right.
    EXPECT_NEAR(at("+0").right(), at("-39").right(), 1e-6);
    EXPECT_NEAR(at("900点").right(), at("48,000点").right(), 1e-6);

    tapShare(popup, "facebook");
    EXPECT_EQ(app.shareBridge->shared.at(0).message, "2位 25,000点(+0)点 Tilvane! ");
}

TEST_F(Result, ThirteenYakuStayOnALowScreenAboveTheirAd) {
    app.resize(640, 960);
    // 13 cannot become a string, so the braces choose the vector's count-and-value constructor and
    // give thirteen copies of one reading.
    const Rect popup = show<KyokuEndPopup>(KyokuEndData{"役満貫ツモ", {13, "門前清模和(1飜)"}, CHANGES}).bounds();
    EXPECT_GE(popup.x, 0);
    EXPECT_GE(popup.y, 0);
    EXPECT_LE(popup.bottom() + 100, MultipleScreenSizeHelper::i().appRect().height);
}

TEST_F(Result, ManyYakuOnTheTableOfALowScreenKeepBelowItsTopRowAndAboveTheirAd) {
    app.resize(320, 480);
    player.enter();
    for (const std::size_t yaku : {7, 13}) {
        auto popup = std::make_shared<KyokuEndPopup>(KyokuEndData{"役満貫ツモ", {yaku, "門前清模和(1飜)"}, CHANGES},
                                                     Popup::Choice{}, Popup::Choice{});
        popup->show(ResultPopup::OFFSET_Y, &scene());
        EXPECT_GE(popup->globalBounds().y, app.findText("メニュー")->globalBounds().bottom()) << yaku;
        EXPECT_LE(popup->globalBounds().bottom() + 100, MultipleScreenSizeHelper::i().appRect().height) << yaku;
        // Without this the popup of 7 readings would still be up while the one of 13 is measured.
        popup->hide();
    }
}

// A very narrow screen is very high in the game's units, and its top row far down; a low one has no room at all.
TEST_F(Result, AHandsPopupComesBackWholeAfterANarrowOrALowScreen) {
    player.enterAt(endedBy(AgariType::Ryukyoku));
    // The reference is kept through all the resizes, so they have to lay out this same popup anew
    // and not replace it.
    const Popup& popup = *PopupStack::i().top();
    const Rect shown = popup.globalBounds();
    const auto onScreen = [&](const char* label) {
        // The label's parent is the button, whose whole area must be on the stage, not just its
        // text.
        const Rect button = app.findText(label)->parent()->globalBounds();
        const Stage& stage = Display::i().stage();
        return button.x >= 0 && button.y >= 0 && button.right() <= stage.stageWidth() &&
               button.bottom() <= stage.stageHeight();
    };
    const struct {
        int width;
        int height;
        // False where the screen is too low for the buttons to be asked for; the scale must still
        // be positive and even there.
        bool holdsPopup;
    } SCREENS[] = {{14, 890, true}, {2, 882, true}, {900, 30, false}, {640, 0, false}};
    for (const auto& [width, height, holdsPopup] : SCREENS) {
        SCOPED_TRACE(format("{0}x{1}", width, height));
        app.resize(width, height);
        EXPECT_GT(popup.scaleX(), 0);
        EXPECT_EQ(popup.scaleX(), popup.scaleY());
        if (holdsPopup) {
            EXPECT_TRUE(onScreen("卓表示") && onScreen("次の局"));
        }

        // Going back after each odd screen shows which one left a trace, as a later one cannot
        // cover it up.
        app.resize(640, 1136);
        const Rect back = popup.globalBounds();
        // Only the first pair names its type; the other braces take theirs from it.
        for (const auto& [now, before] :
             {std::pair{back.x, shown.x}, {back.y, shown.y}, {back.width, shown.width}, {back.height, shown.height}}) {
            EXPECT_NEAR(now, before, 1e-6);
        }
    }
    app.tapText("次の局");
    EXPECT_EQ(PopupStack::i().size(), 0);
}

// Built for a narrow screen, the table misses the resize back while it fades in, and its popup must catch up with it.
TEST_F(Result, AHandsPopupRestoredOnATableThatIsFadingInCatchesUpWithAResize) {
    player.enterAt(endedBy(AgariType::Ryukyoku));
    // A copy of the bounds, because leaving the table ends the popup they were read from.
    const Rect shown = PopupStack::i().top()->globalBounds();
    player.leave();
    app.resize(14, 890);
    app.tapText("スタート");
    // Two frames start the fade but do not finish it, which the assertion confirms; otherwise the
    // resize would reach a settled table and prove nothing.
    advanceFrames(2);
    ASSERT_TRUE(SceneManager::i().isTransitioning());
    app.resize(640, 1136);
    app.settle();
    const Rect back = PopupStack::i().top()->globalBounds();
    for (const auto& [now, before] :
         {std::pair{back.x, shown.x}, {back.y, shown.y}, {back.width, shown.width}, {back.height, shown.height}}) {
        EXPECT_NEAR(now, before, 1e-6);
    }
}

TEST_F(Result, ARonPlaysItsWordThenThePopupThenTheOpenHandsAtTheGameSpeed) {
    app.gameCenter->isSignedIn = true;
    // A setting of 300 runs three times as fast, so the wait of 0.81 seconds becomes 0.27 and that
    // of 0.5 about 0.17.
    for (const auto& [speed, scale] : {std::pair{0, 1.0}, {300, 3.0}}) {
        SCOPED_TRACE(speed);
        Setting::i().set(Setting::GAME_SPEED, speed);
        player.enterAt(offersAnswer(MoveLetter::Win));
        const HaiViewPtr winningTile = scene().getPlayerViewManager().getLastSutehai();
        // Index 0 is the human, so this tile belongs to the next seat and starts face down.
        const HaiViewPtr hiddenTile = scene().getPlayerViewManager().getPlayers()[1]->getTehai().front();
        app.audio.played.clear();

        player.play();
        EXPECT_NEAR(framesUntil([] { return PopupStack::i().top(); }), 0.81 / scale / FRAME, 2.5);
        // Counted from the popup's appearance, where the count above stopped, and not from the
        // win.
        EXPECT_NEAR(framesUntil([&] { return hiddenTile->isFaceUp(); }), 0.5 / scale / FRAME, 1);
        EXPECT_THAT(app.audio.heard(), ElementsAre("ron.mp3", "conga01.mp3"));
        EXPECT_TRUE(app.findText("ロン"));
        EXPECT_TRUE(winningTile->isBlinking());
        player.leave();
    }
    // One report for each of the two speeds, as each round of the loop wins a hand.
    ASSERT_EQ(app.gameCenter->scores.size(), 2);
    EXPECT_THAT(app.gameCenter->scores.back(),
                testing::Pair(LEADERBOARD_KYOKU_WINS, Score::i().get(Score::KYOKU_WINNING_NUM)));
}

TEST_F(Result, TouchesToggleAHandsPopupButNotThroughTheMenuNorInTheNextHand) {
    player.enterAt(endedBy(AgariType::Ryukyoku));
    app.tapText("卓表示");
    EXPECT_FALSE(app.findText("流局"));
    player.tapTable();
    EXPECT_TRUE(app.findText("流局"));

    // Had the touch gone through the open menu, it would have hidden the popup, and "次の局" could
    // not be tapped after the cancel.
    app.tapText("新規");
    player.tapTable();
    app.tapText("キャンセル");
    app.tapText("次の局");
    player.waitForPrompt();
    player.tapTable();
    EXPECT_EQ(PopupStack::i().size(), 0);
}

TEST_F(Result, ALastDiscardThatWasPassedDoesNotBlinkUnderTheDraw) {
    // The wall is empty and the human is still offered the last discard, so the tap on the table
    // passes it and the hand ends in a draw.
    player.enterAt([](const Position& at) { return at.window() && at.taku.getRestTsumoNum() == 0; });
    const HaiViewPtr discard = scene().getPlayerViewManager().getLastSutehai();
    player.tapTable();
    ASSERT_TRUE(app.waitFor([&] { return app.findText("流局"); }));
    EXPECT_FALSE(discard->isBlinking());
}

TEST_F(Result, TheLastHandShowsTheEnginesChangesAndEvenLeftAtOnceEndsTheMatch) {
    Setting::i().set(Setting::GAME_MODE, Setting::GAME_MODE_TONPU);
    player.enterAt([](const Position& at) {
        // The human must not be the dealer, since a dealer's win may earn another hand instead of
        // ending the match.
        return offersAnswer(MoveLetter::Win)(at) && at.taku.kyokuNumber() == 4 && at.taku.dealer() != at.human().mIndex;
    });
    player.play();
    ASSERT_TRUE(app.waitFor([&] { return app.findText("次の局"); }));
    EXPECT_TRUE(app.findText("+" + groupThousands(human().mKyokuScore) + " "));
    app.tapText("次の局");
    EXPECT_EQ(player.waitForPrompt(), Prompt::GameEnd);
    advanceSeconds(1);
    player.tapTable();
    ASSERT_TRUE(app.findText("-- 結果発表 --"));
    for (const Player& each : player.taku().mPlayers) {
        const Wind kaze = scene().getPlayerViewManager().getPlayerById(each.id())->kaze();
        const TextField* name = app.findText(toText(getTonpuKaze(kaze)) + "家");
        const TextField* points = app.findText(groupThousands(each.mScore) + "点");
        ASSERT_TRUE(name && points);
        EXPECT_EQ(name->style().color == 0xFFFF00, each.isHuman());
    }
}

}  // namespace
}  // namespace tilvane::test
