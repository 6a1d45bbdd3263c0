/*
 * Looks up the factory filed under a scene's id and runs it, turning failures into a debug line
 * and null.
 */
#include "shell/scene/SceneRegistry.h"

#include <stdexcept>

#include "base/DebugOutput.h"

namespace tilvane {

std::shared_ptr<SceneBase> SceneRegistry::getScene(SceneId id, const std::string& param) const {
    try {
        const auto found = mFactories.find(id);
        // Thrown to share the handler below: an unregistered `SceneId::Score` logs "no scene 3".
        if (found == mFactories.end()) throw std::out_of_range(format("no scene {0}", static_cast<int>(id)));
        return found->second(param);
    } catch (const std::exception& error) {
        debugLine(std::string("Common:getInstance:") + error.what());
        return nullptr;
    }
}

}  // namespace tilvane
