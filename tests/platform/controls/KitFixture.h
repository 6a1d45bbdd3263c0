#pragma once

#include <gtest/gtest.h>

#include "platform/controls/Drawers.h"
#include "platform/controls/GroupedList.h"
#include "platform/controls/PanelScreen.h"
#include "support/screen/TestScreen.h"

namespace tilvane::test {

// A panel with a grouped list, on a stage of 320 by 480 units.
class KitFixture : public ::testing::Test {
protected:
    KitFixture() {
        panel->setContent(list);
        drawers->setContent(panel);
    }

    // One group: a row for each of those controls, then rows of plain text up to that count.
    void fill(const std::vector<std::shared_ptr<DisplayObject>>& items, std::size_t rowCount = 40) {
        controls::GroupedList::Group group;
        for (std::size_t index = 0; index < rowCount; ++index) {
            const auto control = index < items.size() ? items[index] : std::make_shared<TextField>("0");
            group.rows.push_back(std::make_shared<controls::ListRow>("Row", control));
        }
        list->setData({group});
    }

    template <class T>
    std::shared_ptr<T> overlay() const {
        return std::dynamic_pointer_cast<T>(drawers->children().back());
    }

    static Point centreOf(const DisplayObject& object) { return object.globalBounds().centre(); }

    TestScreen screen;
    std::shared_ptr<controls::Drawers> drawers = screen.stage.emplaceChild<controls::Drawers>();
    std::shared_ptr<controls::PanelScreen> panel = std::make_shared<controls::PanelScreen>();
    std::shared_ptr<controls::GroupedList> list = std::make_shared<controls::GroupedList>();
    Connections listeners;
};

}  // namespace tilvane::test
