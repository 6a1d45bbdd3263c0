#include <gmock/gmock.h>

#include "base/File.h"
#include "base/GetText.h"
#include "support/DebugLog.h"
#include "support/TestFolders.h"

namespace tilvane {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

std::string moFile(const mo::TextMap& entries, bool isBigEndian = false) {
    std::string head;
    const auto addWord = [&](std::size_t word) {
        for (int i = 0; i < 4; ++i) head += static_cast<char>(word >> 8 * (isBigEndian ? 3 - i : i));
    };
    constexpr std::size_t TABLES_AT = 20;
    const std::size_t tableSize = 8 * entries.size();
    for (const auto word : {0x950412DEUL, 0UL, entries.size(), TABLES_AT, TABLES_AT + tableSize}) addWord(word);

    std::string texts;
    const auto addText = [&](const std::string& text) {
        addWord(text.size());
        addWord(TABLES_AT + 2 * tableSize + texts.size());
        texts += text + '\0';
    };
    for (const auto& entry : entries) addText(entry.first);
    for (const auto& entry : entries) addText(entry.second);
    return head + texts;
}

TEST(MoParserTest, ReadsEntriesAndHeaderInEitherByteOrder) {
    const mo::TextMap entries = {
        {"", "stray\nPO-Date: 2020-01-02 03:04\nContent-Type: text/plain; charset=UTF-8\nNote: one\n\ntwo\n"},
        {"リーチ", "Riichi"},
        {"long", std::string(300, 'x')},
    };
    const mo::TextMap info = {
        {"po-date", " 2020-01-02 03"}, {"content-type", " text/plain; charset=UTF-8"}, {"note", " one\ntwo"}};
    for (const bool isBigEndian : {false, true}) {
        const mo::Catalogue catalogue = mo::Parser::parse(moFile(entries, isBigEndian));
        EXPECT_EQ(catalogue.translation, entries);
        EXPECT_EQ(catalogue.info, info);
        EXPECT_EQ(catalogue.charset, "UTF-8");
    }
}

TEST(MoParserTest, RefusesWhatPointsOutsideTheData) {
    const std::string whole = moFile({{"ポン", "Pon"}});
    const auto expectRefused = [](const std::string& bytes, const char* message) {
        EXPECT_THAT([&] { mo::Parser::parse(bytes); }, ThrowsMessage<std::runtime_error>(StrEq(message)));
    };
    expectRefused("?" + whole.substr(1), "Invalid file");
    // Down to the last terminating zero, every byte is needed.
    for (std::size_t size = 0; size < whole.size(); ++size) expectRefused(whole.substr(0, size), "File is corrupt");
    // The count, the tables' offsets, then each length and offset, at a value that wraps a 32-bit sum.
    for (std::size_t at = 8; at < 36; at += 4) {
        expectRefused(std::string(whole).replace(at, 4, 4, '\xff'), "File is corrupt");
    }
}

TEST(GetTextTest, ChoosesTheCatalogueByLanguage) {
    const test::TempFolder root;
    const auto folder = root.path() / "locale";
    replaceFile(folder / "en.mo", moFile({{"", "Language: en\n"}, {"設定", "Settings"}}));
    replaceFile(folder / "de.mo", moFile({{"設定", "Einstellungen"}}));
    replaceFile(folder / "ja.mo", moFile({{"設定", "never read"}}));
    replaceFile(root.path() / "outside.mo", moFile({{"設定", "never read"}}));

    const struct {
        const char* language;
        const char* known;
        const char* unknown;
    } cases[] = {
        {"ja", "設定", "未訳"}, {"en", "Settings", ""},         {"de", "Einstellungen", ""},
        {"fr", "Settings", ""}, {"../outside", "Settings", ""},
    };
    for (const auto& [language, known, unknown] : cases) {
        const GetText catalogue(language, folder);
        EXPECT_EQ(_("設定"), known) << language;
        EXPECT_EQ(_("未訳"), unknown) << language;
        EXPECT_EQ(_(""), "") << language;
    }
}

TEST(GetTextTest, AMissingOrDamagedCatalogueGivesEmptyTextsAndADebugLine) {
    test::DebugLog log;
    const test::TempFolder folder;
    EXPECT_EQ(GetText("en", folder.path()).translate("設定"), "");

    std::string bytes = moFile({{"設定", "Settings"}, {"開く", "Open"}});
    bytes.pop_back();
    replaceFile(folder.path() / "en.mo", bytes);
    EXPECT_EQ(GetText("en", folder.path()).translate("設定"), "");
    EXPECT_EQ(log.lines.size(), 2U);
}

TEST(GetTextTest, ReadsTheCatalogueThatShips) {
    const GetText catalogue("en", test::assetDir() / "locale");
    EXPECT_EQ(_("リーチ"), "Riichi");
    EXPECT_THAT(format(_("残り:{0}"), 70), testing::EndsWith("70"));
}

}  // namespace
}  // namespace tilvane
