/*
 * Scales a bitmap in two passes: `tapsFor` works out which source pixels feed each new one,
 * `resampleRow` narrows or widens whole rows, and `resample` then mixes those rows down the
 * columns. In between, the pixels are floats multiplied by alpha, from `unpack` until `pack`.
 * Cropping and turning only copy pixels and need no filter.
 */
#include "platform/display/Resample.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tilvane {
namespace {

// Blue, green and red, each multiplied by alpha, then alpha.
using Premultiplied = std::array<float, 4>;

// The source pixels that make one new pixel, along one axis.
struct Taps {
    int first = 0;
    std::vector<float> weights;
};

// The weight is 1 at distance 0, 0 at distance 1 and from 2 on, and slightly negative between 1
// and 2, as with -0.0625 at 1.5. So sums can overshoot the range of a byte.
double catmullRom(double distance) {
    const double t = std::abs(distance);
    if (t < 1) return (1.5 * t - 2.5) * t * t + 1;
    return t < 2 ? ((-0.5 * t + 2.5) * t - 4) * t + 2 : 0;
}

std::vector<Taps> tapsFor(int from, int to) {
    const double step = static_cast<double>(from) / to;
    // Enlarging keeps the filter at its natural width of two source pixels to each side. Reducing
    // widens it, so that no source pixel is skipped.
    const double spread = std::max(step, 1.0);
    std::vector<Taps> all(to);
    for (int index = 0; index < to; ++index) {
        // Pixel centres are matched, not edges. From 8 pixels to 4 the step is 2, so new pixel 1
        // is centred on 2.5 and takes source pixels 0 to 6.
        const double centre = (index + 0.5) * step - 0.5;
        const int last = std::min(from - 1, static_cast<int>(std::floor(centre + 2 * spread)));
        Taps& taps = all[index];
        taps.first = std::max(0, static_cast<int>(std::ceil(centre - 2 * spread)));
        float sum = 0;
        for (int tap = taps.first; tap <= last; ++tap) {
            sum += taps.weights.emplace_back(static_cast<float>(catmullRom((tap - centre) / spread)));
        }
        // Rounding and the taps cut off at the borders change the sum. Dividing by it keeps an
        // even area at its own brightness.
        for (float& weight : taps.weights) weight /= sum;
    }
    return all;
}

void addWeighted(Premultiplied& sum, const Premultiplied& pixel, float weight) {
    for (std::size_t channel = 0; channel < sum.size(); ++channel) sum[channel] += pixel[channel] * weight;
}

Premultiplied unpack(std::uint32_t pixel) {
    const auto channel = [pixel](int shift) { return static_cast<float>(pixel >> shift & 0xFF); };
    const float alpha = channel(24);
    return {channel(0) * alpha, channel(8) * alpha, channel(16) * alpha, alpha};
}

std::uint32_t pack(const Premultiplied& pixel) {
    // Such a pixel would round to an alpha of zero anyway, and leaving here avoids dividing by
    // zero or by a negative alpha.
    if (pixel[3] < 0.5F) return 0;
    // The clamp comes before the cast because a negative float has no defined value as an unsigned
    // integer.
    const auto byte = [](float value) { return static_cast<std::uint32_t>(std::clamp(value + 0.5F, 0.0F, 255.0F)); };
    const float straighten = 1 / pixel[3];
    return byte(pixel[3]) << 24 | byte(pixel[2] * straighten) << 16 | byte(pixel[1] * straighten) << 8 |
           byte(pixel[0] * straighten);
}

void resampleRow(const Bitmap& source, int y, const std::vector<Taps>& columns, std::vector<Premultiplied>& row) {
    std::vector<Premultiplied> pixels(source.width);
    for (int x = 0; x < source.width; ++x) pixels[x] = unpack(source.at(x, y));
    row.clear();
    for (const Taps& taps : columns) {
        Premultiplied sum{};
        for (int x = taps.first; const float weight : taps.weights) addWeighted(sum, pixels[x++], weight);
        row.push_back(sum);
    }
}

}  // namespace

Bitmap crop(const Bitmap& source, const PixelRect& area) {
    Bitmap part{area.width, area.height};
    part.pixels.reserve(static_cast<std::size_t>(area.width) * area.height);
    for (int y = area.y; y < area.y + area.height; ++y) {
        // Rows lie end to end, so the source's width is the distance from one row to the next.
        const auto start = source.pixels.begin() + y * source.width + area.x;
        part.pixels.insert(part.pixels.end(), start, start + area.width);
    }
    return part;
}

Bitmap resample(const Bitmap& source, int width, int height) {
    if (width == source.width && height == source.height) return source;
    const std::vector<Taps> columns = tapsFor(source.width, width);
    const std::vector<Taps> rows = tapsFor(source.height, height);

    // Only the rows under the filter are held, each already at its new width.
    std::vector<std::vector<Premultiplied>> window(4 * (source.height / height + 1) + 1);
    int nextRow = 0;
    std::vector<Premultiplied> sums;

    Bitmap result{width, height};
    result.pixels.reserve(static_cast<std::size_t>(width) * height);
    for (const Taps& taps : rows) {
        sums.assign(width, {});
        for (int y = taps.first; const float weight : taps.weights) {
            // Neighbouring new rows share source rows. Going on from `nextRow` filters each of
            // them only once.
            for (; nextRow <= y; ++nextRow) resampleRow(source, nextRow, columns, window[nextRow % window.size()]);
            const auto& row = window[y++ % window.size()];
            for (int x = 0; x < width; ++x) addWeighted(sums[x], row[x], weight);
        }
        for (const Premultiplied& sum : sums) result.pixels.push_back(pack(sum));
    }
    return result;
}

Bitmap orient(Bitmap source, Orientation orientation) {
    if (orientation == Orientation{}) return source;
    Bitmap turned = orientation.swapsAxes ? Bitmap{source.height, source.width} : Bitmap{source.width, source.height};
    turned.pixels.reserve(source.pixels.size());
    // Each new pixel looks up its source, undoing the flips before the swap. When a 3 by 2 source
    // is turned with `swapsAxes` and `flipsX`, new pixel (1, 2) has `across` 0 and reads source
    // pixel (2, 0).
    for (int y = 0; y < turned.height; ++y) {
        const int down = orientation.flipsY ? turned.height - 1 - y : y;
        for (int x = 0; x < turned.width; ++x) {
            const int across = orientation.flipsX ? turned.width - 1 - x : x;
            turned.pixels.push_back(orientation.swapsAxes ? source.at(down, across) : source.at(across, down));
        }
    }
    return turned;
}

}  // namespace tilvane
