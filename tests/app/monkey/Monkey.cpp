#include "app/monkey/Monkey.h"

#include <cmath>
#include <stdexcept>

#include "base/Clock.h"
#include "base/Format.h"
#include "base/GetText.h"
#include "platform/controls/TouchControl.h"
#include "platform/device/Lifecycle.h"
#include "shell/popup/PopupStack.h"

namespace tilvane::test {
namespace {

constexpr std::size_t TRAIL_LENGTH = 40;

std::unique_ptr<StandInPhone> makePhone(Device device) {
    if (device == Device::Desktop) return nullptr;
    return std::make_unique<StandInPhone>(device == Device::IPhone ? PhoneModel::IPhone : PhoneModel::Android);
}

// In pixels.
Point centreOf(const DisplayObject& object) {
    return object.stage()->toPixels(object.globalBounds().centre());
}

// What invites a touch, in groups of siblings, so that a long row does not crowd out the rest.
class Targets {
public:
    explicit Targets(const Container& root) {
        for (const auto& child : root.children()) gather(*child);
    }

    std::vector<std::vector<Point>> groups;

private:
    void gather(DisplayObject& object) {
        if (!object.isVisible() || !object.isTouchable()) return;
        const auto* scene = dynamic_cast<SceneBase*>(&object);
        if (scene && scene != SceneManager::i().currentScene()) return;
        if (!scene && (dynamic_cast<TouchButton*>(&object) || dynamic_cast<controls::TouchControl*>(&object))) {
            add(object);
        }
        const auto* container = dynamic_cast<Container*>(&object);
        if (!container || dynamic_cast<GameLayer*>(&object)) return;
        for (const auto& child : container->children()) gather(*child);
    }

    void add(const DisplayObject& object) {
        const Point centre = centreOf(object);
        if (!std::isfinite(centre.x + centre.y)) throw std::runtime_error(object.name() + " is nowhere");
        if (!Display::i().stage().viewport().contains(centre)) return;
        if (std::exchange(mLastParent, object.parent()) != object.parent()) groups.emplace_back();
        groups.back().push_back(centre);
    }

    const Container* mLastParent = nullptr;
};

}  // namespace

Monkey::Monkey(Device device, unsigned seed, Census& census)
    : mDevice(device),
      mCensus(census),
      mRandom(seed * 3 + static_cast<unsigned>(device)),
      mPhone(makePhone(device)),
      mApp({.width = 375,
            .height = 667,
            .language = seed % 2 == 0 ? "en" : "ja",
            .device = device,
            .fakeBridges = false,
            .waitForMenu = false}) {
    // A move of proper play may end a hand, and a kill come before the next frame.
    mPlayer.afterTap = [this] { mWatcher.look(); };
    mWatcher.attach();
}

void Monkey::run(int events) {
    while (events > 0) {
        for (int bout = between(1, oneIn(4) ? 120 : 25); bout > 0 && events > 0; --bout, --events) abuse();
        playOn();
        if (events > 0) setUpBout();
    }
    for (const std::string& deed : mPlayer.seen) ++mCensus["sessions with a proper " + deed];
}

std::string Monkey::trail() const {
    return join(std::vector(mTrail.begin(), mTrail.end()), "\n");
}

void Monkey::note(std::string deed) {
    mTrail.push_back(std::move(deed));
    if (mTrail.size() > TRAIL_LENGTH) mTrail.pop_front();
}

void Monkey::abuse() {
    static constexpr Act ACTS[] = {
        {"tap", 250, &Monkey::tapSomething},
        {"double tap", 60, &Monkey::tapTwice},
        {"drag", 40, &Monkey::dragSomething},
        {"press", 70, &Monkey::press},
        {"move", 50, &Monkey::move},
        {"release", 70, &Monkey::release},
        {"wheel", 30, &Monkey::turnWheel},
        {"back", 20, &Monkey::pressBack},
        {"activation", 50, &Monkey::toggleActive},
        {"resize", 25, &Monkey::resize},
        {"restart", 12, &Monkey::restart},
        {"orderly relaunch", 2, &Monkey::relaunchOrderly},
        {"kill", 1, &Monkey::relaunchKilled},
        {"frames", 273, &Monkey::passFrames},
        {"odd time", 45, &Monkey::passOddTime},
        {"drawn frames", 2, &Monkey::draw},
    };
    int total = 0;
    for (const Act& act : ACTS) total += act.weight;
    const Act* act = ACTS;
    for (int lot = between(1, total); lot > act->weight; ++act) lot -= act->weight;

    note(format("{0} [{1}]", act->name, join(mWatcher.places(), ", ")));
    ++mCensus["events"];
    ++mCensus[format("events: {0}", act->name)];
    for (const std::string& place : mWatcher.places()) ++mCensus["events at: " + place];
    (this->*act->perform)();
    mWatcher.look();
}

// A little beyond the screen too.
Point Monkey::anywhere() {
    const Rect& screen = Display::i().nativeStage().viewport();
    const double x = screen.width * between(-50, 1050) / 1000;
    return {x, screen.height * between(-50, 1050) / 1000};
}

Point Monkey::aim() {
    const auto* table = mApp.scene<GameScene>();
    if (table && table->getBeforeActionData() && oneIn(3)) return centreOf(*pick(mPlayer.seat().getTehai()));
    if (const auto texts = oneIn(8) ? mApp.texts() : std::vector<std::string>(); !texts.empty()) {
        return centreOf(*mApp.findText(pick(texts)));
    }

    // Most of the table's own items lead away from it, so its decision buttons and popups are preferred.
    const Container* root = &Display::i().stage();
    if (table && !oneIn(3)) root = PopupStack::i().top() ? PopupStack::i().top() : &table->getButtonLayer();
    const Targets targets(*root);
    return targets.groups.empty() || oneIn(4) ? anywhere() : pick(pick(targets.groups));
}

// As on a real host, a press brings the app forward first, and a sheet is on screen before it can be dismissed.
void Monkey::touchAt(TouchPhase phase, Point pixel) {
    if (phase == TouchPhase::Began && !Lifecycle::i().isActive()) toggleActive();
    mFinger = pixel;
    const bool hadSheet = !sheetTitle().empty();
    Display::i().touch(phase, pixel);
    mWatcher.look();
    if (!hadSheet && !sheetTitle().empty()) advanceFrames();
}

void Monkey::tapAt(Point pixel) {
    mTrail.back() += format(" at {0},{1}", std::lround(pixel.x), std::lround(pixel.y));
    touchAt(TouchPhase::Began, pixel);
    touchAt(TouchPhase::Ended, pixel);
}

void Monkey::tapTextIfShown(const std::string& text) {
    if (const TextField* field = mApp.findText(text)) tapAt(centreOf(*field));
}

void Monkey::tapSomething() {
    tapAt(aim());
}

void Monkey::tapTwice() {
    tapSomething();
    advanceFrames(between(0, 3));
    tapAt(mFinger);
}

void Monkey::dragSomething() {
    press();
    for (int step = between(1, 5); step > 0; --step) {
        advanceFrames(between(0, 1));
        move();
    }
    touchAt(TouchPhase::Ended, mFinger);
}

// The finger stays down through whatever comes next.
void Monkey::press() {
    touchAt(TouchPhase::Began, aim());
}

void Monkey::move() {
    const Point far = anywhere();
    const double share = between(0, 30) / 100.0;
    touchAt(TouchPhase::Moved, {std::lerp(mFinger.x, far.x, share), std::lerp(mFinger.y, far.y, share)});
}

void Monkey::release() {
    touchAt(oneIn(8) ? TouchPhase::Cancelled : TouchPhase::Ended, mFinger);
}

void Monkey::turnWheel() {
    const double steps = between(-40, 40) / 2.0;
    Display::i().wheel(anywhere(), steps);
}

void Monkey::pressBack() {
    Display::i().pressKey({.keyCode = oneIn(2) ? key::BACK : key::ESCAPE});
}

void Monkey::toggleActive() {
    Lifecycle::i().setActive(!Lifecycle::i().isActive());
    mWatcher.look();
}

void Monkey::resize() {
    const auto side = [this] { return oneIn(5) ? between(0, 60) : between(61, 900); };
    const int width = side();
    const int height = oneIn(2) ? side() : std::min(1200, width * between(150, 240) / 100);
    mTrail.back() += format(" to {0}x{1}", width, height);
    mApp.resize(width, height);
    mIsScreenOdd = true;
}

void Monkey::restart() {
    tapTextIfShown(_("新規"));
    advanceFrames(between(0, 2));
    tapTextIfShown(oneIn(3) ? _("新規ゲーム") : _("局の最初から"));
}

// As the desktop ends the app: out of the foreground, then closed. The watcher sees the table hide on the way, and
// hears the close, which a table still fading in has not been told to hide before.
void Monkey::relaunchOrderly() {
    mApp.close();
    mWatcher.look();
    relaunchKilled();
}

void Monkey::relaunchKilled() {
    mApp.quit();
    mPhone.reset();
    mPhone = makePhone(mDevice);
    mApp.launch();
    mWatcher.attach();
}

// A transition ignores most events, and would otherwise use up nearly half of them.
void Monkey::passFrames() {
    advanceFrames(between(1, SceneManager::i().isTransitioning() || oneIn(4) ? 24 : 4));
}

void Monkey::passOddTime() {
    Clock::i().advance(between(0, oneIn(10) ? 40'000 : 125) / 1000.0);
}

// The first frame scales every picture, which is most of a session's time. More frames then cost little.
void Monkey::draw() {
    for (int frames = between(1, 6); frames > 0; --frames) {
        Display::i().drawIfChanged();
        advanceFrames();
    }
}

}  // namespace tilvane::test
