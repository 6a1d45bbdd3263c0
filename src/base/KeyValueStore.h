#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/LocalStore.h"
#include "base/Service.h"

namespace tilvane {

class Folder;

// The place where the game keeps its named stores: a folder with one JSON file for each, or memory.
// A shared service, owned by the application object; it owns the stores that it opens, and shares the folder with
// whoever holds the run's lock on it.
class KeyValueStore : public Service<KeyValueStore> {
public:
    // The stores are written into the folder wherever it is moved. Without one they live in memory, and their writes
    // never fail. `listener` hears of each store's file, such as a program tells its user: the first write that fails,
    // a damaged file set aside, something moved out of a write's way, and a file that cannot be read.
    explicit KeyValueStore(std::shared_ptr<const Folder> folder = nullptr, LocalStore::Listener listener = {});

    // Reads the store at its first use; everyone who opens that name later shares the same object. Throws
    // StoreUnavailable, unless the listener hears of it, when the file cannot be read for a condition of the process or
    // the system; the name is then opened anew by its next use.
    LocalStore& open(const std::string& name);
    // Writes again every store whose last write failed, as the saves and the close do. False when one still fails.
    bool flushPending();
    // The files of the stores whose last write failed, as a close that could not keep them tells.
    std::vector<std::filesystem::path> pendingFiles() const;

private:
    std::shared_ptr<const Folder> mFolder;
    LocalStore::Listener mListener;
    std::map<std::string, LocalStore> mStores;
};

}  // namespace tilvane
