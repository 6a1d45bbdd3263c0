#pragma once

#include <filesystem>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

// Reading the JSON that the game keeps and installs: the stores and the atlas descriptions.
namespace tilvane {

// Far beyond any file of ours. Copying and writing JSON recurse, so a deep one would overflow the stack.
constexpr int MAX_JSON_DEPTH = 32;

// Refuses the text as soon as it opens more than MAX_JSON_DEPTH arrays and objects inside each other, before the
// rest is read or built. Throws nlohmann::json::exception for what is no JSON, and std::runtime_error for the depth.
nlohmann::json parseJson(std::string_view text);

// The same for a file read by readFile, which caps its size; that throws std::system_error.
nlohmann::json readJsonFile(const std::filesystem::path& file);

}  // namespace tilvane
