#pragma once

#include <memory>
#include <vector>

#include "base/Service.h"
#include "shell/popup/Popup.h"

namespace tilvane {

// The one stack of popups: only the top one is displayed, on a shared shade when it is modal. Popups join and leave it
// through their own `show` and `hide`. The application owns it.
class PopupStack : public Service<PopupStack> {
public:
    PopupStack();
    ~PopupStack();

    // Null while the stack is empty.
    Popup* top() const { return mPopups.empty() ? nullptr : mPopups.back().get(); }
    std::size_t size() const { return mPopups.size(); }

    // Hides every popup that is shown in that container or anywhere inside it.
    void hideAllIn(const Container& container);

    // Fits the shade to the screen and places every popup again. The SceneManager calls it on a resize, once the
    // scenes that popups are shown in have laid themselves out, since a popup may read its place from its scene.
    void onResize();

    // Places again the popups shown in that container or anywhere inside it, after it has caught up on a resize.
    void placeAllIn(const Container& container);

private:
    friend class Popup;

    void addPopup(const std::shared_ptr<Popup>& popup);
    void deletePopup(const std::shared_ptr<Popup>& popup);
    void hidePopups();
    void showPopupLast();
    void fitShade();

    std::vector<std::shared_ptr<Popup>> mPopups;
    std::shared_ptr<SpriteButtonCustom> mModalBackground;
    std::shared_ptr<Quad> mShade;
    Connections mListeners;
};

}  // namespace tilvane
