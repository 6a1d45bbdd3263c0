/*
 * Checks the building of javascript: links that call a page's function, either directly or through
 * the fragment of the page's address. Names must be dotted identifiers, while arguments may hold
 * anything and are escaped to suit the form of the link.
 */
#include <gtest/gtest.h>

#include "shell/webview/ScriptLink.h"

namespace tilvane::scriptLink {
namespace {

TEST(ScriptLink, AcceptsOnlyDottedIdentifiers) {
    for (const char* name : {"f", "app.$player._play2"}) EXPECT_TRUE(isFunctionName(name)) << name;
    for (const char* name : {"", ".", "a.", ".a", "a..b", "1a", "a.1", "f()", "a;b", "a b", "a%28", "a&b", "a\n"}) {
        EXPECT_FALSE(isFunctionName(name)) << name;
    }
}

// A percent sign shows the layers. In a call, the script reads \x25 as %. In a fragment, it reads
// \x2525 as %25, which decoding the fragment turns back into %. There & is escaped too, because it
// separates the arguments.
TEST(ScriptLink, EncodesEachArgumentForWhereItLands) {
    const struct {
        std::string argument;
        std::string inCall;
        std::string inFragment;
    } cases[] = {
        {"two words, 1.5 東", "two words, 1.5 東", "two words, 1.5 東"},
        {"');evil('", R"(\x27);evil(\x27)", R"(\x27);evil(\x27)"},
        {"%27);evil(%27", R"(\x2527);evil(\x2527)", R"(\x252527);evil(\x252527)"},
        {"end\\", R"(end\x5C)", R"(end\x5C)"},
        {"a&b#c", R"(a&b\x23c)", R"(a\x2526b\x2523c)"},
        {std::string("\n\0", 2), R"(\x0A\x00)", R"(\x250A\x2500)"},
        {"\u2028\u2029", "\\u2028\\u2029", "\\u2028\\u2029"},
    };
    for (const auto& [argument, inCall, inFragment] : cases) {
        EXPECT_EQ(directCall("f", {&argument, 1}), "javascript:f('" + inCall + "')");
        EXPECT_EQ(fragmentCall("p", "f", {&argument, 1}, 7), "javascript:window.location='p#f&" + inFragment + "&7'");
    }
}

TEST(ScriptLink, ThePagesOwnLocationCannotEndTheStringEither) {
    // The old fragment gives way to the new one, and the quote in the address is escaped.
    EXPECT_EQ(fragmentCall("https://a.example/?q=';x%27#old", "f", {}, 7),
              R"(javascript:window.location='https://a.example/?q=\x27;x\x2527#f&7')");
}

}  // namespace
}  // namespace tilvane::scriptLink
