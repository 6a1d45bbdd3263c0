/*
 * Turns queued atlases and folders of pictures into named textures. Enqueueing only stores jobs;
 * the pictures are read and cut once load() has started the clock, one job to a tick. A job
 * signals failure by throwing a runtime_error, which loadNext() turns into the failed signal after
 * dropping the remaining jobs. Textures stored before a failure stay available.
 */
#include "platform/display/AssetStore.h"

#include <array>
#include <limits>
#include <optional>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "base/Clock.h"
#include "base/JsonFile.h"
#include "platform/device/PictureFiles.h"
#include "platform/display/Resample.h"

namespace tilvane {
namespace {

std::runtime_error unreadable(const std::filesystem::path& file) {
    return std::runtime_error("cannot read " + file.string());
}

Bitmap readPicture(const std::filesystem::path& file) {
    auto bitmap = PictureFiles::i().read(file);
    if (!bitmap) throw unreadable(file);
    return std::move(*bitmap);
}

// Pixels to a design unit. Beyond these a picture's size in units would be too small to see or too large to place.
constexpr double LEAST_SCALE = 1.0 / 1024;
constexpr double MOST_SCALE = 1024;

// [x, y, width, height] in whole pixels; none for anything else.
std::optional<PixelRect> readFrame(const nlohmann::json& place) {
    if (!place.is_array() || place.size() != 4) return std::nullopt;
    std::array<int, 4> numbers{};
    for (std::size_t index = 0; index < numbers.size(); ++index) {
        const auto number = wholeNumber(place[index], 0, std::numeric_limits<int>::max());
        if (!number) return std::nullopt;
        numbers[index] = static_cast<int>(*number);
    }
    return PixelRect{numbers[0], numbers[1], numbers[2], numbers[3]};
}

bool holds(const Bitmap& sheet, const PixelRect& frame) {
    // Subtracts instead of adding x and width, since the description may hold numbers up to the
    // largest int and their sum could overflow. On a sheet 100 wide, a frame at 90 may be at most
    // 10 wide.
    return frame.x >= 0 && frame.y >= 0 && frame.width > 0 && frame.height > 0 &&
           frame.width <= sheet.width - frame.x && frame.height <= sheet.height - frame.y;
}

// A description that is damaged, too large or nested too deep is as unreadable as a missing one.
nlohmann::json readDescription(const std::filesystem::path& description) {
    try {
        return readJsonFile(description);
    } catch (const std::exception&) {
        throw unreadable(description);
    }
}

}  // namespace

void AssetStore::enqueueAtlas(const std::filesystem::path& description) {
    mQueue.emplace_back([this, description] { addAtlas(description); });
}

void AssetStore::enqueueFolder(const std::filesystem::path& folder, double pixelsPerUnit) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() != ".png") continue;
        mQueue.emplace_back([this, file = entry.path(), pixelsPerUnit] {
            // The stem is the key, so "coin.png" becomes "coin". Atlas frames share the same map,
            // and a later texture of the same name replaces the earlier one.
            mTextures[file.stem().string()] = Texture::fromBitmap(readPicture(file), pixelsPerUnit);
        });
    }
    // A folder that cannot be listed becomes a job that throws, so the error arrives through the
    // failed signal during loading and not from this call.
    if (error) mQueue.emplace_back([folder] { throw unreadable(folder); });
}

void AssetStore::addAtlas(const std::filesystem::path& description) {
    const auto atlas = readDescription(description);
    try {
        const Bitmap sheet = readPicture(description.parent_path() / atlas.at("image").get<std::string>());
        const auto scale = realNumber(atlas.at("scale"), LEAST_SCALE, MOST_SCALE);
        if (!scale) throw unreadable(description);
        for (const auto& [name, place] : atlas.at("frames").items()) {
            const auto frame = readFrame(place);
            if (!frame || !holds(sheet, *frame)) throw unreadable(description);
            mTextures[name] = Texture::fromBitmap(crop(sheet, *frame), *scale);
        }
    } catch (const nlohmann::json::exception&) {
        // Missing keys and wrong types raise JSON exceptions, which are not runtime_errors and
        // would slip past the catch in loadNext().
        throw unreadable(description);
    }
}

void AssetStore::load() {
    // The total is fixed here, as the queue shrinks with every job.
    mLoading = Clock::i().every(0, [this, total = static_cast<double>(mQueue.size())] { loadNext(total); });
}

// The reports come last, since a listener may destroy the store.
void AssetStore::loadNext(double total) {
    try {
        if (!mQueue.empty()) {
            mQueue.front()();
            mQueue.pop_front();
        }
    } catch (const std::runtime_error& problem) {
        mQueue.clear();
        mLoading.cancel();
        failed.emit(problem.what());
        return;
    }
    if (mQueue.empty()) mLoading.cancel();
    // With 4 jobs, the first tick reports 1 - 3/4 = 0.25. Testing for the empty queue first also
    // gives 1 when nothing was queued, where the division would be 0 by 0.
    progressed.emit(mQueue.empty() ? 1 : 1 - static_cast<double>(mQueue.size()) / total);
}

Texture AssetStore::getTexture(std::string_view name) const {
    const auto found = mTextures.find(name);
    return found == mTextures.end() ? Texture{} : found->second;
}

}  // namespace tilvane
