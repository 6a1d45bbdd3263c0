#include "engine/store/IntegerRecord.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "base/KeyValueStore.h"

namespace tilvane {
namespace {

using nlohmann::json;

bool isList(const IntegerRecord::Field* field) {
    return field != nullptr && field->listLength > 0;
}

}  // namespace

IntegerRecord::IntegerRecord(std::string storeName, std::string_view entry, std::span<const Field> fields)
    : mStoreName(std::move(storeName)), mEntry(entry), mFields(fields) {}

void IntegerRecord::open(KeyValueStore& stores) {
    mLocalStore = &stores.open(mStoreName);
    const json& entries = mLocalStore->data();
    const auto stored = entries.find(mEntry);
    if (stored != entries.end() && stored->is_object()) return;
    // Anything else in the file is kept. Only an entry that holds no map at all is beyond reading.
    if (stored != entries.end()) mLocalStore->setAside("its entry holds no map");
    putDefaults();
    save();
}

bool IntegerRecord::isExist(std::string_view key, int index) const {
    const Field* field = findField(key);
    return isList(field) ? index >= 0 && index < field->listLength : field != nullptr;
}

int IntegerRecord::get(std::string_view key, int index) const {
    if (const auto stored = findStored(key, index)) return *stored;
    return isExist(key, index) ? findField(key)->defaultValue : 0;
}

std::vector<std::string> IntegerRecord::storedKeys() const {
    std::vector<std::string> keys;
    for (const auto& item : map().items()) keys.push_back(item.key());
    return keys;
}

bool IntegerRecord::put(std::string_view key, int value, int index) {
    if (!isExist(key, index)) return false;
    if (findStored(key, index) == value) return true;

    json& stored = map()[key];
    if (const Field* field = findField(key); isList(field)) {
        // The other elements stay as they are, even those that cannot be read.
        if (!stored.is_array()) stored = json::array();
        while (std::cmp_less(stored.size(), field->listLength)) stored.push_back(field->defaultValue);
        stored[index] = value;
    } else {
        stored = value;
    }
    mIsChanged = true;
    return true;
}

void IntegerRecord::putDefaults() {
    map() = defaults();
    mIsChanged = true;
}

// A store that could not be written holds changes still, whether they are this record's or not.
bool IntegerRecord::save() {
    const bool isChanged = std::exchange(mIsChanged, false);
    return (!isChanged && !mLocalStore->isPending()) || mLocalStore->flush();
}

const IntegerRecord::Field* IntegerRecord::findField(std::string_view key) const {
    const auto field = std::ranges::find(mFields, key, &Field::key);
    return field == mFields.end() ? nullptr : &*field;
}

std::optional<int> IntegerRecord::findStored(std::string_view key, int index) const {
    const json& values = map();
    const auto stored = values.find(key);
    if (stored == values.end()) return std::nullopt;
    if (!isList(findField(key))) return asInteger(*stored);
    if (!stored->is_array() || index < 0 || std::cmp_greater_equal(index, stored->size())) return std::nullopt;
    return asInteger((*stored)[index]);
}

json IntegerRecord::defaults() const {
    json values;
    for (const Field& field : mFields) {
        values[field.key] = isList(&field) ? json(field.listLength, field.defaultValue) : json(field.defaultValue);
    }
    return values;
}

// The entry is missing only from a store that lacked it, until the record's defaults are put there.
json& IntegerRecord::map() const {
    json& values = mLocalStore->data()[mEntry];
    if (values.is_null()) values = defaults();
    return values;
}

}  // namespace tilvane
