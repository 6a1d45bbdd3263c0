#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/MahjongGameEngine.h"
#include "platform/controls/Button.h"
#include "platform/controls/GroupedList.h"
#include "platform/controls/PanelScreen.h"

namespace tilvane {

// What the settings and statistics screens share: the header with its close button, the list, an engine of their own
// through which they reach the stores, and the rows that end both lists. The scene's navigator owns it.
class ListScreen : public controls::PanelScreen {
public:
    const controls::GroupedList& list() const { return *mList; }

protected:
    using Groups = std::vector<controls::GroupedList::Group>;
    using Rows = std::vector<std::shared_ptr<controls::ListRow>>;

    explicit ListScreen(std::string title);

    // Builds every row anew from the stores.
    void refresh();
    virtual Groups createData() = 0;

    JsonCmd sendCmd(std::string_view word, std::vector<JsonCmd::Param> params = {});

    // Keeps a listener for as long as the present rows.
    void listen(Connection connection) { mRowListeners += std::move(connection); }

    static void addRow(Rows& rows, std::string label, std::shared_ptr<DisplayObject> control,
                       std::shared_ptr<DisplayObject> icon = nullptr);
    std::shared_ptr<controls::Button> createButton(std::string label, std::string name, std::function<void()> action);
    static std::shared_ptr<TextField> createText(std::string text, double size);
    static std::shared_ptr<DisplayObject> createGroup(const std::vector<std::shared_ptr<DisplayObject>>& items,
                                                      VAlign alignment = VAlign::Center);

    // Its button asks first, then runs `reset` and refreshes the list.
    void addResetRow(Rows& rows, std::string label, std::string name, std::function<void()> reset);
    // Share, review and support.
    void addContactRows(Rows& rows);

    void showNotice(std::string text);

private:
    void confirmReset(const std::function<void()>& reset);
    void onQuit();

    MahjongGameEngine mGameEngine;
    std::shared_ptr<controls::GroupedList> mList;
    Connection mQuitting;
    Connections mRowListeners;
};

}  // namespace tilvane
