#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/TextStyle.h"

// Placing display objects, and how far around them a touch still counts.
// The controls use both in their own layouts; nothing is kept.
namespace tilvane::controls {

// Moves the object so that its bounds lie that way in an area of its parent.
void align(DisplayObject& object, const Rect& area, HAlign horizontal = HAlign::Center,
           VAlign vertical = VAlign::Center);

// The bounds, grown where they are too small for a thumb.
Rect touchTarget(const Rect& bounds);

}  // namespace tilvane::controls
