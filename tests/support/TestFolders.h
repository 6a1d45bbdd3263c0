#pragma once

#include <filesystem>
#include <string_view>

#include "base/KeyValueStore.h"

namespace tilvane::test {

// The built assets: atlases, sounds, fonts and locale/en.mo.
std::filesystem::path assetDir();

// Makes a folder inside `base` whose path leaves no room for a name of more than one letter in it, so that nobody, root
// included, can make a file there by its path.
std::filesystem::path makeFolderAtTheLengthLimit(const std::filesystem::path& base);

// Writes the file as the stores do, in the folder that holds it, which is made if need be.
void replaceFile(const std::filesystem::path& file, std::string_view content);

// The stores kept in that folder, which is made if need be; where it cannot be had, they start empty and each write
// fails.
KeyValueStore storesIn(const std::filesystem::path& folder);

// A new empty folder that is removed with everything in it, so no test touches the user's own data.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& path() const { return mPath; }

private:
    std::filesystem::path mPath;
};

}  // namespace tilvane::test
