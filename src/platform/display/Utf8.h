#pragma once

#include <string>
#include <string_view>

// Between UTF-8 and code points.
// Texts are UTF-8 everywhere; whatever counts, breaks or edits characters goes through these.
namespace tilvane {

// Each byte that belongs to no well-formed sequence gives U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

}  // namespace tilvane
