#pragma once

#include <optional>
#include <string>

#include "base/Service.h"
#include "platform/display/Bitmap.h"

namespace tilvane {

struct ShareRecord {
    std::string message;
    std::string link;  // empty for none
    std::optional<Bitmap> picture;
};

// A phone's share composers and share sheet. The calls return at once and report nothing.
// Only a phone's host owns one.
class ShareBridge : public Service<ShareBridge> {
public:
    enum class Network { Twitter, Facebook };

    virtual ~ShareBridge() = default;

    // iOS only.
    virtual void compose(Network network, const ShareRecord& record) = 0;
    virtual void showSheet(const ShareRecord& record) = 0;
};

}  // namespace tilvane
