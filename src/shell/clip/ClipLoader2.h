#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "base/Service.h"
#include "platform/display/DisplayObject.h"
#include "shell/clip/Clip.h"

namespace tilvane {

// Loads clip libraries, files that describe named trees of pictures and texts, and builds display objects from them.
// The shipped game loads none; whoever does owns the loader.
class ClipLoader2 : public Service<ClipLoader2> {
public:
    // Registers every clip of the file, over any of the same name, and calls back before it returns. A file with any
    // fault registers nothing and calls nothing back; the reason goes to the debug output.
    void loadClip(const std::filesystem::path& filePath, const std::function<void()>& callback = nullptr);

    // Null, with a debug line, when the name is unknown or the main atlases lack one of the clip's pictures.
    std::shared_ptr<DisplayObject> getInstanceFromClip(std::string_view name) const;

private:
    ClipLibrary mClips;
};

}  // namespace tilvane
