#pragma once

#include "platform/device/Capabilities.h"
#include "platform/display/Geometry.h"

// What a desktop tells the game when it pretends to be a phone, and the measures that the stand-ins share. The program
// chooses the model.
namespace tilvane {

enum class PhoneModel { IPhone, Android };

// The desktop's language and assets, with that phone's system and the density it would have at that many pixels across.
DeviceDescription describePhone(PhoneModel model, DeviceDescription desktop, int screenWidth);

// The pixels to one of the points that a phone lays its own views out in, on the screen as it is now.
double pixelsPerPoint();

// The whole screen, in pixels.
Rect screenRect();

}  // namespace tilvane
