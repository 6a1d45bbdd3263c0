// The place where the game keeps its named stores: a folder with one JSON file for each, or memory.
// A shared service, owned by the application object; it owns the stores that it opens.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "base/LocalStore.h"
#include "base/Service.h"

namespace tilvane {

class KeyValueStore : public Service<KeyValueStore> {
public:
    // Stores that live in memory only and whose writes never fail.
    KeyValueStore() = default;
    // The folder is made by the first write.
    explicit KeyValueStore(std::filesystem::path folder);

    // Reads the store at its first use; everyone who opens that name later shares the same object.
    LocalStore& open(const std::string& name);

private:
    std::optional<std::filesystem::path> mFolder;
    std::map<std::string, LocalStore> mStores;
};

}  // namespace tilvane
