/*
 * Turns the JSON text of a clip library into a map of named Clip trees. parseClipLibrary hands
 * each entry of `clips` to readClip, which calls itself for the children and fills the fields
 * through the small readers above it. A failed check throws, so the caller gets a whole library or
 * none.
 */
#include "shell/clip/Clip.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "base/Format.h"
#include "base/JsonFile.h"

namespace tilvane {
namespace {

using Json = nlohmann::json;

// Reading, building, drawing and destroying a tree all recurse.
constexpr int MAX_DEPTH = 32;

// A text is rasterised at its size on screen.
constexpr double MAX_FONT_SIZE = 200;

// With every number within this, and MAX_DEPTH nodes at most, no product of a tree's numbers can overflow.
constexpr double LARGEST_NUMBER = 1'000'000;

void require(bool holds, const std::string& complaint) {
    if (!holds) throw std::runtime_error(complaint);
}

double readNumber(const Json& node, const char* key, double fallback, double least = -LARGEST_NUMBER,
                  double most = LARGEST_NUMBER) {
    // Json's operator[] on a const object must not be given a missing key, so contains is asked
    // first. The fallback is returned without a range check.
    if (!node.contains(key)) return fallback;
    const auto number = realNumber(node[key], least, most);
    require(number.has_value(), format("{0} must be a number from {1} to {2}", key, least, most));
    return *number;
}

std::optional<std::string> readText(const Json& node, const char* key) {
    return node.contains(key) ? std::optional(node[key].get<std::string>()) : std::nullopt;
}

Color readColor(const std::string& text) {
    // These checks must come before std::stoul, which would also take a sign, leading blanks or a
    // 0x prefix. "#FF8000" passes and gives 0xFF8000.
    require(text.size() == 7 && text[0] == '#' && text.find_first_not_of("0123456789abcdefABCDEF", 1) == text.npos,
            "a color must be written #RRGGBB");
    return std::stoul(text.substr(1), nullptr, 16);
}

TextStyle readTextStyle(const Json& node) {
    const double size = readNumber(node, "size", 15, 0, MAX_FONT_SIZE);
    // readNumber lets its lower bound 0 through, so a size of exactly 0 is turned away here.
    require(size > 0 && size <= MAX_FONT_SIZE, format("a size must be above 0 and at most {0}", MAX_FONT_SIZE));
    return {.font = node.value("bold", false) ? Font::Bold : Font::Regular,
            .size = size,
            .color = readColor(node.value("color", "#FFFFFF"))};
}

Clip readClip(const Json& node, int depth) {
    // A top node has depth 1, so a chain of 32 nodes passes and the 33rd throws.
    require(depth <= MAX_DEPTH, format("a clip may be at most {0} nodes deep", MAX_DEPTH));
    require(node.is_object(), "a node must be an object");
    // In an object a key counts 0 or 1, so the sum is the number of kinds present. A sum of 0 is
    // allowed and gives an empty group.
    require(node.count("picture") + node.count("text") + node.count("children") <= 1,
            "a node may have only one of picture, text and children");

    // The text style is read for pictures and groups too, so a bad size or color fails there as
    // well.
    Clip clip{.name = node.value("name", ""),
              .position = {readNumber(node, "x", 0), readNumber(node, "y", 0)},
              .pivot = {readNumber(node, "pivotX", 0), readNumber(node, "pivotY", 0)},
              .scaleX = readNumber(node, "scaleX", 1),
              .scaleY = readNumber(node, "scaleY", 1),
              .rotationDegrees = readNumber(node, "rotation", 0),
              .alpha = readNumber(node, "alpha", 1, 0, 1),
              .picture = readText(node, "picture"),
              .text = readText(node, "text"),
              .textStyle = readTextStyle(node)};

    if (node.contains("children")) {
        require(node["children"].is_array(), "children must be a list");
        for (const Json& child : node["children"]) clip.children.push_back(readClip(child, depth + 1));
    }
    return clip;
}

}  // namespace

ClipLibrary parseClipLibrary(std::string_view json) {
    const Json file = Json::parse(json);
    const Json& clips = file.at("clips");
    require(clips.is_object(), "clips must be an object");

    ClipLibrary library;
    for (const auto& item : clips.items()) library[item.key()] = readClip(item.value(), 1);
    return library;
}

}  // namespace tilvane
