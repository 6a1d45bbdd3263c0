#include "base/KeyValueStore.h"

#include <utility>

namespace tilvane {

KeyValueStore::KeyValueStore(std::optional<std::filesystem::path> folder) : mFolder(std::move(folder)) {}

LocalStore& KeyValueStore::open(const std::string& name) {
    if (const auto opened = mStores.find(name); opened != mStores.end()) return opened->second;
    const auto file = mFolder ? std::optional(*mFolder / (name + ".json")) : std::nullopt;
    return mStores.try_emplace(name, file).first->second;
}

bool KeyValueStore::flushPending() {
    bool isWritten = true;
    for (auto& entry : mStores) {
        LocalStore& store = entry.second;
        if (store.isPending()) isWritten = store.flush() && isWritten;
    }
    return isWritten;
}

}  // namespace tilvane
