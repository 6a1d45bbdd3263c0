#pragma once

#include <cstdint>

#include "platform/device/PictureFiles.h"

namespace tilvane {

// Picture files through SDL_image, which needs no display.
// The program, or a test's host, owns it.
class SdlPictureFiles : public PictureFiles {
public:
    // Far beyond any picture of ours. A PNG that declares more on either side is refused before it is decoded, and so
    // is a file of any other kind.
    static constexpr std::uint32_t LARGEST_SIDE = 8192;

    std::optional<Bitmap> read(const std::filesystem::path& file) override;
    bool writePng(const Bitmap& bitmap, const std::filesystem::path& file) override;
};

}  // namespace tilvane
