/*
 * Keeps at most one box on the native stage, together with its input connections, from open until
 * a tap or Esc.
 */
#include "host/phone/StandInSheet.h"

#include "host/phone/PhoneModel.h"
#include "platform/display/Display.h"

namespace tilvane {

bool StandInSheet::open(const std::string& title, const std::string& detail) {
    if (mBox) return false;
    mBox.emplace(StandInBox::Depth::Sheet, StandInBox::Look{title, detail + "\n\nStand-in. Tap to close."}, screenRect);
    mInput += mBox->view().touched.connect([this](const TouchEvent& event) {
        if (event.phase == TouchPhase::Ended) close();
    });
    mInput += Display::i().nativeStage().keyDown.connect([this](KeyEvent& event) {
        event.preventDefault();
        if (event.keyCode == key::ESCAPE) close();
    });
    return true;
}

void StandInSheet::close() {
    mInput.clear();
    mBox.reset();
    // Comes last, when the box and its input are gone, so a listener that calls open gets a new
    // sheet.
    closed.emit();
}

}  // namespace tilvane
