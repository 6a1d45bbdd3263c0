#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

// What every fuzz target has: libFuzzer's entry point, and a way to report a broken promise.
namespace tilvane::fuzz {

inline std::string_view asText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// An abort is what makes libFuzzer keep the input.
inline void require(bool holds, std::string_view promise) {
    if (holds) return;
    std::cerr << "Broken: " << promise << '\n';
    std::abort();
}

}  // namespace tilvane::fuzz
