#pragma once

#include <memory>

#include "host/phone/StandInWebView.h"
#include "platform/device/NativeWebViews.h"

namespace tilvane {

// Makes the stand-in web views, each for the WebView control that asks.
// The StandInPhone owns it.
class StandInWebViews : public NativeWebViews {
public:
    std::shared_ptr<NativeWebView> create() override {
        auto view = std::make_shared<StandInWebView>();
        mLatest = view;
        return view;
    }

    // The view made last, for playing the user's part in it; null once its owner has released it.
    StandInWebView* latest() const { return mLatest.lock().get(); }

private:
    std::weak_ptr<StandInWebView> mLatest;
};

}  // namespace tilvane
