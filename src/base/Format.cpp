/*
 * Turns numbers, lists and bytes into text, mostly through the fmt library; the functions keep no
 * state between calls.
 */
#include "base/Format.h"

#include <fmt/args.h>
#include <fmt/format.h>

namespace tilvane {

std::string toText(double number) {
    return fmt::to_string(number);
}

std::string formatTexts(std::string_view pattern, std::initializer_list<std::string> texts) {
    fmt::dynamic_format_arg_store<fmt::format_context> args;
    args.reserve(texts.size(), 0);
    // Passed as views, the texts are not copied into the store; the caller's list keeps them alive
    // until vformat returns.
    for (const std::string& text : texts) args.push_back(std::string_view(text));
    try {
        return fmt::vformat(pattern, args);
    } catch (const fmt::format_error&) {
        // Reached, for example, when the pattern asks for "{1}" and only one text was given.
        return std::string(pattern);
    }
}

std::string join(std::span<const std::string> texts, std::string_view separator) {
    return fmt::to_string(fmt::join(texts, separator));
}

std::string lowerCase(std::string text) {
    for (char& letter : text) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return text;
}

std::string hexDigits(char byte) {
    return fmt::format("{:02X}", static_cast<unsigned char>(byte));
}

std::string groupThousands(std::int64_t number) {
    std::string text = std::to_string(number);
    const int firstDigit = number < 0 ? 1 : 0;
    // From the right, so that an insertion leaves the positions still to come unchanged. "-123456"
    // gets a comma at 4, then stops at 1, so none follows the sign.
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, 1, ',');
    return text;
}

}  // namespace tilvane
