#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "base/Connection.h"
#include "platform/display/Texture.h"

namespace tilvane {

// Textures by name, loaded from a queue one file to a tick of the Clock.
class AssetStore {
public:
    // An atlas description; each of its frames becomes a texture.
    void enqueueAtlas(const std::filesystem::path& description);

    // Every PNG of the folder, named by its file name without the ending.
    void enqueueFolder(const std::filesystem::path& folder, double pixelsPerUnit);

    // Reports the share that is loaded after each file, and 1 at the end. The first file that cannot be read ends the
    // loading with one line for `onError`.
    void load(std::function<void(double ratio)> onProgress, std::function<void(const std::string& problem)> onError);

    // Empty for an unknown name.
    Texture getTexture(std::string_view name) const;

private:
    void addAtlas(const std::filesystem::path& description);

    // Each job loads one file, or throws the line that says why it cannot.
    std::deque<std::function<void()>> mQueue;
    std::map<std::string, Texture, std::less<>> mTextures;
    Connection mLoading;
};

}  // namespace tilvane
