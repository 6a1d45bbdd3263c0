/*
 * Builds a store the first time its name is asked for and keeps it in a map, which the retry and
 * the list of failed files then walk.
 */
#include "base/KeyValueStore.h"

#include <utility>

namespace tilvane {

KeyValueStore::KeyValueStore(std::shared_ptr<const Folder> folder, LocalStore::Listener listener)
    : mFolder(std::move(folder)), mListener(std::move(listener)) {}

LocalStore& KeyValueStore::open(const std::string& name) {
    if (const auto opened = mStores.find(name); opened != mStores.end()) return opened->second;
    // Built in place, since a LocalStore cannot be copied; map nodes never move, so references
    // given out stay valid.
    return mStores.try_emplace(name, mFolder, name, mListener).first->second;
}

bool KeyValueStore::flushPending() {
    bool isWritten = true;
    for (auto& entry : mStores) {
        LocalStore& store = entry.second;
        // flush() stands first, so an earlier failure does not keep later stores from being tried.
        if (store.isPending()) isWritten = store.flush() && isWritten;
    }
    return isWritten;
}

std::vector<std::filesystem::path> KeyValueStore::pendingFiles() const {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : mStores) {
        const LocalStore& store = entry.second;
        if (store.isPending() && store.file()) files.push_back(*store.file());
    }
    return files;
}

}  // namespace tilvane
