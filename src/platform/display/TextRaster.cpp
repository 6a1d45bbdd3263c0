#include "platform/display/TextRaster.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tilvane {
namespace {

// How far glyphs may reach from their run's baseline and ends, at a font size of 1.
constexpr double ASCENT = 1.1;
constexpr double DESCENT = 0.4;
constexpr double OVERHANG = 0.1;

// Small glyphs are drawn this many times too wide and averaged down, which spaces them finer than whole pixels.
constexpr double OVERSAMPLING = 4;
constexpr double LARGE_FONT_PIXELS = 64;

// What a bold style adds to each side of a regular stroke, at a font size of 1.
constexpr double THICKENING = 0.015;

// How much of each pixel is covered, from 0 to 1.
struct Mask {
    int width;
    int height;
    std::vector<float> cover = std::vector<float>(static_cast<std::size_t>(width) * height);

    float& at(int x, int y) { return cover[y * width + x]; }
    float at(int x, int y) const { return cover[y * width + x]; }
};

// The mean of a row or column of pixels over any stretch, whole pixels or not. Outside the row there is nothing.
class RunningSum {
public:
    template <class Sample>
    RunningSum(int count, Sample sample) : mSums(count + 1) {
        for (int index = 0; index < count; ++index) mSums[index + 1] = mSums[index] + sample(index);
    }

    float mean(double from, double length) const {
        return static_cast<float>((upTo(from + length) - upTo(from)) / length);
    }

private:
    double upTo(double place) const {
        if (place <= 0) return 0;
        const auto whole = static_cast<std::size_t>(place);
        if (whole + 1 >= mSums.size()) return mSums.back();
        return mSums[whole] + (mSums[whole + 1] - mSums[whole]) * (place - static_cast<double>(whole));
    }

    std::vector<double> mSums;
};

// Fits the glyphs to exactly the width that the layout gave them.
void stamp(Mask& mask, const Fonts::Glyphs& glyphs, double left, double width, int baseline) {
    if (glyphs.width == 0 || width <= 0) return;
    const double step = glyphs.width / width;
    const int first = std::max(0, static_cast<int>(left));
    const int end = std::min(mask.width, static_cast<int>(std::ceil(left + width)));
    for (int row = 0; row < glyphs.height; ++row) {
        const int y = baseline - glyphs.ascent + row;
        if (y < 0 || y >= mask.height) continue;
        const RunningSum sum(glyphs.width, [&](int x) { return glyphs.coverage[row * glyphs.width + x] / 255.0; });
        for (int x = first; x < end; ++x)
            mask.at(x, y) = std::min(1.0F, mask.at(x, y) + sum.mean((x - left) * step, step));
    }
}

Mask glyphMask(const TextLayout& layout, const Painter::Raster& raster) {
    const Rect area = inkArea(layout, raster.scaleY);
    const double sizeX = layout.style.size * raster.scaleX;
    const double drawnSizeX = sizeX < LARGE_FONT_PIXELS ? sizeX * OVERSAMPLING : sizeX;
    Mask mask{raster.width, raster.height};
    for (const TextLayout::Run& run : layout.runs) {
        stamp(mask, Fonts::i().rasterise(layout.face(), run.text, drawnSizeX, layout.style.size * raster.scaleY),
              (run.x - area.x) * raster.scaleX, run.width * raster.scaleX,
              static_cast<int>(std::lround((run.baseline - area.y) * raster.scaleY)));
    }
    return mask;
}

// Grows the shapes by a round pen. A pixel's cover tells how far into it the edge reaches, which keeps the new edge
// smooth.
Mask grown(const Mask& mask, double radius) {
    const int reach = static_cast<int>(std::ceil(radius));
    Mask result = mask;
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const auto gain = static_cast<float>(radius - std::hypot(dx, dy));
            if (gain <= -1) continue;
            for (int y = std::max(0, -dy); y < std::min(mask.height, mask.height - dy); ++y) {
                for (int x = std::max(0, -dx); x < std::min(mask.width, mask.width - dx); ++x) {
                    // The faintest fringe of a glyph is no edge to grow from.
                    const float cover = mask.at(x, y);
                    float& target = result.at(x + dx, y + dy);
                    target = std::max(target, std::min({cover + gain, cover * 8, 1.0F}));
                }
            }
        }
    }
    return result;
}

void blurAndShift(Mask& mask, double blur, Point shift) {
    const double span = std::max(blur, 1.0);
    const double lead = (span - 1) / 2;
    for (int y = 0; y < mask.height; ++y) {
        const RunningSum sum(mask.width, [&](int x) { return mask.at(x, y); });
        for (int x = 0; x < mask.width; ++x) mask.at(x, y) = sum.mean(x - shift.x - lead, span);
    }
    for (int x = 0; x < mask.width; ++x) {
        const RunningSum sum(mask.height, [&](int y) { return mask.at(x, y); });
        for (int y = 0; y < mask.height; ++y) mask.at(x, y) = sum.mean(y - shift.y - lead, span);
    }
}

// Multiplying a blur by a strength makes a solid rim and a narrower fade outside it. Drawing those two directly gives
// the same halo without the steps that the multiplication would leave.
Mask haloMask(const Mask& glyphs, const TextEffect& effect, const Painter::Raster& raster) {
    const double blur = effect.blur * std::sqrt(raster.scaleX * raster.scaleY);
    const double fade = blur / std::max(effect.strength, 1.0);
    const double angle = effect.angleDegrees * std::numbers::pi / 180;
    Mask halo = grown(glyphs, (blur - fade) / 2);
    blurAndShift(
        halo, fade,
        {effect.distance * std::cos(angle) * raster.scaleX, effect.distance * std::sin(angle) * raster.scaleY});
    const auto opacity = static_cast<float>(std::clamp(effect.alpha * std::min(effect.strength, 1.0), 0.0, 1.0));
    for (float& cover : halo.cover) cover *= opacity;
    return halo;
}

std::uint32_t withAlpha(Color color, float alpha) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(alpha, 0.0F, 1.0F) * 255)) << 24 | color;
}

}  // namespace

Rect inkArea(const TextLayout& layout, double scaleY) {
    if (layout.runs.empty()) return {};
    const double size = layout.style.size;
    const auto areaOf = [size](const TextLayout::Run& run) {
        return Rect{run.x, run.baseline - ASCENT * size, run.width, (ASCENT + DESCENT) * size};
    };
    Rect area = areaOf(layout.runs.front());
    for (const TextLayout::Run& run : layout.runs) area = area.united(areaOf(run));
    const auto& effect = layout.style.effect;
    const double halo = effect ? effect->blur / 2 + std::abs(effect->distance) : 0;

    // Whole pixels above the baseline, so that texts of different sizes on one baseline are rounded to the same row.
    const double above = ASCENT * size + halo;
    const double spare = scaleY > 0 ? std::ceil(above * scaleY) / scaleY - above : 0;
    return area.inflated(OVERHANG * size + halo, halo + spare);
}

Bitmap rasteriseText(const TextLayout& layout, const Painter::Raster& raster) {
    const TextStyle& style = layout.style;
    Mask glyphs = glyphMask(layout, raster);
    if (style.bold && style.font != Font::Bold) glyphs = grown(glyphs, THICKENING * style.size * raster.scaleY);
    Bitmap bitmap{raster.width, raster.height};
    bitmap.pixels.reserve(glyphs.cover.size());
    if (!style.effect) {
        for (const float cover : glyphs.cover) bitmap.pixels.push_back(withAlpha(style.color, cover));
        return bitmap;
    }
    const Mask halo = haloMask(glyphs, *style.effect, raster);
    for (std::size_t index = 0; index < glyphs.cover.size(); ++index) {
        const float glyph = glyphs.cover[index];
        const float alpha = glyph + halo.cover[index] * (1 - glyph);
        const Color color =
            glyph > 0 ? mixColors(style.effect->color, style.color, glyph / alpha) : style.effect->color;
        bitmap.pixels.push_back(withAlpha(color, alpha));
    }
    return bitmap;
}

}  // namespace tilvane
