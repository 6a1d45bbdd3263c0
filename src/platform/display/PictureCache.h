#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/device/Renderer.h"
#include "platform/display/Resample.h"

namespace tilvane {

// The Renderer's pictures of each texture, text and shape, one for every size and orientation it is shown in. They go
// with their content, or, the longest unused first, when there are too many. The Display owns it.
class PictureCache {
public:
    // Something that never changes how it looks.
    using Content = std::shared_ptr<const void>;

    // The size is the content's own, before the orientation swaps the axes.
    struct Form {
        int width = 0;
        int height = 0;
        Orientation orientation;

        bool operator==(const Form&) const = default;
    };

    struct Entry {
        Form form;
        std::shared_ptr<const Renderer::Picture> picture;
        std::int64_t lastFrame = 0;
    };

    // Valid until the next call. While the content changes size from frame to frame this is the nearest size at hand,
    // for the caller to stretch; the exact one is made once the size rests.
    const Entry& find(const Content& content, const Form& form, const std::function<Bitmap()>& rasterise);

    void beginFrame(double time);

    // Trims to that many pixels, sparing what this frame has shown.
    void endFrame(std::int64_t pixelBudget);

    void clear() { mShelves.clear(); }

private:
    struct Shelf {
        std::vector<Entry> entries;

        // The forms that were asked for and not at hand, in the last frame that had any and in the one before it.
        std::vector<Form> missed;
        std::vector<Form> missedBefore;
        std::int64_t missFrame = -1;
        double missTime = 0;
    };

    bool noteMissAndTellIfScaling(Shelf& shelf, const Form& form) const;

    std::map<std::weak_ptr<const void>, Shelf, std::owner_less<>> mShelves;
    std::int64_t mFrame = 0;
    double mTime = 0;
};

}  // namespace tilvane
