/*
 * Moves the test's time, sends touches, and reads back the drawn picture. Frames pass only in the
 * advance functions and during a drag; a tap begins and ends within one moment.
 */
#include "support/screen/Gestures.h"

#include <cmath>
#include <stdexcept>

#include "base/Clock.h"
#include "host/sdl/SdlRenderer.h"
#include "platform/device/PictureFiles.h"

namespace tilvane::test {

void advanceFrames(int count) {
    for (int frame = 0; frame < count; ++frame) Clock::i().advance(FRAME);
}

void advanceSeconds(double seconds) {
    // Rounds up to whole frames: 0.05 seconds is 1.5 frames and gives 2. The small amount taken
    // off keeps a rounding error from adding a frame to an exact count.
    advanceFrames(static_cast<int>(std::ceil(seconds / FRAME - 1e-6)));
}

void touch(TouchPhase phase, Point global) {
    Display::i().touch(phase, Display::i().stage().toPixels(global));
}

void tap(Point global) {
    touch(TouchPhase::Began, global);
    touch(TouchPhase::Ended, global);
}

void tap(const DisplayObject& object) {
    const Stage* stage = object.stage();
    if (!stage) throw std::logic_error("the object to tap is on no stage");
    // The object may be on another stage with other units, so its centre goes through pixels,
    // which the stages share.
    tap(Display::i().stage().fromPixels(stage->toPixels(object.globalBounds().centre())));
}

void drag(Point from, Point to, int frames) {
    touch(TouchPhase::Began, from);
    for (int frame = 1; frame <= frames; ++frame) {
        advanceFrames();
        // From 0 to 60 in six frames the moves go to 10, 20 and so on up to 60, so the finger is
        // at its goal before it lifts.
        const double share = static_cast<double>(frame) / frames;
        touch(TouchPhase::Moved, {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)});
    }
    touch(TouchPhase::Ended, to);
}

Bitmap screenshot() {
    Display::i().draw();
    return dynamic_cast<SdlRenderer&>(Renderer::i()).readFrame();
}

Color colorAt(Point global) {
    const Point pixel = Display::i().stage().toPixels(global);
    // The mask keeps the lower 24 bits, so the result compares with a plain colour.
    return screenshot().at(static_cast<int>(pixel.x), static_cast<int>(pixel.y)) & 0xFFFFFF;
}

void savePng(const std::filesystem::path& file) {
    // Made absolute first, because a bare file name has no parent folder to create.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    if (!PictureFiles::i().writePng(screenshot(), file)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace tilvane::test
