#pragma once

#include <string_view>

#include "platform/display/Display.h"
#include "platform/display/Utf8.h"

// Plays the user at the keyboard of whichever Display exists.
namespace tilvane::test {

inline void type(std::string_view text) {
    for (const char32_t character : decodeUtf8(text)) Display::i().textInput.emit(encodeUtf8({&character, 1}));
}

inline void typeLine(std::string_view text) {
    type(text);
    Display::i().pressKey({.keyCode = key::ENTER});
}

}  // namespace tilvane::test
