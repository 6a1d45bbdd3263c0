/*
 * Turns names and captions into touches on the running app and reads the list back as text.
 * Actions on a control first scroll it to the middle of the list, so its position must be taken
 * after reach() returns.
 */
#include "ListDriver.h"

#include "base/Format.h"
#include "base/GetText.h"
#include "platform/controls/Slider.h"

namespace tilvane::test {

void ListDriver::open(std::string_view item) {
    mApp.tapText(item);
    mApp.settle();
}

void ListDriver::close() {
    open(_("閉じる"));
}

void ListDriver::slide(std::string_view key, int to) const {
    const auto& slider = reach<controls::Slider>(key);
    // Grips the thumb at its current value, so it follows the finger without an offset.
    drag(slider.localToGlobal(slider.thumbCentre(slider.value())), slider.localToGlobal(slider.thumbCentre(to)));
}

void ListDriver::choose(std::string_view label) {
    advanceSeconds(0.2);
    mApp.tapText(label);
    advanceSeconds(0.2);
}

std::vector<std::string> ListDriver::lines() const {
    std::vector<std::string> all;
    for (const auto& group : screen().list().data()) {
        if (!group.header.empty()) all.push_back("[" + group.header + "]");
        for (const auto& row : group.rows) {
            std::vector<std::string> texts;
            for (const TextField* field : findAll<TextField>(*row)) {
                if (!field->text().empty()) texts.push_back(field->text());
            }
            // A row with the texts "Volume" and "80" becomes "Volume|80".
            all.push_back(join(texts, "|"));
        }
    }
    return all;
}

void ListDriver::scrollTo(const DisplayObject& object) const {
    const Point middle = screen().list().globalBounds().centre();
    // An object two touch targets below the middle gives -2, which scrolls down.
    const double rows = (middle.y - object.globalBounds().centre().y) / controls::theme::TOUCH_TARGET;
    Display::i().wheel(Display::i().stage().toPixels(middle), rows);
}

}  // namespace tilvane::test
