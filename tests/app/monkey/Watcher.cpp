#include "app/monkey/Watcher.h"

#include <algorithm>
#include <stdexcept>

#include "base/GetText.h"
#include "engine/sim/SavedMatch.h"
#include "platform/controls/Alert.h"
#include "platform/controls/Callout.h"
#include "platform/controls/Drawers.h"
#include "platform/controls/DropDown.h"
#include "platform/device/Lifecycle.h"
#include "platform/display/Display.h"
#include "screens/ScoreScene.h"
#include "screens/SettingScene.h"
#include "shell/popup/MultiButtonPopup.h"
#include "shell/popup/PopupStack.h"
#include "shell/scene/SceneManager.h"
#include "support/MatchChecks.h"
#include "support/screen/Search.h"

namespace tilvane::test {
namespace {

// What the game writes to the debug output when it finds itself in a state that cannot be, before it carries on.
constexpr std::string_view COMPLAINTS[] = {"tsumo is not null", "cannot discard", "does not hold", "重複実行"};

bool isComplaint(std::string_view line) {
    return std::ranges::any_of(COMPLAINTS, [line](auto words) { return line.find(words) != line.npos; });
}

void require(bool holds, const char* fault) {
    if (!holds) throw std::runtime_error(fault);
}

template <class T>
T* findChild(const Container* parent) {
    if (!parent) return nullptr;
    for (const auto& child : parent->children()) {
        if (auto* match = dynamic_cast<T*>(child.get())) return match;
    }
    return nullptr;
}

template <class T>
bool isA(const DisplayObject* object) {
    return dynamic_cast<const T*>(object) != nullptr;
}

bool showsNativeAd() {
    return std::ranges::count(Display::i().nativeStage().children(), "Native ad", &DisplayObject::name) > 0;
}

// The other sheets open without a word to the game.
bool isAnnouncedSheetOpen() {
    const std::string title = sheetTitle();
    return title == "App Store" || title == "Web view";
}

const MatchSim& matchOf(const GameScene& table) {
    return table.getGameEngine().matchSim();
}

// Changes with every step of the engine and of the views that follow it.
std::string progressOf(const GameScene& table) {
    const MatchSim& match = matchOf(table);
    const TonpuLines& record = match.tonpuLog().lines();
    std::string progress =
        format("{0}{1}, move {2}, asking {3}, seats", record.mLogKyokuStart, record.mLogKyokuDora,
               record.mLogKyokuHaifuList.size(), table.humanInputType() != GameScene::HumanInputType::Disable);
    for (int index = 0; index < SEAT_NUM; ++index) {
        const PlayerView& seat = *table.getPlayerViewManager().getPlayerById(playerIdOf(index));
        const std::size_t held = seat.getTehai().size() + (seat.getTsumo() ? 1 : 0);
        progress += format(" {0}/{1}/{2}", held, seat.kawa().hais().size(), match.awaitsReaction(index));
    }
    return progress;
}

// Empty when there is none that loads. Loading seeds the shared generator, so no match may be in play.
std::string describeSavedMatch() {
    MahjongGameEngine engine;
    send(engine, MahjongCMD::RECV_INIT);
    return send(engine, MahjongCMD::RECV_LOAD).result ? describe(engine.matchSim()) : "";
}

}  // namespace

GameScene* findTable() {
    return findChild<GameScene>(SceneManager::i().rootSprite());
}

std::string sheetTitle() {
    const auto& boxes = Display::i().nativeStage().children();
    const std::string title = boxes.empty() ? "" : boxes.back()->name();
    return title == "Native ad" || title.ends_with("banner") ? "" : title;
}

bool isNewMenuOpen() {
    return isA<MultiButtonPopup>(PopupStack::i().top());
}

ButtonCustom* findSwitchedOnButton(const GameScene& table) {
    for (const auto& child : table.getButtonLayer().children()) {
        auto* button = dynamic_cast<ButtonCustom*>(child.get());
        if (button && button->isToggleOn()) return button;
    }
    return nullptr;
}

Watcher::Watcher(Census& census)
    : mCensus(census), mDebugOutput([this](const std::string& line) {
          if (isComplaint(line)) mComplaint = line;
      }) {}

void Watcher::attach() {
    forgetTable();
    checkSavedMatch();
    mFrames = Clock::i().advanced.connect([this](double) {
        mWasSheetAnnounced = isAnnouncedSheetOpen();
        look();
    });
    mClosing = Lifecycle::i().closing.connect([this] { noteClosing(); });
}

void Watcher::forgetTable() {
    mHasTableMatch = mWasKyokuOver = false;
    mCover = {};
    mStandstill.clear();
}

void Watcher::adoptSavedMatch() {
    mPutAway = describeSavedMatch();
}

void Watcher::look() {
    require(mComplaint.empty(), mComplaint.c_str());
    mWasSheetAnnounced = mWasSheetAnnounced && isAnnouncedSheetOpen();
    const GameScene* table = findTable();
    checkLifetimes(table);
    checkPopupFits(PopupStack::i().top());
    countPlaces(table);
    if (!table) {
        if (mHasTableMatch) checkSavedMatch();
        forgetTable();
    } else if (matchOf(*table).taku().hasKyoku()) {
        if (!std::exchange(mHasTableMatch, true)) checkRestoredMatch(*table);
        noteKyokuEnd(*table);
        checkStandstill(*table);
    }
}

void Watcher::checkLifetimes(const GameScene* table) {
    if (const Container* root = SceneManager::i().rootSprite()) {
        for (const auto& child : root->children()) {
            if (isA<SceneBase>(child.get())) mScenes.insert(child);
        }
    }
    std::erase_if(mScenes, [](const auto& scene) { return scene.expired(); });
    for (const auto& scene : mScenes) require(scene.lock()->stage(), "a scene lives on off the stage");

    Popup* popup = PopupStack::i().top();
    if (popup) mPopups.insert(popup->weak_from_this());
    std::erase_if(mPopups, [](const auto& seen) { return seen.expired(); });
    require(table || mPopups.empty(), "a popup has outlived the table");
    require(!popup || popup->parent() == table, "the top popup is not on the table");
    require(findChild<Popup>(table) == popup, "a popup is displayed that is not the top one");
    require(popup || !showsNativeAd(), "a native ad has outlived its popup");
}

// A result popup must fit wherever the screen could hold it whole; no screen is too small to leave it the right way
// round. A scene that is still entering lays itself and its popups out only once it has arrived.
void Watcher::checkPopupFits(Popup* popup) const {
    if (!popup || !popup->stage()) return;
    require(popup->scaleX() > 0 && popup->scaleY() > 0, "a popup is shrunk to nothing or mirrored");
    const Stage& stage = Display::i().stage();
    if (!isA<ResultPopup>(popup) || !popup->isVisible() || SceneManager::i().isTransitioning()) return;
    if (popup->height() / popup->scaleY() > stage.stageHeight()) return;
    for (const ButtonCustom* button : findAll<ButtonCustom>(*popup)) {
        const Rect place = button->globalBounds();
        require(place.x >= 0 && place.y >= 0 && place.right() <= stage.stageWidth() &&
                    place.bottom() <= stage.stageHeight(),
                "a result popup has a button off the screen");
    }
}

// A table that is still fading in counts as in view, since it hears that it is hidden only once it has arrived. A close
// puts its match away at once, though.
bool Watcher::Cover::isHidden() const {
    return place == Place::Leaving || place == Place::Covered ||
           (place == Place::Current && (isInactive || isUnderSheet));
}

// Being replaced or covered saves, even when the table was out of view already: one restored then has let a computer
// player move since. Arriving out of view saves; being uncovered does not.
bool Watcher::Cover::isSavedSince(const Cover& before) const {
    if (place == Place::Leaving) return before.place == Place::Current;
    if (place != Place::Current) return false;
    if (before.place == Place::Entering) return isInactive || isUnderSheet;
    return before.place == Place::Current &&
           ((isInactive && !before.isInactive) || (isUnderSheet && !before.isUnderSheet));
}

Watcher::Cover Watcher::coverOf(const GameScene& table) const {
    const SceneManager& scenes = SceneManager::i();
    if (scenes.currentScene() != &table) {
        return {.place = scenes.currentScene()->canPopScene() ? Cover::Place::Covered : Cover::Place::Entering};
    }
    return {.place = scenes.isTransitioning() ? Cover::Place::Leaving : Cover::Place::Current,
            .isInactive = !Lifecycle::i().isActive(),
            .isUnderSheet = mWasSheetAnnounced};
}

void Watcher::checkStandstill(const GameScene& table) {
    const Cover lastCover = std::exchange(mCover, coverOf(table));
    if (mCover.isSavedSince(lastCover)) mPutAway = describe(matchOf(table));
    require(table.isPaused() || !mCover.isHidden(), "the table is hidden but not paused");
    require(table.isPaused() || !isNewMenuOpen(), "the game runs behind its menu");

    const std::string before = std::exchange(mStandstill, table.isPaused() ? progressOf(table) : "");
    if (!before.empty() && table.isPaused() && before != mStandstill) {
        throw std::runtime_error(format("the paused game went on from\n{0}\nto\n{1}", before, mStandstill));
    }
}

// A computer player may have moved at once, so only the seeds can be compared. A table that was hidden before it had
// its match has put nothing away.
void Watcher::checkRestoredMatch(const GameScene& table) {
    mCover = coverOf(table);
    const auto saved = SavedMatch::read();
    if (!saved) return;
    const SavedMatch shown = matchOf(table).save2(EngineState::WaitAction);
    require(shown.gameSeed == saved->gameSeed && shown.yamaSeed == saved->yamaSeed,
            "the table did not come back to the saved hand");
    ++mCensus["reached: restored match"];
}

// The move that ends a hand puts the match away, though a computer player may make it as the table comes back. A
// restored result is noted again, and is the same. Loading it would disturb the match in play, so only what it stores
// is compared at once.
void Watcher::noteKyokuEnd(const GameScene& table) {
    const bool isOver = matchOf(table).taku().mAgariType.has_value();
    if (isOver && !mWasKyokuOver) {
        mPutAway = describe(matchOf(table));
        const auto saved = SavedMatch::read();
        const SavedMatch shown = matchOf(table).save2(EngineState::WaitInitKyoku);
        require(saved && saved->gameSeed == shown.gameSeed && saved->tonpuLog == shown.tonpuLog &&
                    std::ranges::equal(saved->playerInstance, shown.playerInstance, {}, &SavedPlayer::score,
                                       &SavedPlayer::score),
                "the hand has ended, but the match saved is another");
    }
    mWasKyokuOver = isOver;
}

// Closing puts away the match of any table that has one: in view, covered, on its way out or still fading in.
void Watcher::noteClosing() {
    const GameScene* table = findTable();
    if (table && matchOf(*table).taku().hasKyoku()) mPutAway = describe(matchOf(*table));
}

void Watcher::checkSavedMatch() const {
    if (const std::string saved = describeSavedMatch(); saved != mPutAway) {
        throw std::runtime_error(format("the match was put away as\n{0}\nbut loads as\n{1}", mPutAway, saved));
    }
}

void Watcher::countPlaces(const GameScene* table) {
    const SceneBase* scene = SceneManager::i().currentScene();
    const Popup* popup = PopupStack::i().top();
    const auto* drawers = scene && scene->canPopScene() ? findChild<controls::Drawers>(scene) : nullptr;
    const PlayerView* human = table ? table->getPlayerViewManager().getHumanPlayer() : nullptr;
    const std::string sheet = sheetTitle();
    const ButtonCustom* switchedOn = table ? findSwitchedOnButton(*table) : nullptr;
    const bool isRichiMode = switchedOn && switchedOn->text() == _("リーチ");
    const std::pair<std::string_view, bool> places[] = {
        {"loading", !scene},
        {"transition", scene && SceneManager::i().isTransitioning()},
        {"inactive", !Lifecycle::i().isActive()},
        {"settings", isA<SettingScene>(scene)},
        {"statistics", isA<ScoreScene>(scene)},
        {"alert", findChild<controls::Alert>(drawers)},
        {"picker", findChild<controls::DropDown>(drawers)},
        {"callout", findChild<controls::Callout>(drawers)},
        {"turn", table && table->getBeforeActionData()},
        {"call offered", table && table->getHumanBeforeReactionData()},
        {"option row", switchedOn && !isRichiMode},
        {"riichi mode", isRichiMode},
        {"riichi", human && human->isRichi()},
        {"new menu", isNewMenuOpen()},
        {"hand end", isA<KyokuEndPopup>(popup)},
        {"match end", isA<GameEndPopup>(popup)},
        {"native ad", showsNativeAd()},
        {sheet, !sheet.empty()},
    };
    std::vector<std::string> now;
    for (const auto& [place, isThere] : places) {
        if (isThere) now.emplace_back(place);
        if (isThere && std::ranges::count(mPlaces, place) == 0) ++mCensus["reached: " + now.back()];
    }
    mPlaces = std::move(now);
}

}  // namespace tilvane::test
