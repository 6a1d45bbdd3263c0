#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

// Turning values into text: numbered placeholders and grouped numbers.
namespace tilvane {

// A value as the text it is shown as. Whole real numbers have no fraction; truth values are "true" and "false".
inline std::string toText(std::string_view text) {
    return std::string(text);
}
std::string toText(double number);
template <std::integral T>
std::string toText(T value) {
    if constexpr (std::same_as<T, bool>) {
        return value ? "true" : "false";
    } else if constexpr (std::same_as<T, char>) {
        return std::string(1, value);
    } else {
        return std::to_string(value);
    }
}

// Fills "{0}", "{1}" and so on. Patterns come from the catalogue, so one that does not fit is returned as it is.
std::string formatTexts(std::string_view pattern, std::initializer_list<std::string> texts);

template <class... Args>
std::string format(std::string_view pattern, const Args&... args) {
    return formatTexts(pattern, {toText(args)...});
}

std::string join(std::span<const std::string> texts, std::string_view separator);

// Changes the ASCII letters only, whatever the locale.
std::string lowerCase(std::string text);

// Two capital hexadecimal digits: a line feed gives "0A".
std::string hexDigits(char byte);

// -12000 gives "-12,000".
std::string groupThousands(std::int64_t number);

}  // namespace tilvane
