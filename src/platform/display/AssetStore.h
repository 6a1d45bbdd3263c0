#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "base/Signal.h"
#include "platform/display/Texture.h"

namespace tilvane {

// Textures by name, loaded from a queue one file to a tick of the Clock, so that a loading bar can move. The shell's
// Assets own the game's two.
class AssetStore {
public:
    // An atlas description; each of its frames becomes a texture.
    void enqueueAtlas(const std::filesystem::path& description);

    // Every PNG of the folder, named by its file name without the ending.
    void enqueueFolder(const std::filesystem::path& folder, double pixelsPerUnit);

    // Works through the queue. The first file that cannot be read ends the loading.
    void load();

    // Empty for an unknown name.
    Texture getTexture(std::string_view name) const;

    // After each file, the share that is loaded; 1 at the end.
    Signal<double> progressed;

    // One line that names the file.
    Signal<const std::string&> failed;

private:
    void addAtlas(const std::filesystem::path& description);
    void loadNext(double total);

    // Each job loads one file, or throws the line that says why it cannot.
    std::deque<std::function<void()>> mQueue;
    std::map<std::string, Texture, std::less<>> mTextures;
    Connection mLoading;
};

}  // namespace tilvane
