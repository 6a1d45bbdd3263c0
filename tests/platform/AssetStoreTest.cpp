/*
 * Writes small atlases and a picture into a temporary folder, has the store load them, and checks
 * the textures and the reports that come out. Sources are queued first and then worked through by
 * one load, which reports progress per source or names the first file that fails and gives up the
 * rest. The fixture collects both kinds of report in lists that the tests compare.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "platform/display/AssetStore.h"
#include "platform/display/Image.h"
#include "support/screen/TestScreen.h"

namespace tilvane::test {
namespace {

class AssetStoreTest : public testing::Test, public TestScreen {
protected:
    AssetStoreTest() {
        // Pixels are alpha, red, green, blue: a red one on the left and a green one on the right.
        pictureFiles.writePng({2, 1, {0xFFFF0000, 0xFF00FF00}}, folder.path() / "sheet.png");
        listeners += store->progressed.connect([this](double ratio) { ratios.push_back(ratio); });
        listeners += store->failed.connect([this](const std::string& problem) { problems.push_back(problem); });
    }

    void enqueueAtlas(const std::string& description) {
        // The temporary stream closes at the end of this statement, so the description is complete
        // on disk before the store can read it.
        std::ofstream(folder.path() / "atlas.json") << description;
        store->enqueueAtlas(folder.path() / "atlas.json");
    }

    void load() {
        store->load();
        advanceFrames(5);
    }

    TempFolder folder;
    std::unique_ptr<AssetStore> store = std::make_unique<AssetStore>();
    std::vector<double> ratios;
    std::vector<std::string> problems;
    Connections listeners;
};

TEST_F(AssetStoreTest, LoadsFramesAndFolders) {
    enqueueAtlas(R"({"image": "sheet.png", "scale": 0.1, "frames": {"東": [1, 0, 1, 1]}})");
    store->enqueueFolder(folder.path(), 2);
    load();
    // Two queued sources make two steps, however many files the folder holds.
    EXPECT_EQ(ratios, (std::vector{0.5, 1.0}));
    // The folder was queued at scale 2, so the sheet's one pixel of height measures 0.5.
    EXPECT_EQ(store->getTexture("sheet").height(), 0.5);
    EXPECT_FALSE(store->getTexture("南"));
    stage.emplaceChild<Image>(store->getTexture("東"));
    // At scale 0.1 the green pixel is stretched to 10 by 10 units, and smoothing at its left edge
    // could mix in the red one.
    EXPECT_EQ(colorAt({0, 9}), 0x00FF00U) << "nothing of the neighbouring frame bleeds in";
}

TEST_F(AssetStoreTest, NamesTheFirstFileItCannotReadAndStops) {
    // Either would load, but only after building a million arrays or reading a file of any size.
    const std::string deep = R"({"image": "sheet.png", "scale": 1, "frames": {}, "notes": )" +
                             std::string(1 << 20, '[') + std::string(1 << 20, ']') + "}";
    const std::string huge = R"({"image": "sheet.png", "scale": 1, "frames": {}})" + std::string(4 << 20, ' ');
    // The sheet is 2 by 1 pixels, so a frame has to lie within that: [1, 0, 2, 1] would end at x =
    // 3. In 32 bits 4294967297 wraps to 1, which would seem to fit.
    const auto atlas = [](const std::string& scale, const std::string& frame) {
        return R"({"image": "sheet.png", "scale": )" + scale + R"(, "frames": {"a": )" + frame + "}}";
    };
    const std::pair<std::string, const char*> cases[] = {
        {"{", "atlas.json"},
        {deep, "atlas.json"},
        {huge, "atlas.json"},
        {R"({"image": "lost.png", "scale": 1, "frames": {}})", "lost.png"},
        {atlas("0", "[0, 0, 1, 1]"), "atlas.json"},
        {atlas("1", "[1, 0, 2, 1]"), "atlas.json"},
        {atlas("1", "[1, 0]"), "atlas.json"},
        // Numbers that were converted as they stand; a wrapped one even made a frame that fits.
        {atlas("1e-300", "[0, 0, 1, 1]"), "atlas.json"},
        {atlas("1e300", "[0, 0, 1, 1]"), "atlas.json"},
        {atlas("1", "[0, 0, 1, 3.5e15]"), "atlas.json"},
        {atlas("1", "[0.5, 0, 1, 1]"), "atlas.json"},
        {atlas("1", "[-1, 0, 1, 1]"), "atlas.json"},
        {atlas("1", "[0, 0, 4294967297, 1]"), "atlas.json"},
        {atlas("1", "[0, 0, 1, 18446744073709551615]"), "atlas.json"},
        {atlas("1", "[0, 0, 1, 1, 7]"), "atlas.json"},
    };
    for (const auto& [description, file] : cases) {
        enqueueAtlas(description);
        // A second source that would fail too. Were the queue kept after a failure, this folder
        // would be named first in the next round.
        store->enqueueFolder(folder.path() / "nowhere", 1);
        load();
        // Emptying the list here leaves each case with just its own report.
        EXPECT_EQ(std::exchange(problems, {}), std::vector{"cannot read " + (folder.path() / file).string()})
            << description.substr(0, 80);
    }
    store->enqueueFolder(folder.path() / "nowhere", 1);
    load();
    EXPECT_EQ(problems.size(), 1U);
    // The list was not cleared between cases, so this covers all the failed loads above.
    EXPECT_TRUE(ratios.empty());
}

TEST_F(AssetStoreTest, AReportMayDestroyTheStore) {
    store->enqueueFolder(folder.path(), 1);
    store->enqueueFolder(folder.path(), 1);
    // The second folder is still waiting when the first report destroys the store, and it must not
    // be reported.
    listeners += store->progressed.connect([this](double) { store.reset(); });
    load();
    EXPECT_EQ(ratios, std::vector{0.5});
}

}  // namespace
}  // namespace tilvane::test
