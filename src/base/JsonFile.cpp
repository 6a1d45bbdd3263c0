#include "base/JsonFile.h"

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "base/File.h"

namespace tilvane {

using nlohmann::json;

json parseJson(std::string_view text) {
    // The depth given is the number of arrays and objects around the one that starts.
    const auto refuseDeep = [](int depth, json::parse_event_t event, const json&) {
        const bool starts = event == json::parse_event_t::object_start || event == json::parse_event_t::array_start;
        if (starts && depth >= MAX_JSON_DEPTH) {
            throw std::runtime_error("it nests deeper than " + std::to_string(MAX_JSON_DEPTH));
        }
        return true;
    };
    return json::parse(text, refuseDeep);
}

json readJsonFile(const std::filesystem::path& file) {
    return parseJson(readFile(file));
}

}  // namespace tilvane
