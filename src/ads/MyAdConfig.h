#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/MyAd.h"
#include "base/Service.h"

namespace tilvane {

// The maker's other apps that this device can get, and the links into the stores. The application owns it, and makes
// it after the Capabilities and the DeploymentSettings.
class MyAdConfig : public Service<MyAdConfig> {
public:
    MyAdConfig();

    const std::vector<MyAd>& getMyAdList() const { return mMyAdList; }

    // Null for a name that is not in the list.
    const MyAd* getAd(std::string_view appName) const;

    static std::optional<std::string> getAppStoreId(std::string_view appName);

    // The app's page in this platform's store, or on the maker's site where there is no store.
    static std::string getReviewUrl(std::string_view appName);

private:
    std::vector<MyAd> mMyAdList;
};

}  // namespace tilvane
