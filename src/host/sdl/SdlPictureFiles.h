#pragma once

#include "platform/device/PictureFiles.h"

namespace tilvane {

// Picture files through SDL_image, which needs no display.
// The program, or a test's host, owns it.
class SdlPictureFiles : public PictureFiles {
public:
    std::optional<Bitmap> read(const std::filesystem::path& file) override;
    bool writePng(const Bitmap& bitmap, const std::filesystem::path& file) override;
};

}  // namespace tilvane
