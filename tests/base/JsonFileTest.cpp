/*
 * Checks the helpers that read JSON from a text or a file, and those that take numbers out of it
 * within a range. Refusals are told apart by their exception: std::runtime_error with a message
 * for too much depth, json::parse_error for broken syntax and std::system_error for trouble with
 * the file. Numbers that do not fit give std::nullopt instead.
 */
#include <system_error>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "base/File.h"
#include "base/JsonFile.h"
#include "support/Impostors.h"
#include "support/TestFolders.h"

namespace tilvane {
namespace {

using nlohmann::json;
using test::replaceFile;
using testing::StrEq;
using testing::ThrowsMessage;

// Arrays and objects in turn, `depth` of them inside each other.
std::string nested(int depth) {
    std::string opening;
    std::string closing;
    for (int level = 0; level < depth; ++level) {
        opening += level % 2 == 0 ? "[" : R"({"a": )";
        // Closings go in at the front, since the last one opened must close first: nested(2) is
        // [{"a": 1}].
        closing.insert(0, level % 2 == 0 ? "]" : "}");
    }
    return opening + "1" + closing;
}

TEST(JsonFileTest, RefusesADeepTextWhereItGoesTooDeep) {
    // The limit itself is still allowed. One more bracket around the same text, as in the first
    // case below, is refused.
    const auto deepest = nested(MAX_JSON_DEPTH);
    EXPECT_EQ(parseJson(deepest), json::parse(deepest));
    // Had the parse gone on, it would have stopped at the broken end instead, and built a million arrays first.
    const std::string texts[] = {
        "[" + deepest + "]]",
        R"({"frames": {}, "notes": )" + std::string(1 << 20, '[') + "broken",
    };
    for (const auto& text : texts) {
        EXPECT_THAT([&] { parseJson(text); }, ThrowsMessage<std::runtime_error>(StrEq("it nests deeper than 32")));
    }
    EXPECT_THROW(parseJson("[1"), json::parse_error);
}

// A NUL byte would otherwise end the text for the parser, and what follows it would go unread.
TEST(JsonFileTest, ReadsTheWholeTextAsOneValue) {
    using namespace std::literals;
    EXPECT_EQ(parseJson(" {\"a\": [1]}\n"sv), json({{"a", {1}}}));
    // The sv suffix counts the bytes of the literal, so the NULs are part of the text. A plain
    // const char* would end at the first one.
    for (const auto text : {"{\"a\": 1}\0{\"b\": 2}"sv, "{}\0"sv, "\0{}"sv, "{\"a\": \"x\0y\"}"sv, "{} {}"sv}) {
        EXPECT_THROW(parseJson(text), json::parse_error) << text.size();
    }
    try {
        parseJson("{\n}\n\0"sv);
        ADD_FAILURE() << "a NUL was read as the end";
    } catch (const json::parse_error& error) {
        // Bytes count from 1: the braces and line breaks are four, and the NUL is the fifth.
        EXPECT_EQ(error.byte, 5U);
    }
}

TEST(JsonFileTest, ReadsAFileWithinTheSizeOfReadFile) {
    const test::TempFolder folder;
    const auto file = folder.path() / "atlas.json";
    replaceFile(file, R"({"scale": 2})");
    EXPECT_EQ(readJsonFile(file), json({{"scale", 2}}));

    // Trailing blanks are valid JSON, so the size alone can get this file refused.
    replaceFile(file, R"({"scale": 2})" + std::string(4 << 20, ' '));
    try {
        readJsonFile(file);
        ADD_FAILURE() << "a file larger than readFile takes was read";
    } catch (const std::system_error& error) {
        EXPECT_EQ(error.code(), std::errc::file_too_large);
    }
    EXPECT_THROW(readJsonFile(folder.path() / "missing.json"), std::system_error);
}

TEST(JsonFileTest, RefusesWhatIsNoRegularFileAtOnce) {
    const test::TempFolder folder;
    const auto file = folder.path() / "atlas.json";
    for (const auto impostor : test::IMPOSTORS) {
        test::plant(impostor, file);
        // Opening a FIFO to read can wait for a writer without end, so a refusal counts only if it
        // comes promptly.
        const auto isRefused = [&] {
            try {
                readFile(file);
            } catch (const std::system_error&) {
                return true;
            }
            return false;
        };
        EXPECT_EQ(test::checkPromptly(isRefused), "held") << test::describe(impostor);
    }
}

TEST(JsonFileTest, ReadsOnlyTheNumbersThatFitWithoutAChange) {
    const auto whole = [](const char* text) { return wholeNumber(json::parse(text), -5, INT32_MAX); };
    EXPECT_EQ(whole("-5"), -5);
    EXPECT_EQ(whole("2147483647"), INT32_MAX);
    // 18446744073709551615 would turn into -1 as a signed 64-bit number and then pass as within
    // the range. "2.0" is refused although its value is whole, because JSON holds it as a real
    // number.
    for (const char* text : {"-6", "2147483648", "18446744073709551615", "-9223372036854775808", "2.0", "3.5e15",
                             R"("7")", "true", "null", "[1]"}) {
        EXPECT_EQ(whole(text), std::nullopt) << text;
    }

    // Whole numbers are taken as well, and both ends belong to the range, as "-1" shows.
    const auto real = [](const char* text) { return realNumber(json::parse(text), -1, 1); };
    EXPECT_EQ(real("0.5"), 0.5);
    EXPECT_EQ(real("-1"), -1);
    for (const char* text : {"1.0000001", "-2", "18446744073709551615", "1e300", R"("0.5")", "false"}) {
        EXPECT_EQ(real(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace tilvane
