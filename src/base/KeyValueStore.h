#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "base/LocalStore.h"
#include "base/Service.h"

namespace tilvane {

// The place where the game keeps its named stores: a folder with one JSON file for each, or memory.
// A shared service, owned by the application object; it owns the stores that it opens.
class KeyValueStore : public Service<KeyValueStore> {
public:
    // The folder is made by the first write. Without one the stores live in memory, and their writes never fail.
    explicit KeyValueStore(std::optional<std::filesystem::path> folder = std::nullopt);

    // Reads the store at its first use; everyone who opens that name later shares the same object.
    LocalStore& open(const std::string& name);
    // Writes again every store whose last write failed, as the saves and the close do. False when one still fails.
    bool flushPending();

private:
    std::optional<std::filesystem::path> mFolder;
    std::map<std::string, LocalStore> mStores;
};

}  // namespace tilvane
