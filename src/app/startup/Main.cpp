#include "app/startup/Main.h"

#include <cmath>

#include "ads/AdMediation.h"
#include "ads/MahjongAdConfig.h"
#include "base/DebugOutput.h"
#include "base/KeyValueStore.h"
#include "platform/device/Capabilities.h"
#include "platform/device/Lifecycle.h"
#include "platform/display/Display.h"
#include "platform/tween/FrameClock.h"
#include "shell/console/DebugConsole.h"
#include "shell/screen/MultipleScreenSizeHelper.h"
#include "shell/social/GameCenterCalls.h"
#include "shell/sound/SoundManager.h"

namespace tilvane {
namespace {

// The rating prompt waits for this many days and launches, and asks again this many days after "later".
constexpr int RATE_AFTER_DAYS = 1;
constexpr int RATE_AFTER_LAUNCHES = 5;
constexpr int RATE_REMIND_DAYS = 1;

void onCompleteDisplayStart() {
    AdMediation::i().start();
    AdBridge& bridge = AdMediation::i().getAdBridge();
    bridge.rateExecute(MahjongAdConfig::ratedAppId(), RATE_AFTER_DAYS, RATE_AFTER_LAUNCHES, RATE_REMIND_DAYS, false);
    bridge.iVersionLoad();
}

void fitConsole(const Rect& appArea) {
    if (auto* console = dynamic_cast<DebugConsole*>(Console::find())) {
        console->setPosition({appArea.x, appArea.y});
        console->setSize(appArea.width, appArea.height);
    }
}

}  // namespace

Main::Main(int width, int height) {
    debugLine(Capabilities::i().manufacturer);
    listenToLifecycle();

    // The loading screen takes its size from the first fitting.
    Display& display = Display::i();
    mListeners += display.nativeStage().resized.connect([this] { onStageResize(); });
    display.resize(width, height);

    mDisplayRoot = display.stage().emplaceChild<DisplayRoot>();
    mDisplayRoot->start(onCompleteDisplayStart);
    gameCenterAuthenticateLocalPlayer();
}

Main::~Main() {
    mDisplayRoot->removeFromParent();
}

void Main::listenToLifecycle() {
    Lifecycle& lifecycle = Lifecycle::i();
    mListeners += lifecycle.activated.connect([] {
        FrameClock::i().start();
        // Wakes the sound output, so that the first real sound is not late.
        SoundManager::i().play(sounds::SILENT);
    });
    // Whichever scene is up, a store whose last write failed, as on a full disk, is written again here: a phone may end
    // the app in the background, a desktop ends it after the close. Nothing is written when nothing is pending.
    mListeners += lifecycle.deactivated.connect([] {
        Display::i().cancelTouch();
        FrameClock::i().stop();
        KeyValueStore::i().flushPending();
    });
    mListeners += lifecycle.closing.connect([] { KeyValueStore::i().flushPending(); });
    mListeners += lifecycle.invoked.connect([](std::span<const std::string> arguments) {
        if (!arguments.empty()) debugLine(arguments.front());
    });
}

void Main::onStageResize() {
    debugLine("onStageResize");
    Display& display = Display::i();
    MultipleScreenSizeHelper& screen = MultipleScreenSizeHelper::i();
    screen.initScreenSize(display.nativeStage().stageWidth(), display.nativeStage().stageHeight(), AdLayout::Bottom);
    display.stage().setViewport(screen.appScreenRect(), screen.appRect().width, std::round(screen.appRect().height));
    fitConsole(screen.appScreenRect());

    // Signing in waits for the end of start-up, and is offered again at every resize after it.
    if (mDisplayRoot) gameCenterAuthenticateLocalPlayer();
}

}  // namespace tilvane
