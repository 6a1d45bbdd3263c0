#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/controls/Overlay.h"
#include "screens/ListScreen.h"
#include "support/app/TestApp.h"
#include "support/screen/Search.h"

namespace tilvane::test {

// Works the settings and statistics screens by touch. Whatever it cannot find throws.
class ListDriver {
public:
    static constexpr const char* OK = "    OK    ";
    static constexpr const char* CANCEL = "    Cancel    ";

    explicit ListDriver(TestApp& app) : mApp(app) {}

    // Taps the text that pushes a screen, or the close button, and waits out the slide.
    void open(std::string_view item);
    void close();

    ListScreen& screen() const { return *findAll<ListScreen>(*mApp.scene()).at(0); }
    std::vector<controls::Overlay*> overlays() const { return findAll<controls::Overlay>(Display::i().stage()); }

    // The control of that class and name, scrolled into view.
    template <class T>
    T& reach(std::string_view name) const {
        for (T* control : findAll<T>(screen())) {
            if (control->name() != name) continue;
            scrollTo(*control);
            return *control;
        }
        throw std::runtime_error("no control is named " + std::string(name));
    }

    void press(std::string_view buttonName) const { tap(reach<controls::Button>(buttonName)); }
    void slide(std::string_view key, int to) const;

    // Taps a button of the open alert or drop-down, and waits for it to go.
    void choose(std::string_view label);

    // Group headers as "[header]", and each row as its texts joined by "|".
    std::vector<std::string> lines() const;

private:
    void scrollTo(const DisplayObject& object) const;

    TestApp& mApp;
};

}  // namespace tilvane::test
