#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Move.h"

namespace tilvane::fuzz {

// Reads a fuzzer's input as a series of decisions. Any bytes make sense, and past the end every decision is the first.
// A change to how a target draws its decisions changes what the inputs in corpus/ do.
class Choices {
public:
    explicit Choices(std::string_view bytes) : mBytes(bytes) {}

    bool empty() const { return mBytes.empty(); }

    int byte() {
        const std::string taken = take(1);
        return taken.empty() ? 0 : static_cast<std::uint8_t>(taken.front());
    }

    int below(std::size_t count) { return static_cast<int>(byte() % count); }

    template <class List>
    auto oneOf(const List& list) {
        return list[below(std::size(list))];
    }

    int integer() {
        std::uint32_t bits = 0;
        for (int i = 0; i < 4; ++i) bits = bits << 8 | byte();
        return static_cast<int>(bits);
    }

    std::string text() { return take(below(24)); }

    // In the shape of a move token, whether or not it names a move.
    std::string token(int playerId) {
        constexpr std::string_view LETTERS = "GdDRrKAafCN";
        std::string token = std::to_string(playerId) + oneOf(LETTERS);
        for (int tiles = below(3); tiles > 0; --tiles) token += getTonpuHai(oneOf(HAI));
        return token;
    }

private:
    std::string take(std::size_t count) {
        std::string taken(mBytes.substr(0, count));
        mBytes.remove_prefix(taken.size());
        return taken;
    }

    std::string_view mBytes;
};

}  // namespace tilvane::fuzz
