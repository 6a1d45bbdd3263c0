#include "shell/webview/ScriptLink.h"

#include <utility>
#include <vector>

#include "base/Format.h"

namespace tilvane::scriptLink {
namespace {

constexpr std::string_view IDENTIFIER_CHARACTERS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_$0123456789";

// To older script engines these two end a line, and with it a string.
constexpr std::pair<std::string_view, std::string_view> LINE_SEPARATORS[] = {{"\xE2\x80\xA8", "\\u2028"},
                                                                             {"\xE2\x80\xA9", "\\u2029"}};

bool isIdentifier(std::string_view name) {
    return !name.empty() && name.find_first_not_of(IDENTIFIER_CHARACTERS) == name.npos &&
           (name[0] < '0' || name[0] > '9');
}

// Writes the special bytes and all control bytes as the prefix and two hexadecimal digits.
std::string escapeBytes(std::string_view text, std::string_view specials, std::string_view prefix) {
    std::string escaped;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < ' ' || byte == 0x7F || specials.find(c) != specials.npos) {
            escaped += prefix;
            escaped += hexDigits(c);
        } else {
            escaped += c;
        }
    }
    return escaped;
}

// For the inside of a quoted script string. The link may be cut at "#" and is percent-decoded before it runs, which
// would turn "%27" into a quote, so neither sign is left in it.
std::string escapeForScript(std::string_view text) {
    std::string escaped = escapeBytes(text, "'\\%#", "\\x");
    for (const auto& [separator, escape] : LINE_SEPARATORS) {
        for (auto at = escaped.find(separator); at != escaped.npos; at = escaped.find(separator, at)) {
            escaped.replace(at, separator.size(), escape);
        }
    }
    return escaped;
}

std::string escapeForFragment(std::string_view text) {
    return escapeBytes(text, "&%#", "%");
}

}  // namespace

bool isFunctionName(std::string_view name) {
    for (auto dot = name.find('.'); dot != name.npos; dot = name.find('.')) {
        if (!isIdentifier(name.substr(0, dot))) return false;
        name.remove_prefix(dot + 1);
    }
    return isIdentifier(name);
}

std::string directCall(std::string_view function, std::span<const std::string> args) {
    std::vector<std::string> quoted;
    for (const std::string& arg : args) quoted.push_back("'" + escapeForScript(arg) + "'");
    return format("javascript:{0}({1})", function, join(quoted, ","));
}

std::string fragmentCall(std::string_view location, std::string_view function, std::span<const std::string> args,
                         std::int64_t milliseconds) {
    std::vector<std::string> parts = {std::string(function)};
    for (const std::string& arg : args) parts.push_back(escapeForScript(escapeForFragment(arg)));
    parts.push_back(toText(milliseconds));
    const std::string page = escapeForScript(location.substr(0, location.find('#')));
    return format("javascript:window.location='{0}#{1}'", page, join(parts, "&"));
}

}  // namespace tilvane::scriptLink
