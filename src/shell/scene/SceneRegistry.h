#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "base/Service.h"
#include "shell/scene/SceneBase.h"

namespace tilvane {

// Makes scenes by their ids, so that no scene depends on another's class.
// The application owns it and fills it.
class SceneRegistry : public Service<SceneRegistry> {
public:
    using Factory = std::function<std::shared_ptr<SceneBase>(const std::string& param)>;

    void add(SceneId id, Factory factory) { mFactories[id] = std::move(factory); }

    // A scene whose constructor takes a text is given the parameter.
    template <class T>
    void add(SceneId id) {
        add(id, []([[maybe_unused]] const std::string& param) {
            if constexpr (std::constructible_from<T, const std::string&>) {
                return SceneBase::create<T>(param);
            } else {
                return SceneBase::create<T>();
            }
        });
    }

    // Null, with a debug line, when nothing was added under that id or the construction fails.
    std::shared_ptr<SceneBase> getScene(SceneId id, const std::string& param = {}) const;

private:
    std::map<SceneId, Factory> mFactories;
};

}  // namespace tilvane
