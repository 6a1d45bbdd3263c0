#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/Tile.h"
#include "shell/popup/Popup.h"

namespace tilvane {

// What the popups of a hand's and a match's result share: a column of centred areas, with the title first and the share
// buttons and two buttons last. It is not modal, so the table stays in view and touchable.
class ResultPopup : public Popup {
public:
    // Where on the screen's height a result is shown.
    static constexpr double OFFSET_Y = 0.42;

protected:
    using TextFields = std::vector<std::shared_ptr<TextField>>;

    ResultPopup(const std::string& title, double marginX, Choice ok, Choice cancel);

    // Appends an empty area, that far below the one before.
    Container& addArea(double spaceAbove);
    void addSocialButtonArea(double spaceAbove, const std::string& message);
    void addOKButtonArea(double spaceAbove);

    static std::shared_ptr<TextField> addText(Container& area, const std::string& text, double size);
    static std::shared_ptr<TextField> addSeatName(Container& area, Wind kaze, double size, bool isHuman);
    static double maxWidth(const TextFields& fields);

    // A plus sign in front of a number that is not negative.
    static std::string withSign(const std::string& number);

    void recalcLayout() override;

private:
    struct Area {
        std::shared_ptr<Container> contents;
        double spaceAbove;
    };

    double mMarginX;
    std::vector<Area> mAreaList;
};

}  // namespace tilvane
