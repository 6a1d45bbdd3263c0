#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Application.h"
#include "platform/display/TextField.h"
#include "shell/scene/SceneManager.h"
#include "support/FakeNative.h"
#include "support/app/FakePhone.h"
#include "support/screen/Gestures.h"
#include "support/screen/TestHost.h"

namespace tilvane::test {

enum class Device { Desktop, IPhone, Android };

struct TestAppOptions {
    // In pixels. On a desktop the default leaves an app area of 320 by 480, one pixel to a unit.
    int width = 320;
    int height = 530;
    std::string language = "ja";
    Device device = Device::Desktop;
    std::string desktopOs = "Linux";

    // False leaves a phone without the fake bridges, for a test that owns a StandInPhone.
    bool fakeBridges = true;

    // False stops before the first frame, on the loading screen.
    bool waitForMenu = true;
    std::filesystem::path assets = assetDir();
};

// The real Application over a TestHost and a temporary data folder, standing on the title menu. Time moves only when
// the test moves it; Gestures.h does that, and touches and takes pictures. Whatever cannot be done throws.
class TestApp : public TestHost {
public:
    explicit TestApp(TestAppOptions options = {});

    // Ends the application without warning it, as a phone may, and starts another on the same data folder. Call
    // `deactivate` first for an orderly end on a phone, and `close` on a desktop.
    void relaunch();
    void quit() { mApplication.reset(); }
    void launch();

    const Application& application() const { return mApplication.value(); }
    const std::filesystem::path& dataDir() const { return mData.path(); }

    // Runs frames until the condition holds; false when it still does not after that long.
    [[nodiscard]] bool waitFor(const std::function<bool()>& condition, double seconds = 10);

    // Runs frames until no scene transition runs.
    void settle();

    // The current scene; null when it is of another class.
    template <class T = SceneBase>
    T* scene() const {
        return dynamic_cast<T*>(SceneManager::i().currentScene());
    }

    // The texts in view, back to front: not hidden, not clipped away or off the screen, and not in a covered scene.
    std::vector<std::string> texts() const;

    // The frontmost of them that reads exactly so; null for none.
    TextField* findText(std::string_view text) const;
    void tapText(std::string_view text);

    // Answers whether the platform's default action was prevented.
    bool pressBack();
    void deactivate();
    void activate();

    // What a desktop does before it ends the application at the user's word: deactivates it and says it is closing.
    void close();
    void resize(int width, int height);

    // Only a phone has the first two, and only an iPhone the third.
    std::optional<FakeNative> native;
    std::optional<FakeShareBridge> shareBridge;
    std::optional<FakeGameCenter> gameCenter;

private:
    TestAppOptions mOptions;
    TempFolder mData;
    std::optional<Application> mApplication;
};

}  // namespace tilvane::test
