#pragma once

#include <limits>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

// Readers for the fields of a request. Each throws std::invalid_argument, with the text that the reply's "error"
// shows, when the field is missing or of another type.
namespace tilvane::driver {

using Json = nlohmann::ordered_json;

[[noreturn]] void refuse(std::string_view name);

const Json& readField(const Json& object, std::string_view name);
const Json& readList(const Json& object, std::string_view name);
bool readFlag(const Json& object, std::string_view name);

// `name` is the field that the value is, or is part of.
int toInt(const Json& value, std::string_view name, int min = std::numeric_limits<int>::min(),
          int max = std::numeric_limits<int>::max());

}  // namespace tilvane::driver
