#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/IntegerRecord.h"

namespace tilvane {

// WriteFailed changes the value as Done does, but its file holds the old one until the store is written again, at the
// next set in it or the next save; only UnknownKey changes nothing.
enum class SetResult { Done, UnknownKey, WriteFailed };

// What the settings, the statistics and the rules have in common: named integers with defaults, read at their first
// use and written at every change. Each is made after the KeyValueStore that it keeps its records in.
class IntegerStore {
public:
    virtual ~IntegerStore() = default;

    // The index picks an element of a list; other keys ignore it. A key that nothing is known of reads 0.
    bool isExist(std::string_view key, int index = 0);
    int get(std::string_view key, int index = 0);
    // The value that the game goes by, which every reader outside the store is given. The stored one stays as it is.
    int getApplied(std::string_view key, int index = 0) { return applied(key, get(key, index)); }
    bool isEqual(std::string_view key, int value, int index = 0) { return get(key, index) == value; }

    // No range is checked, and a value that the key holds already is not written again, unless the last write of its
    // store failed.
    SetResult set(std::string_view key, int value, int index = 0);
    // Runs several sets at the price of one write for each file they touch. False when a write failed.
    bool update(const std::function<void()>& changes);
    // Back to the defaults, all of them even when a write fails. False when one did.
    bool reset();

    // "key:value", or a line that says there is no such key.
    std::string print(std::string_view key, int index = 0);
    // The line of every key of the first record, each followed by a line break.
    std::string printList();

protected:
    explicit IntegerStore(std::vector<IntegerRecord> records);

    // Unless overridden, the game goes by whatever is stored.
    virtual int applied(std::string_view /*key*/, int stored) const { return stored; }

    // Unless overridden, 1 is written "ON" and 0 "OFF".
    virtual std::string printValue(std::string_view key, int value, int index) const;
    virtual std::string unknownKeyText() const;

private:
    std::vector<IntegerRecord>& records();
    IntegerRecord& recordOf(std::string_view key);

    KeyValueStore& mStores;
    std::vector<IntegerRecord> mRecords;
    bool mIsOpen = false;
    bool mIsUpdating = false;
};

}  // namespace tilvane
