#pragma once

#include "platform/display/Geometry.h"

// What a finger, a wheel and a key tell the display tree.
// The Display makes each event, and it lasts while the listeners run.
namespace tilvane {

class DisplayObject;

// Cancelled ends a touch that must not act: its target left the stage or became untouchable, a scroller took it over,
// or the app was deactivated.
enum class TouchPhase { Began, Moved, Ended, Cancelled };

// Travels from its target up through the target's ancestors.
struct BubblingEvent {
    DisplayObject& target;
    Point global;  // in the units of the target's stage
    bool isStopped = false;

    // Neither a later listener nor an ancestor hears the event.
    void stop() { isStopped = true; }
};

struct TouchEvent : BubblingEvent {
    TouchPhase phase = TouchPhase::Began;
};

struct WheelEvent : BubblingEvent {
    double steps = 0;  // positive away from the user
};

// The codes that KeyEvent names; a letter's or digit's code is its capital in ASCII.
namespace key {
constexpr int BACKSPACE = 8;
constexpr int ENTER = 13;
constexpr int ESCAPE = 27;
constexpr int SPACE = 32;
constexpr int PAGE_UP = 33;
constexpr int PAGE_DOWN = 34;
constexpr int UP = 38;
constexpr int DOWN = 40;
constexpr int BACK = 0x1000016;
}  // namespace key

struct KeyEvent {
    int keyCode = 0;
    bool ctrl = false;
    bool isDefaultPrevented = false;

    void preventDefault() { isDefaultPrevented = true; }
};

}  // namespace tilvane
