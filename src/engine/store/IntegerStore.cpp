/*
 * Routes calls on named integers to the record that knows the key, and saves the records that
 * changed. Calls that need a record get it through records(), which opens them all on first use,
 * so constructing a store reads nothing. A single set() saves at once, while sets made inside
 * update() wait for its closing loop.
 */
#include "engine/store/IntegerStore.h"

#include <utility>

#include "base/Format.h"
#include "base/GetText.h"
#include "base/KeyValueStore.h"

namespace tilvane {

IntegerStore::IntegerStore(std::vector<IntegerRecord> records)
    : mStores(KeyValueStore::i()), mRecords(std::move(records)) {}

bool IntegerStore::isExist(std::string_view key, int index) {
    return recordOf(key).isExist(key, index);
}

int IntegerStore::get(std::string_view key, int index) {
    return recordOf(key).get(key, index);
}

SetResult IntegerStore::set(std::string_view key, int value, int index) {
    IntegerRecord& record = recordOf(key);
    if (!record.put(key, value, index)) return SetResult::UnknownKey;
    // During update() the put stays in memory and counts as Done, so a failed write shows only in
    // what update() returns.
    return mIsUpdating || record.save() ? SetResult::Done : SetResult::WriteFailed;
}

bool IntegerStore::update(const std::function<void()>& changes) {
    mIsUpdating = true;
    changes();
    mIsUpdating = false;

    bool isSaved = true;
    // save() stands left of && so that one failed record does not keep the later ones from being
    // written.
    for (IntegerRecord& record : records()) isSaved = record.save() && isSaved;
    return isSaved;
}

bool IntegerStore::reset() {
    return update([this] {
        for (IntegerRecord& record : records()) record.putDefaults();
    });
}

std::string IntegerStore::print(std::string_view key, int index) {
    // Without the existence check an unknown key would read 0 and print as "key:OFF".
    return isExist(key, index) ? printValue(key, get(key, index), index) : unknownKeyText().append(key);
}

std::string IntegerStore::printList() {
    std::string list;
    for (const std::string& key : records().front().storedKeys()) list += print(key) + '\n';
    return list;
}

std::string IntegerStore::printValue(std::string_view key, int value, int /*index*/) const {
    // A number gets the same treatment as a switch: "nJoker" prints "nJoker:2" at 2 but
    // "nJoker:ON" at 1.
    if (value == 0 || value == 1) return format("{0}:{1}", key, value == 1 ? "ON" : "OFF");
    return format("{0}:{1}", key, value);
}

std::string IntegerStore::unknownKeyText() const {
    return _("読み込みミス。項目がありません:");
}

std::vector<IntegerRecord>& IntegerStore::records() {
    if (!std::exchange(mIsOpen, true)) {
        for (IntegerRecord& record : mRecords) record.open(mStores);
    }
    return mRecords;
}

IntegerRecord& IntegerStore::recordOf(std::string_view key) {
    for (IntegerRecord& record : records()) {
        // Index 0 finds a list by its key alone; the caller's own index is judged later by the
        // record.
        if (record.isExist(key, 0)) return record;
    }
    // An unknown key goes to the first record, which reads it as 0 and refuses to put it. This
    // needs at least one record.
    return mRecords.front();
}

}  // namespace tilvane
