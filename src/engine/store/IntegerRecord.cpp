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

bool isInteger(const json& value) {
    return asInteger(value).has_value();
}

}  // namespace

IntegerRecord::IntegerRecord(std::string storeName, std::string_view entry, std::span<const Field> fields)
    : mStoreName(std::move(storeName)), mEntry(entry), mFields(fields) {}

void IntegerRecord::open(KeyValueStore& stores) {
    mLocalStore = &stores.open(mStoreName);
    const json& entries = mLocalStore->data();
    if (const auto stored = entries.find(mEntry); stored != entries.end() && isUsable(*stored)) return;
    if (!entries.empty()) mLocalStore->setAside("it holds no map of integers");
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

bool IntegerRecord::save() {
    return !std::exchange(mIsChanged, false) || mLocalStore->flush();
}

const IntegerRecord::Field* IntegerRecord::findField(std::string_view key) const {
    const auto field = std::ranges::find(mFields, key, &Field::key);
    return field == mFields.end() ? nullptr : &*field;
}

std::optional<int> IntegerRecord::findStored(std::string_view key, int index) const {
    const json& values = map();
    const auto stored = values.find(key);
    if (stored == values.end()) return std::nullopt;
    if (!stored->is_array()) return asInteger(*stored);
    return index >= 0 && std::cmp_less(index, stored->size()) ? asInteger((*stored)[index]) : std::nullopt;
}

bool IntegerRecord::isUsable(const json& stored) const {
    const auto fitsItsField = [this](const auto& item) {
        const json& value = item.value();
        return isList(findField(item.key())) ? value.is_array() && std::ranges::all_of(value, isInteger)
                                             : isInteger(value);
    };
    const auto items = stored.items();
    return stored.is_object() && std::all_of(items.begin(), items.end(), fitsItsField);
}

json IntegerRecord::defaults() const {
    json values;
    for (const Field& field : mFields) {
        values[field.key] = isList(&field) ? json(field.listLength, field.defaultValue) : json(field.defaultValue);
    }
    return values;
}

// The entry is missing as long as the store could not be written once.
json& IntegerRecord::map() const {
    json& values = mLocalStore->data()[mEntry];
    if (values.is_null()) values = defaults();
    return values;
}

}  // namespace tilvane
