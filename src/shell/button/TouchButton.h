#pragma once

#include <functional>

#include "platform/display/Container.h"

namespace tilvane {

// What the two kinds of button share: following a finger from the press to the release, and giving the press up when
// the finger strays or the touch is cancelled.
class TouchButton : public Container {
public:
    // How far outside its bounds, in stage units, a finger may stray and still press the button.
    static constexpr double MAX_DRAG_DIST = 50;

    bool isDown() const { return mIsDown; }
    bool showsHandCursor() const override { return useHandCursor() && acceptsTouches(); }

    double scaleWhenDown() const { return mScaleWhenDown; }
    void setScaleWhenDown(double scale) { mScaleWhenDown = scale; }

    // Whether a touch that the button acted on is kept from later listeners and from its ancestors.
    bool isStopPropagation() const { return mIsStopPropagation; }
    void setStopPropagation(bool stop) { mIsStopPropagation = stop; }

    // Listens to `click` for as long as the button lives.
    void onClick(std::function<void()> callback);

    Signal<const TouchEvent&> mouseDown;
    Signal<const TouchEvent&> mouseOut;
    Signal<const TouchEvent&> click;

    // The same release as `click`; the buttons that hold this one raise theirs after it.
    Signal<> triggered;

protected:
    TouchButton();

    // Ends a press, if there is one, without a word to the listeners.
    void resetContents();
    void emitTriggered();

    virtual bool acceptsTouches() const { return true; }
    virtual void showDown() = 0;
    virtual void showUp() = 0;
    virtual void emitRelease(const TouchEvent& event) = 0;

private:
    void onTouch(TouchEvent& event);
    bool follow(const TouchEvent& event);

    bool mIsDown = false;
    double mScaleWhenDown = 1;
    bool mIsStopPropagation = false;
    Connections mListeners;
};

}  // namespace tilvane
