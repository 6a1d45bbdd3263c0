#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "base/Service.h"
#include "platform/device/Renderer.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"

namespace tilvane {

class PictureCache;

// The screen: the game's stage in design units and, over it, the native stage in pixels for overlays. The host feeds
// it input and has it draw through the Renderer; the application owns it.
class Display : public Service<Display> {
public:
    Display();
    ~Display();

    Stage& stage() { return *mStage; }
    Stage& nativeStage() { return *mNativeStage; }

    // Sizes the native stage; whoever listens to its `resized` places the game's stage.
    void resize(int width, int height);

    // One finger. Every phase goes to the objects that the touch began on, wherever it has moved since.
    void touch(TouchPhase phase, Point pixel);
    void cancelTouch();

    // For a scroller: the objects below `owner` hear Cancelled, and the rest of the touch goes to `owner` and up.
    void claimTouch(DisplayObject& owner);

    void wheel(Point pixel, double steps);
    bool wantsHandCursor(Point pixel);

    // The native stage hears a key first. Unless its default is prevented there the game's stage hears it next, Escape
    // as the back key. Answers whether either prevented the default.
    bool pressKey(KeyEvent event);

    // Typed or pasted text, in UTF-8.
    Signal<std::string_view> textInput;

    // Raised before each drawing, for what must follow an object's place on screen.
    Signal<> aboutToDraw;

    void draw();

    // Leaves the screen alone when the frame would look like the last one.
    void drawIfChanged();

    // For when the Renderer has lost what was uploaded to it.
    void forgetPictures();

    // A picture of that area of the stage, with only `object` in it, at the content scale.
    Bitmap capture(DisplayObject& object, const Rect& area);

private:
    // The object that a touch began on, then its ancestors.
    using Chain = std::vector<std::weak_ptr<DisplayObject>>;

    std::vector<Renderer::Stroke> paintFrame();
    void show(std::vector<Renderer::Stroke> frame);
    DisplayObject* objectAt(Point pixel);
    bool isTouchTargetLost() const;
    void dispatchTouch(const Chain& chain, TouchPhase phase) const;

    std::unique_ptr<PictureCache> mPictures;
    std::optional<std::vector<Renderer::Stroke>> mShown;
    std::shared_ptr<Stage> mStage;
    std::shared_ptr<Stage> mNativeStage;
    Chain mTouchChain;
    Stage* mTouchStage = nullptr;
    Point mTouchPixel;
};

}  // namespace tilvane
