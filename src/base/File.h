#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Reading and replacing small files whole: the stores and the message catalogue.
// Both functions throw std::system_error with the reason when they fail.
namespace tilvane {

// Refuses what is not a regular file, and a file of more than a few megabytes.
std::string readFile(const std::filesystem::path& file);

// Makes the folder if need be. A kill or a power cut at any moment leaves either the old content or the new, and a
// file-size limit fails the write as a full disk does, whatever the process does with SIGXFSZ.
void replaceFile(const std::filesystem::path& file, std::string_view content);

}  // namespace tilvane
