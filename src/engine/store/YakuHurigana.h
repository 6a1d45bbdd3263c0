#pragma once

#include <string_view>

namespace tilvane {

// The katakana readings that the hand-end popup prints above the names of the yaku.
class YakuHurigana {
public:
    // Takes the bare name, without its han. Empty for a name that needs no reading.
    static std::string_view getHurigana(std::string_view yaku);
};

}  // namespace tilvane
