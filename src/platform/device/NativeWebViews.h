#pragma once

#include <memory>

#include "base/Service.h"
#include "platform/device/NativeWebView.h"

namespace tilvane {

// Makes the device's web views, one for each WebView control. Only a phone's host owns one, and it outlives the views
// it creates.
class NativeWebViews : public Service<NativeWebViews> {
public:
    virtual ~NativeWebViews() = default;

    virtual std::shared_ptr<NativeWebView> create() = 0;
};

}  // namespace tilvane
