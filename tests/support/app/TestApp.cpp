/*
 * Runs the real application for a test: builds it from the options, moves it on frame by frame,
 * and finds and taps the texts in view. Every wait goes through waitFor, which gives up after a
 * set time of the test's clock. Reading, finding and tapping texts share one walk over both
 * stages, so they agree on what is in view.
 */
#include "support/app/TestApp.h"

#include <algorithm>
#include <stdexcept>

#include "base/File.h"
#include "base/Format.h"
#include "host/phone/PhoneModel.h"
#include "platform/device/Lifecycle.h"

namespace tilvane::test {
namespace {

// The desktop's description is also the base that a phone's is made from.
DeviceDescription describe(const TestAppOptions& options) {
    DeviceDescription desktop{
        .os = options.desktopOs, .manufacturer = "Linux", .language = options.language, .assetDir = options.assets};
    if (options.device == Device::Desktop) return desktop;
    const PhoneModel model = options.device == Device::IPhone ? PhoneModel::IPhone : PhoneModel::Android;
    return describePhone(model, desktop, options.width);
}

// While a transition runs, two scenes can be seen at once, so neither counts as covered.
bool isCoveredScene(const DisplayObject& object) {
    const SceneManager& scenes = SceneManager::i();
    return !scenes.isTransitioning() && &object != scenes.currentScene() && dynamic_cast<const SceneBase*>(&object);
}

// A container's bounds end at its clipping, so what is left of `area` on the way down is what can be seen.
void gatherTexts(DisplayObject& object, const Rect& area, std::vector<TextField*>& fields) {
    // Returning here leaves out everything below the object as well.
    if (!object.isVisible() || object.alpha() <= 0 || isCoveredScene(object)) return;
    const Rect bounds = object.globalBounds();
    if (const auto* container = dynamic_cast<const Container*>(&object)) {
        // Each level narrows the area: if 0 to 320 is visible and a container spans 300 to 400,
        // only 300 to 320 is left, and a text centred on 330 is out of view.
        for (const auto& child : container->children()) gatherTexts(*child, area.intersection(bounds), fields);
    } else if (auto* field = dynamic_cast<TextField*>(&object); field && area.contains(bounds.centre())) {
        if (!field->text().empty()) fields.push_back(field);
    }
}

std::vector<TextField*> fieldsInView() {
    std::vector<TextField*> fields;
    // The native stage comes last, so for equal texts findText prefers the one there.
    for (Stage* stage : {&Display::i().stage(), &Display::i().nativeStage()}) {
        gatherTexts(*stage, {0, 0, stage->stageWidth(), stage->stageHeight()}, fields);
    }
    return fields;
}

}  // namespace

TestApp::TestApp(TestAppOptions options) : mOptions(std::move(options)) {
    // The bridges must stand before the launch, so that the application can find them from its
    // start. They are not part of it, so a relaunch keeps them and what they have recorded.
    if (mOptions.fakeBridges && mOptions.device != Device::Desktop) {
        native.emplace();
        shareBridge.emplace();
        if (mOptions.device == Device::IPhone) gameCenter.emplace();
    }
    launch();
}

void TestApp::launch() {
    mApplication.emplace(describe(mOptions), std::make_shared<const Folder>(dataDir()), mOptions.width,
                         mOptions.height);
    if (!mOptions.waitForMenu) return;
    // The menu is ready once its scene is the only child of its parent. There may be no scene yet,
    // which is tested first.
    const auto hasOnlyTheMenu = [this] { return scene() && scene()->parent()->children().size() == 1; };
    // The application's own account of a failure is preferred to the general message.
    if (!waitFor(hasOnlyTheMenu)) throw std::runtime_error(application().failure().value_or("the menu never came"));
}

void TestApp::relaunch() {
    quit();
    launch();
}

bool TestApp::waitFor(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame and after each one, so one that holds already
    // costs no time, and a limit of 0 tests it just once.
    for (double waited = 0; !condition(); waited += FRAME) {
        if (waited >= seconds) return false;
        advanceFrames();
    }
    return true;
}

void TestApp::settle() {
    if (!waitFor([] { return !SceneManager::i().isTransitioning(); })) {
        throw std::runtime_error("the transition does not end");
    }
}

std::vector<std::string> TestApp::texts() const {
    std::vector<std::string> shown;
    for (const TextField* field : fieldsInView()) shown.push_back(field->text());
    return shown;
}

TextField* TestApp::findText(std::string_view text) const {
    const std::vector<TextField*> fields = fieldsInView();
    // The fields run back to front, so the search from the end meets the frontmost first.
    const auto found =
        std::find_if(fields.rbegin(), fields.rend(), [text](auto* field) { return field->text() == text; });
    return found == fields.rend() ? nullptr : *found;
}

void TestApp::tapText(std::string_view text) {
    const TextField* field = findText(text);
    if (!field) throw std::runtime_error(format("\"{0}\" is not in view: {1}", text, join(texts(), " | ")));
    tap(*field);
}

bool TestApp::pressBack() {
    return Display::i().pressKey({.keyCode = key::BACK});
}

void TestApp::deactivate() {
    Lifecycle::i().setActive(false);
}

void TestApp::activate() {
    Lifecycle::i().setActive(true);
}

void TestApp::close() {
    Lifecycle::i().close();
}

void TestApp::resize(int width, int height) {
    // The options keep the new size, so that a relaunch starts with it.
    mOptions.width = width;
    mOptions.height = height;
    Display::i().resize(width, height);
}

}  // namespace tilvane::test
