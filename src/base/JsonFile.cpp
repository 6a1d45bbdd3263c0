#include "base/JsonFile.h"

#include <stdexcept>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "base/File.h"

namespace tilvane {

using nlohmann::json;

json parseJson(std::string_view text) {
    // The parser takes a NUL byte for the end of the text, and would read a value followed by one as that value alone:
    // whatever came after it would go unseen. No JSON text holds one, not even inside a string.
    if (const auto at = text.find('\0'); at != std::string_view::npos) {
        throw json::parse_error::create(101, at + 1, "syntax error: a NUL byte is no part of JSON", nullptr);
    }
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

std::optional<std::int64_t> wholeNumber(const json& value, std::int64_t least, std::int64_t most) {
    std::optional<std::int64_t> number;
    if (value.is_number_unsigned()) {
        const auto unsignedNumber = value.get<std::uint64_t>();
        if (std::in_range<std::int64_t>(unsignedNumber)) number = static_cast<std::int64_t>(unsignedNumber);
    } else if (value.is_number_integer()) {
        number = value.get<std::int64_t>();
    }
    return number && *number >= least && *number <= most ? number : std::nullopt;
}

std::optional<double> realNumber(const json& value, double least, double most) {
    if (!value.is_number()) return std::nullopt;
    const auto number = value.get<double>();
    return number >= least && number <= most ? std::optional(number) : std::nullopt;
}

}  // namespace tilvane
