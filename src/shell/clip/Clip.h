#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/TextStyle.h"

namespace tilvane {

// One node of a clip as its library describes it: a picture, a text, or with neither a group of other nodes.
// The file format is in docs/clips.md.
struct Clip {
    std::string name;
    Point position;
    Point pivot;
    double scaleX = 1;
    double scaleY = 1;
    double rotationDegrees = 0;
    double alpha = 1;

    std::optional<std::string> picture;
    std::optional<std::string> text;
    TextStyle textStyle;
    std::vector<Clip> children;
};

using ClipLibrary = std::map<std::string, Clip, std::less<>>;

// Throws std::exception with the reason when any part of the text is malformed or nested too deeply.
ClipLibrary parseClipLibrary(std::string_view json);

}  // namespace tilvane
