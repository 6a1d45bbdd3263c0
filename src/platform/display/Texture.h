#pragma once

#include <filesystem>
#include <memory>

#include "platform/display/Bitmap.h"
#include "platform/display/Geometry.h"

namespace tilvane {

class Painter;

// A picture with a size in units: a cheap handle that shares its pixels with its copies. A default one is empty and
// draws nothing.
class Texture {
public:
    Texture() = default;

    static Texture fromColor(double width, double height, Color color);
    static Texture fromBitmap(Bitmap bitmap, double pixelsPerUnit = 1);

    // Empty when the file cannot be read.
    static Texture fromFile(const std::filesystem::path& file, double pixelsPerUnit = 1);

    explicit operator bool() const { return mSource != nullptr; }
    double width() const;
    double height() const;

    // Draws it from (0, 0) at its own size.
    void draw(Painter& painter) const;

    bool operator==(const Texture&) const = default;

private:
    struct Source;

    std::shared_ptr<const Source> mSource;
};

}  // namespace tilvane
