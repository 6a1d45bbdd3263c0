/*
 * Checks the type of each JSON value before converting it, and tells a missing field from a wrong
 * one by the text thrown.
 */
#include "Request.h"

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace tilvane::driver {

void refuse(std::string_view name) {
    throw std::invalid_argument(std::string(name) + " が不正です");
}

// The reference points into `object`, which must outlive it. On a value that is no object, find()
// gives end(), so the field counts as missing.
const Json& readField(const Json& object, std::string_view name) {
    const auto field = object.find(name);
    if (field == object.end()) throw std::invalid_argument(std::string(name) + " がありません");
    return *field;
}

const Json& readList(const Json& object, std::string_view name) {
    const Json& field = readField(object, name);
    if (!field.is_array()) refuse(name);
    return field;
}

bool readFlag(const Json& object, std::string_view name) {
    const Json& field = readField(object, name);
    if (!field.is_boolean()) refuse(name);
    return field.get<bool>();
}

// Both bounds are allowed values. A number written as 3.0 is a float, and is refused.
int toInt(const Json& value, std::string_view name, int min, int max) {
    // Compared as a double, so that a 64-bit number cannot wrap around into the range.
    if (!value.is_number_integer() || value.get<double>() < min || value.get<double>() > max) refuse(name);
    return value.get<int>();
}

}  // namespace tilvane::driver
