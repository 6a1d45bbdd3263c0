#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// The "javascript:" links through which a WebView calls a function of its page. Whatever an argument or the page's
// location holds, it arrives as text and never as code.
namespace tilvane::scriptLink {

// "play" or "app.player.play". The links below take only such a name.
bool isFunctionName(std::string_view name);

// javascript:f('a','b')
std::string directCall(std::string_view function, std::span<const std::string> args);

// javascript:window.location='<page>#f&a&b&<milliseconds>', for the page to find the call in its fragment. The page
// splits the fragment at "&" and percent-decodes the parts. The time makes a repeated call change the fragment.
std::string fragmentCall(std::string_view location, std::string_view function, std::span<const std::string> args,
                         std::int64_t milliseconds);

}  // namespace tilvane::scriptLink
