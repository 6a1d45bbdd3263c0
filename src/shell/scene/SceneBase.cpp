/*
 * Turns a scene's table of rows into buttons, and their clicks into sounds and scene changes.
 * `build` makes a button from each usable row, files it in `mSceneDic` under the row's name and
 * adds it to `mSceneMC`, then lays the scene out and calls `init`. A click goes through
 * `onChildClick`, where the subclass's hook comes before the built-in action. A scene change takes
 * the next scene from the SceneRegistry and hands it to the SceneManager with a timeline, at whose
 * end the stack changes.
 */
#include "shell/scene/SceneBase.h"

#include <cctype>

#include "ads/AdMediation.h"
#include "base/DeploymentSettings.h"
#include "shell/Common.h"
#include "shell/button/ButtonCustom.h"
#include "shell/popup/Popup.h"
#include "shell/scene/SceneManager.h"
#include "shell/scene/SceneRegistry.h"
#include "shell/screen/DeviceInfo.h"
#include "shell/screen/MultipleScreenSizeHelper.h"
#include "shell/sound/SoundManager.h"

namespace tilvane {
namespace {

constexpr double FADE_SECONDS = 0.5;
constexpr double SLIDE_SECONDS = 0.3;
constexpr double ITEM_SCALE_WHEN_DOWN = 1.2;
constexpr TextEffect ITEM_SHADOW = {.blur = 3, .strength = 2, .distance = 0.7, .angleDegrees = 45};

// "bgMC" shows "BgMC_en" on an English device if there is such a picture, and "BgMC" otherwise.
Texture getTextureFromMCName(const std::string& itemName) {
    // The last "MC" ends the picture's name: in "myAdIconSlotMC2" it stands at 12, so 14
    // characters are kept. Rows can thus share a picture under names of their own.
    const std::size_t mark = itemName.rfind("MC");
    std::string name = itemName.substr(0, mark == std::string::npos ? 1 : mark + 2);
    if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));

    const Texture localised = Common::getTexture(name + "_" + Common::lang());
    return localised ? localised : Common::getTexture(name);
}

// Null for a picture that is missing.
std::shared_ptr<TouchButton> createItem(const SceneMCParam& row) {
    // An empty text still makes a text button; the picture is looked up just when the text is
    // absent.
    if (row.text) {
        const auto field = Common::createTextField(row.fontSize, row.fontColor, Config::FONT_BOLD, ITEM_SHADOW);
        field->setText(*row.text);
        auto button = std::make_shared<SpriteButtonCustom>();
        button->addChild(field);
        return button;
    }
    const Texture texture = getTextureFromMCName(row.name);
    return texture ? std::make_shared<ButtonCustom>(texture) : nullptr;
}

std::unique_ptr<Timeline> transition(DisplayObject& scene, double seconds, const TweenValues& to) {
    auto timeline = std::make_unique<Timeline>();
    timeline->to(scene, seconds, to);
    return timeline;
}

// Making a scene can start a match, so none is made that the stack would turn away.
std::shared_ptr<SceneBase> getScene(SceneId id, const std::string& param) {
    return SceneManager::instance().canChangeScene() ? SceneRegistry::i().getScene(id, param) : nullptr;
}

}  // namespace

// Called by `create` and not by the constructor, from which the virtual calls would not reach the
// subclass. `mSceneMC` must exist before the first item is added, and `init` comes last so that it
// finds the items at their stretched places.
void SceneBase::build() {
    setUseHandCursor(false);
    mSceneMC = emplaceChild<Container>();
    for (const SceneMCParam& row : newSceneMCParams()) addItem(row);
    recalcLayout();
    init();
}

void SceneBase::addItem(const SceneMCParam& row) {
    const auto button = createItem(row);
    if (!button) return;

    if (row.action == SceneAction::None) {
        button->setTouchable(false);
    } else {
        // The handler keeps a copy of the row, because the table is a temporary that is gone after
        // the loop in `build`.
        mItemClicks += button->triggered.connect([this, row] { onChildClick(row); });
        button->setScaleWhenDown(ITEM_SCALE_WHEN_DOWN);
        button->setStopPropagation(row.isStopPropagation);
    }
    button->setName(row.name);
    button->setPosition({row.x, row.y});
    button->setScale(row.scaleX, row.scaleY);
    Common::setPivot(*button, row.pivotX, row.pivotY);

    // Of two rows with one name, the later takes the entry, though both buttons stay in
    // `mSceneMC`.
    mSceneDic[row.name] = button;
    mSceneMC->addChild(button);
}

std::shared_ptr<TouchButton> SceneBase::item(std::string_view name) const {
    const auto found = mSceneDic.find(name);
    return found == mSceneDic.end() ? nullptr : found->second;
}

void SceneBase::onChildClick(const SceneMCParam& row) {
    if (row.sound) SoundManager::i().play(*row.sound);
    if (onChildClickCustom(row)) return;

    // A row that asks for a scene but has no `nextScene` falls through, and so does Custom: the
    // click ends with its sound.
    if (row.action == SceneAction::ReplaceScene && row.nextScene) {
        replaceScene(*row.nextScene, row.sceneParam);
    } else if (row.action == SceneAction::PushScene && row.nextScene) {
        pushScene(*row.nextScene, row.sceneParam);
    } else if (row.action == SceneAction::Help) {
        openWebView(row.helpUrl.empty() ? DeploymentSettings::i().site + "/" : row.helpUrl, _("ヘルプ"));
    }
}

void SceneBase::replaceScene(SceneId next, const std::string& param) {
    const auto scene = getScene(next, param);
    if (!scene) return;
    // The manager adds the scene to the tree at once, so it must be transparent before it is
    // handed over.
    scene->setAlpha(0);
    SceneManager::instance().replaceScene(scene, transition(*scene, FADE_SECONDS, {.alpha = 1}));
}

void SceneBase::pushScene(SceneId next, const std::string& param) {
    const auto scene = getScene(next, param);
    if (!scene) return;
    // Starts one height of this scene further down and slides up to 0.
    scene->setY(height());
    SceneManager::instance().pushScene(scene, transition(*scene, SLIDE_SECONDS, {.y = 0}));
}

// Does not ask `canPopScene`; that is left to the caller, as in `onKeyDown`.
void SceneBase::popScene() {
    SceneManager::instance().popScene(transition(*this, SLIDE_SECONDS, {.y = height()}));
}

void SceneBase::openWebView(const std::string& url, const std::string& title) {
    if (DeviceInfo::i().isIOS()) {
        // Listens before the view is asked for, so that the open event cannot come too early to be
        // heard.
        SceneManager::instance().hideBetween(AdBridgeEvent::WEB_VIEW_OPEN, AdBridgeEvent::WEB_VIEW_CLOSE);
    }
    AdMediation::i().getAdBridge().openWebView(url, title);
}

void SceneBase::recalcLayout() {
    const auto background = item("bgMC");
    if (!background) return;

    const double height = MultipleScreenSizeHelper::i().appRect().height;
    // The ratio is to the last layout, not to the original picture, so it must be taken before the
    // background's height is set. With a background of 480 and an area of 568, an item at y 240
    // moves to 284; if the area then becomes 426, the ratio is 0.75 and the item moves to 213,
    // just where 240 * 426 / 480 puts it.
    const double ratio = height / background->height();
    background->setHeight(height);
    // A popup shown in here is placed by the PopupStack, after the scenes.
    for (const auto& child : mSceneMC->children()) {
        if (child != background && !dynamic_cast<const Popup*>(child.get())) child->setY(child->y() * ratio);
    }
}

void SceneBase::onKeyDown(KeyEvent& event) {
    if (event.keyCode != key::BACK) return;
    // Comes before the check, so the back key's default action is held off even in a scene that
    // was not pushed.
    event.preventDefault();
    if (!canPopScene()) return;
    SoundManager::i().play(sounds::CLICK);
    popScene();
}

// Stays true for a scene on its way out and false for one coming in until the transition ends.
bool SceneBase::isCurrentScene() const {
    return SceneManager::instance().currentScene() == this;
}

}  // namespace tilvane
