#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "ads/MyAd.h"
#include "base/Service.h"
#include "platform/display/Texture.h"
#include "shell/button/TouchButton.h"

namespace tilvane {

// What the cross-promotion widgets share, and what outlasts their scenes: whose turn it is in the list, the icons
// already loaded, and the way to the store. The application owns it.
class CrossPromotion : public Service<CrossPromotion> {
public:
    // Each kind of widget goes round the list by itself.
    enum class Rotation { Icon, Text };

    // The entry of that name or, without a name, the next one in the rotation. Null when there is none.
    const MyAd* choose(Rotation rotation, std::string_view adName);

    // Empty when the picture cannot be read.
    Texture iconOf(const MyAd& ad);

    // The store sheet on iOS, which hides the scene while it is open; the store app on Android; else the maker's site.
    static void openStore(const MyAd& ad);

    // Makes a click on the button sound and open the entry's store.
    static void linkToStore(TouchButton& button, const MyAd& ad);

private:
    std::array<std::size_t, 2> mCurrentAdIdx{};
    std::map<std::string, Texture> mIcons;
};

}  // namespace tilvane
