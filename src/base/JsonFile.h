#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

// Reading the JSON that the game keeps and installs: the stores, the atlas descriptions and the clip libraries.
namespace tilvane {

// Far beyond any file of ours. Copying and writing JSON recurse, so a deep one would overflow the stack.
constexpr int MAX_JSON_DEPTH = 32;

// Reads the whole text as one JSON value, whitespace aside. Refuses it as soon as it opens more than MAX_JSON_DEPTH
// arrays and objects inside each other, before the rest is read or built. Throws nlohmann::json::exception for what is
// no JSON, a NUL byte anywhere included, and std::runtime_error for the depth.
nlohmann::json parseJson(std::string_view text);

// The same for a file read by readFile, which caps its size; that throws std::system_error.
nlohmann::json readJsonFile(const std::filesystem::path& file);

// The numbers that the game reads, checked where a bare conversion would round a real such as 3.5e15 down, wrap a
// large one or be undefined. None for anything else, and for a number outside the bounds.

// A whole number; a real is none, even one such as 2.0.
std::optional<std::int64_t> wholeNumber(const nlohmann::json& value, std::int64_t least, std::int64_t most);

// Any number, whole or real.
std::optional<double> realNumber(const nlohmann::json& value, double least, double most);

}  // namespace tilvane
