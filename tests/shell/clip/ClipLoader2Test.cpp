/*
 * Feeds small JSON libraries to a clip loader and checks the display trees it builds from them. A
 * test writes its text to one temporary file, has it loaded, and then asks for clips by name. The
 * pictures come from an atlas that the fixture loads beforehand. Faults of format show up while
 * loading, a missing picture not until an instance is asked for.
 */
#include <numbers>

#include <gmock/gmock.h>

#include "base/File.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "shell/Assets.h"
#include "shell/clip/ClipLoader2.h"
#include "support/DebugLog.h"
#include "support/screen/TestScreen.h"

namespace tilvane {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::HasSubstr;

// The depth counts nodes, the innermost one included: 1 gives {} and 2 gives {"children": [{}]}.
std::string nested(int depth) {
    std::string opening;
    std::string closing;
    for (int level = 1; level < depth; ++level) {
        opening += R"({"children": [)";
        closing += "]}";
    }
    return opening + "{}" + closing;
}

struct ClipLoader2Test : testing::Test {
    ClipLoader2Test() {
        assets.mainAssets.enqueueAtlas(assetDir() / "atlas/pai.json");
        assets.mainAssets.load();
        advanceFrames(2);
    }

    // Whether it called back.
    bool load(const std::string& json) {
        replaceFile(file, json);
        // A callback counts only if it comes before loadClip returns, since this flag ends with
        // the call.
        bool called = false;
        loader.loadClip(file, [&] { called = true; });
        return called;
    }

    TestScreen screen;
    Assets assets;
    TempFolder folder;
    // Built from the folder, which must therefore be declared first.
    std::filesystem::path file = folder.path() / "library.json";
    ClipLoader2 loader;
    DebugLog log;
};

TEST_F(ClipLoader2Test, BuildsANewTreeForEachRequest) {
    ASSERT_TRUE(load(R"({"clips": {"Badge": {"x": 160, "y": 40, "alpha": 0.5, "children": [
        {"name": "tile", "picture": "中", "pivotX": 0.5, "pivotY": 1, "rotation": 90, "scaleX": 2},
        {"text": "Red dragon", "size": 14, "color": "#FFcc00", "bold": true}]}}})"));

    const auto badge = std::dynamic_pointer_cast<Container>(loader.getInstanceFromClip("Badge"));
    ASSERT_TRUE(badge);
    // The first instance is still held here, so a new one cannot reuse its address.
    EXPECT_NE(badge, loader.getInstanceFromClip("Badge"));
    EXPECT_EQ(badge->position(), (Point{160, 40}));
    EXPECT_EQ(badge->alpha(), 0.5);
    ASSERT_EQ(badge->children().size(), 2);

    const auto& tile = dynamic_cast<Image&>(*badge->children()[0]);
    EXPECT_EQ(tile.name(), "tile");
    EXPECT_EQ(tile.texture(), assets.mainAssets.getTexture("中"));
    // Pivots in the file are fractions of the picture: 0.5 is half its width and 1 its full
    // height.
    EXPECT_EQ(tile.pivot(), (Point{tile.texture().width() / 2, tile.texture().height()}));
    EXPECT_DOUBLE_EQ(tile.rotation(), std::numbers::pi / 2);
    EXPECT_EQ((Point{tile.scaleX(), tile.scaleY()}), (Point{2, 1}));

    const auto& label = dynamic_cast<TextField&>(*badge->children()[1]);
    EXPECT_EQ(label.text(), "Red dragon");
    EXPECT_EQ(label.style(), (TextStyle{.font = Font::Bold, .size = 14, .color = 0xFFCC00}));
}

TEST_F(ClipLoader2Test, LibrariesAddUpAndALaterClipReplacesItsNamesake) {
    // These values are still accepted: a million either way, and 32 nested nodes.
    ASSERT_TRUE(load(R"({"clips": {"A": {"x": 1}, "Far": {"x": -1e6, "scaleY": 1e6}, "Deep": )" + nested(32) + "}}"));
    replaceFile(file, R"({"clips": {"A": {"x": 2}}})");
    loader.loadClip(file);

    EXPECT_EQ(loader.getInstanceFromClip("A")->x(), 2);
    EXPECT_TRUE(loader.getInstanceFromClip("Deep"));
}

TEST_F(ClipLoader2Test, AFaultAnywhereRegistersNothingAndCallsNothingBack) {
    loader.loadClip(file, [] { ADD_FAILURE() << "the file is missing"; });
    for (const char* json : {"", "[]", "{}", R"({"clips": [{}]})"}) EXPECT_FALSE(load(json)) << json;

    // 1000001 and 33 levels are just past what the test above accepts, and 1e999 is too large for
    // a double.
    const std::string nodes[] = {
        "7",
        R"({"x": "1"})",
        R"({"x": 1e999})",
        R"({"picture": 1})",
        R"({"picture": "中", "text": "both"})",
        R"({"text": "a", "color": "red"})",
        R"({"text": "a", "size": 1e9})",
        R"({"alpha": 2})",
        R"({"x": 1000001})",
        R"({"pivotY": -1e300})",
        R"({"scaleX": 18446744073709551615})",
        R"({"rotation": "90"})",
        R"({"children": {"a": {}}})",
        nested(33),
        nested(100'000),
    };
    for (const std::string& node : nodes) {
        // The sound clip A comes first, so a loader that registered clips as it read them would
        // leave A behind.
        EXPECT_FALSE(load(R"({"clips": {"A": {}, "B": )" + node + "}}")) << node.substr(0, 40);
    }
    EXPECT_FALSE(loader.getInstanceFromClip("A"));
}

TEST_F(ClipLoader2Test, WhatCannotBeBuiltIsNullWithADebugLine) {
    ASSERT_TRUE(load(R"({"clips": {"Broken": {"children": [{"picture": "NoSuchPicture"}]}}})"));

    EXPECT_FALSE(loader.getInstanceFromClip("Unknown"));
    EXPECT_FALSE(loader.getInstanceFromClip("Broken"));
    // The match is exact, so loading the broken clip printed nothing itself.
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("Unknown"), HasSubstr("NoSuchPicture")));
}

}  // namespace
}  // namespace tilvane
