#pragma once

// Xlib's own name, so that this is the type of its Display; its header would bring macros that clash with ours.
struct _XDisplay;  // NOLINT(bugprone-reserved-identifier)

namespace tilvane {

// While it lives, the loss of the X server's connection (a crash, a logout, a dropped remote display) closes the app
// as a quit would, so that what a close keeps is kept, and then ends the process with 1, as Xlib itself would.
// The event loop holds one while it runs: the app is whole then, and SDL calls Xlib only between the app's own doings.
// Under another video driver Xlib is never called, and neither is this.
class SdlLostDisplay {
public:
    SdlLostDisplay();
    SdlLostDisplay(const SdlLostDisplay&) = delete;
    SdlLostDisplay& operator=(const SdlLostDisplay&) = delete;
    ~SdlLostDisplay();

private:
    int (*mPrevious)(_XDisplay*);
};

}  // namespace tilvane
