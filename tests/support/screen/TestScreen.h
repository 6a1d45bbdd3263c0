#pragma once

#include "base/Clock.h"
#include "platform/display/Display.h"
#include "platform/tween/FrameClock.h"
#include "support/screen/Gestures.h"
#include "support/screen/TestHost.h"

namespace tilvane::test {

// A display tree without an application: a stage 320 units wide that fills a screen of that many pixels.
struct TestScreen : TestHost {
    explicit TestScreen(int width = 320, int height = 480) { resize(width, height); }

    void resize(int width, int height) {
        display.resize(width, height);
        stage.setViewport(display.nativeStage().viewport(), 320, 320.0 * height / width);
    }

    Clock clock;
    FrameClock frameClock;
    Display display;
    Stage& stage = display.stage();
};

}  // namespace tilvane::test
