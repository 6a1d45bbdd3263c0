#pragma once

#include <filesystem>
#include <optional>

#include "base/Service.h"
#include "platform/display/Bitmap.h"

namespace tilvane {

// Decodes the picture files of the assets, and writes screenshots.
// The host owns it.
class PictureFiles : public Service<PictureFiles> {
public:
    virtual ~PictureFiles() = default;

    // None for a file that is missing or is no picture.
    virtual std::optional<Bitmap> read(const std::filesystem::path& file) = 0;
    virtual bool writePng(const Bitmap& bitmap, const std::filesystem::path& file) = 0;
};

}  // namespace tilvane
