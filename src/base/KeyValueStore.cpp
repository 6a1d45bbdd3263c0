#include "base/KeyValueStore.h"

#include <utility>

namespace tilvane {

KeyValueStore::KeyValueStore(std::shared_ptr<const Folder> folder) : mFolder(std::move(folder)) {}

LocalStore& KeyValueStore::open(const std::string& name) {
    if (const auto opened = mStores.find(name); opened != mStores.end()) return opened->second;
    return mStores.try_emplace(name, mFolder, name).first->second;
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
