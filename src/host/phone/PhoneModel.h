#pragma once

#include "platform/device/Capabilities.h"
#include "platform/display/Geometry.h"

// The phones that a desktop can pretend to be. Whatever the window's size, its width is the phone's width.
namespace tilvane {

enum class PhoneModel { IPhone, Android };

// The desktop's language and assets, with that phone's system and the density it would have at that many pixels across.
DeviceDescription describePhone(PhoneModel model, DeviceDescription desktop, int screenWidth);

// The pixels to one of the points that a phone lays its own views out in, on the screen as it is now.
double pixelsPerPoint();

// The whole screen, in pixels.
Rect screenRect();

}  // namespace tilvane
