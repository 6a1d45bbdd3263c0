#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace tilvane {

class KeyValueStore;
class LocalStore;

// A map of named integers kept under one entry of one local store, with the defaults that decide which keys exist.
// Owned by an IntegerStore, which opens it before any other use.
class IntegerRecord {
public:
    struct Field {
        std::string_view key;
        int defaultValue = 0;
        int listLength = 0;  // Above 0 for a list of integers; only a list heeds an index.
    };

    // The entry's name and the fields are constants that outlive the record.
    IntegerRecord(std::string storeName, std::string_view entry, std::span<const Field> fields);

    // A store without the entry is given the defaults; one whose entry holds no map is set aside for them first.
    // Within the map every key and value is kept, also those of another version that this one cannot read.
    void open(KeyValueStore& stores);

    bool isExist(std::string_view key, int index) const;
    // The stored value, else the default, else 0. A value that is not a 32-bit integer counts as not stored.
    int get(std::string_view key, int index) const;
    std::vector<std::string> storedKeys() const;

    // These two change the map in memory. A key without a default is refused.
    bool put(std::string_view key, int value, int index);
    void putDefaults();
    // Writes the store if it has changes or a write of it has failed before. When that fails the changes stay in
    // memory, and the store is written by the next save of any record in it or by KeyValueStore::flushPending.
    bool save();

private:
    const Field* findField(std::string_view key) const;
    std::optional<int> findStored(std::string_view key, int index) const;
    nlohmann::json defaults() const;
    nlohmann::json& map() const;

    std::string mStoreName;
    std::string_view mEntry;
    std::span<const Field> mFields;
    LocalStore* mLocalStore = nullptr;
    bool mIsChanged = false;
};

}  // namespace tilvane
