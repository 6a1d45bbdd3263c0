/*
 * Keeps a table of clip descriptions and builds a new tree of display objects from one at each
 * request. loadClip fills the table from a file; getInstanceFromClip looks a name up, and build
 * and buildContent then call each other down the tree.
 */
#include "shell/clip/ClipLoader2.h"

#include <stdexcept>

#include "base/DebugOutput.h"
#include "base/File.h"
#include "platform/display/Container.h"
#include "platform/display/Image.h"
#include "shell/Common.h"

namespace tilvane {
namespace {

std::shared_ptr<DisplayObject> build(const Clip& clip);

std::shared_ptr<DisplayObject> buildContent(const Clip& clip) {
    if (clip.text) return std::make_shared<TextField>(*clip.text, clip.textStyle);
    if (clip.picture) {
        const Texture texture = Common::getTexture(*clip.picture);
        // Throwing gives up the whole tree, however deep the node lies; the shared pointers
        // release the parts already built.
        if (!texture) throw std::runtime_error("no picture is named " + *clip.picture);
        return std::make_shared<Image>(texture);
    }
    auto group = std::make_shared<Container>();
    for (const Clip& child : clip.children) group->addChild(build(child));
    return group;
}

std::shared_ptr<DisplayObject> build(const Clip& clip) {
    auto object = buildContent(clip);
    Common::setPivot(*object, clip.pivot.x, clip.pivot.y);
    object->setName(clip.name);
    object->setPosition(clip.position);
    object->setScale(clip.scaleX, clip.scaleY);
    object->setRotation(Common::toRadians(clip.rotationDegrees));
    object->setAlpha(clip.alpha);
    return object;
}

}  // namespace

void ClipLoader2::loadClip(const std::filesystem::path& filePath, const std::function<void()>& callback) {
    try {
        // The whole file is parsed before the first assignment, so a fault in its last clip still
        // leaves mClips untouched.
        for (auto& [name, clip] : parseClipLibrary(readFile(filePath))) mClips[name] = std::move(clip);
    } catch (const std::exception& error) {
        debugLine("ClipLoader2:loadClip:", filePath.string(), error.what());
        return;
    }
    // Called outside the try block, so an exception from the callback reaches the caller instead
    // of being logged as a failed load.
    if (callback) callback();
}

std::shared_ptr<DisplayObject> ClipLoader2::getInstanceFromClip(std::string_view name) const {
    try {
        const auto found = mClips.find(name);
        if (found == mClips.end()) throw std::runtime_error(format("no clip is named {0}", name));
        return build(found->second);
    } catch (const std::runtime_error& error) {
        debugLine("ClipLoader2:getInstanceFromClip:", error.what());
        return nullptr;
    }
}

}  // namespace tilvane
