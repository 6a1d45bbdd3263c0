#include <system_error>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "base/File.h"
#include "base/JsonFile.h"
#include "support/TestFolders.h"

namespace tilvane {
namespace {

using nlohmann::json;
using testing::StrEq;
using testing::ThrowsMessage;

// Arrays and objects in turn, `depth` of them inside each other.
std::string nested(int depth) {
    std::string opening;
    std::string closing;
    for (int level = 0; level < depth; ++level) {
        opening += level % 2 == 0 ? "[" : R"({"a": )";
        closing.insert(0, level % 2 == 0 ? "]" : "}");
    }
    return opening + "1" + closing;
}

TEST(JsonFileTest, RefusesADeepTextWhereItGoesTooDeep) {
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

TEST(JsonFileTest, ReadsAFileWithinTheSizeOfReadFile) {
    const test::TempFolder folder;
    const auto file = folder.path() / "atlas.json";
    replaceFile(file, R"({"scale": 2})");
    EXPECT_EQ(readJsonFile(file), json({{"scale", 2}}));

    replaceFile(file, R"({"scale": 2})" + std::string(4 << 20, ' '));
    try {
        readJsonFile(file);
        ADD_FAILURE() << "a file larger than readFile takes was read";
    } catch (const std::system_error& error) {
        EXPECT_EQ(error.code(), std::errc::file_too_large);
    }
    EXPECT_THROW(readJsonFile(folder.path() / "missing.json"), std::system_error);
}

}  // namespace
}  // namespace tilvane
