/*
 * Keeps uploaded pictures on one shelf per content and hands out the exact size, or a near one
 * while the content scales. `beginFrame` must come before a frame's calls of `find`, which stamp
 * the entry they return with the frame number. `endFrame` goes by those stamps to choose what to
 * drop.
 */
#include "platform/display/PictureCache.h"

#include <algorithm>
#include <cstdlib>

namespace tilvane {
namespace {

// Two new sizes further apart than this are not steps of one motion.
constexpr double MOTION_GAP_SECONDS = 0.11;

// Even a tiny picture is a texture for the device to keep track of.
constexpr std::int64_t LEAST_COST = 1024;

std::int64_t cost(const PictureCache::Entry& entry) {
    // Widening one factor first makes the product 64 bits wide. A 10 by 10 picture counts as 1024,
    // not 100.
    return std::max(LEAST_COST, std::int64_t{entry.form.width} * entry.form.height);
}

// Only in the same orientation: a software renderer stretches upright rectangles without regard to how they are turned.
PictureCache::Entry* nearest(std::vector<PictureCache::Entry>& entries, const PictureCache::Form& form) {
    const auto distance = [&form](const PictureCache::Entry& entry) {
        return std::abs(entry.form.width - form.width) + std::abs(entry.form.height - form.height);
    };
    PictureCache::Entry* best = nullptr;
    for (auto& entry : entries) {
        if (entry.form.orientation == form.orientation && (!best || distance(entry) < distance(*best))) best = &entry;
    }
    return best;
}

}  // namespace

const PictureCache::Entry& PictureCache::find(const Content& content, const Form& form,
                                              const std::function<Bitmap()>& rasterise) {
    Shelf& shelf = mShelves[content];
    Entry* entry = nearest(shelf.entries, form);
    if (!entry || entry->form != form) {
        const bool isScaling = noteMissAndTellIfScaling(shelf, form);
        if (!isScaling || !entry) {
            entry =
                &shelf.entries.emplace_back(Entry{form, Renderer::i().upload(orient(rasterise(), form.orientation))});
        }
    }
    entry->lastFrame = mFrame;
    return *entry;
}

// Say width 100 was missing and made in one frame. If 102 is missing in the next, it is not in
// `missedBefore`, so 100 is stretched. If 102 is asked for again a frame later, it is in the list
// and gets made.
bool PictureCache::noteMissAndTellIfScaling(Shelf& shelf, const Form& form) const {
    if (shelf.missFrame != mFrame) {
        const bool isInMotion = mTime > shelf.missTime && mTime < shelf.missTime + MOTION_GAP_SECONDS;
        shelf.missedBefore = std::exchange(shelf.missed, {});
        // After a pause nothing counts as motion, so the next miss is made at once.
        if (!isInMotion) shelf.missedBefore.clear();
        shelf.missFrame = mFrame;
        shelf.missTime = mTime;
    }
    shelf.missed.push_back(form);
    return !shelf.missedBefore.empty() && std::ranges::find(shelf.missedBefore, form) == shelf.missedBefore.end();
}

void PictureCache::beginFrame(double time) {
    ++mFrame;
    mTime = time;
}

void PictureCache::endFrame(std::int64_t pixelBudget) {
    // Expired contents go first, so that their pictures do not count against the budget.
    std::erase_if(mShelves, [](const auto& shelf) { return shelf.first.expired(); });

    std::map<std::int64_t, std::int64_t> costByLastFrame;
    std::int64_t total = 0;
    for (const auto& [content, shelf] : mShelves) {
        for (const Entry& entry : shelf.entries) {
            costByLastFrame[entry.lastFrame] += cost(entry);
            total += cost(entry);
        }
    }
    // Entries last used in the same frame go together. With costs of 6000, 5000 and 4000, oldest
    // first, and a budget of 10000, dropping the oldest leaves 9000 and ends the loop.
    for (const auto& [frame, frameCost] : costByLastFrame) {
        if (total <= pixelBudget || frame == mFrame) return;
        for (auto& [content, shelf] : mShelves) {
            std::erase_if(shelf.entries, [oldest = frame](const Entry& entry) { return entry.lastFrame == oldest; });
        }
        total -= frameCost;
    }
}

}  // namespace tilvane
