/*
 * A texture is a handle on one constant source, which holds either pixels or a plain colour, and
 * copies of the handle share it. Drawing fills a rectangle for a colour; for pixels it hands the
 * painter the source and a callback that resamples them to the raster size the painter asks for.
 */
#include "platform/display/Texture.h"

#include "platform/device/PictureFiles.h"
#include "platform/display/Painter.h"
#include "platform/display/Resample.h"

namespace tilvane {

// Either pixels or, without any, one colour.
struct Texture::Source {
    Rect area;
    Bitmap bitmap;
    Color color = 0;
};

Texture Texture::fromColor(double width, double height, Color color) {
    Texture texture;
    texture.mSource = std::make_shared<Source>(Source{{0, 0, width, height}, {}, color});
    return texture;
}

Texture Texture::fromBitmap(Bitmap bitmap, double pixelsPerUnit) {
    // A source without pixels counts as a colour, so an empty bitmap must end here as an empty
    // texture.
    if (bitmap.pixels.empty()) return {};
    // A bitmap 200 pixels wide at 2 pixels per unit is 100 units wide.
    const Rect area{0, 0, bitmap.width / pixelsPerUnit, bitmap.height / pixelsPerUnit};
    Texture texture;
    texture.mSource = std::make_shared<Source>(Source{area, std::move(bitmap)});
    return texture;
}

Texture Texture::fromFile(const std::filesystem::path& file, double pixelsPerUnit) {
    return fromBitmap(PictureFiles::i().read(file).value_or(Bitmap{}), pixelsPerUnit);
}

double Texture::width() const {
    return mSource ? mSource->area.width : 0;
}

double Texture::height() const {
    return mSource ? mSource->area.height : 0;
}

void Texture::draw(Painter& painter) const {
    if (!mSource) return;
    if (mSource->bitmap.pixels.empty()) {
        painter.fill(mSource->area, mSource->color);
        return;
    }
    painter.picture(mSource, mSource->area, Painter::Snap::Edges, [this](const Painter::Raster& raster) {
        return resample(mSource->bitmap, raster.width, raster.height);
    });
}

}  // namespace tilvane
