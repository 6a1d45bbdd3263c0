#pragma once

#include <filesystem>

#include "platform/display/Display.h"

// Plays the user on whichever Clock and Display exist, over a TestHost. Points are in the units of the game's stage.
namespace tilvane::test {

constexpr double FRAME = 1.0 / 30;

// Neither draws.
void advanceFrames(int count = 1);
void advanceSeconds(double seconds);

void touch(TouchPhase phase, Point global);
void tap(Point global);

// At the middle of its bounds, so whatever covers it there gets the tap.
void tap(const DisplayObject& object);

// One move to a frame, then the finger lifts.
void drag(Point from, Point to, int frames = 6);

// Draws a frame.
Bitmap screenshot();
Color colorAt(Point global);
void savePng(const std::filesystem::path& file);

}  // namespace tilvane::test
