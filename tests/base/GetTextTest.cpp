/*
 * Builds gettext catalogues in memory and checks what mo::Parser and GetText make of them.
 * moFile() turns a map of entries into rows and hands them to moFileOfRows(), which lays out the
 * bytes and can also let rows share a text. The parser tests pass those bytes straight to
 * mo::Parser::parse(), while the GetText tests mostly write them to a temporary folder under a
 * language's name and then look texts up.
 */
#include <gmock/gmock.h>

#include "base/File.h"
#include "base/GetText.h"
#include "support/DebugLog.h"
#include "support/TestFolders.h"

namespace tilvane {
namespace {

using test::replaceFile;
using testing::StrEq;
using testing::ThrowsMessage;

// A catalogue whose rows point into one list of texts, so that rows may share a text.
std::string moFileOfRows(const std::vector<std::string>& texts,
                         const std::vector<std::pair<std::size_t, std::size_t>>& rows, bool isBigEndian = false) {
    std::string head;
    const auto addWord = [&](std::size_t word) {
        // The cast keeps the lowest byte of the shifted word. The word 20 becomes 14 00 00 00, or
        // 00 00 00 14 for big-endian.
        for (int i = 0; i < 4; ++i) head += static_cast<char>(word >> 8 * (isBigEndian ? 3 - i : i));
    };
    // The header is five words of four bytes, so the first table starts right behind it.
    constexpr std::size_t TABLES_AT = 20;
    const std::size_t tableSize = 8 * rows.size();
    // The words are the magic number, revision 0, the number of rows, and where the tables of
    // originals and of translations begin: 20 and 28 for one row.
    for (const auto word : {0x950412DEUL, 0UL, rows.size(), TABLES_AT, TABLES_AT + tableSize}) addWord(word);

    std::vector<std::size_t> offsets;
    std::string body;
    for (const auto& text : texts) {
        // Texts follow both tables. With one row, the first text begins at 20 + 2 * 8 = 36.
        offsets.push_back(TABLES_AT + 2 * tableSize + body.size());
        body += text + '\0';
    }
    const auto addRow = [&](std::size_t text) {
        // The length leaves out the terminating zero, which stands in the body all the same.
        addWord(texts[text].size());
        addWord(offsets[text]);
    };
    for (const auto& row : rows) addRow(row.first);
    for (const auto& row : rows) addRow(row.second);
    return head + body;
}

std::string moFile(const mo::TextMap& entries, bool isBigEndian = false) {
    std::vector<std::string> texts;
    std::vector<std::pair<std::size_t, std::size_t>> rows;
    for (const auto& entry : entries) {
        // The sizes are taken before the two texts are added, so the second entry gets the row {2,
        // 3}.
        rows.emplace_back(texts.size(), texts.size() + 1);
        texts.insert(texts.end(), {entry.first, entry.second});
    }
    return moFileOfRows(texts, rows, isBigEndian);
}

TEST(MoParserTest, ReadsEntriesAndHeaderInEitherByteOrder) {
    const mo::TextMap entries = {
        {"", "stray\nPO-Date: 2020-01-02 03:04\nContent-Type: text/plain; charset=UTF-8\nNote: one\n\ntwo\n"},
        {"リーチ", "Riichi"},
        {"long", std::string(300, 'x')},
    };
    // Names come out in lower case and values keep their leading blank. "stray" has no name before
    // it and is dropped, "two" continues the note, the empty line adds nothing, and the date ends
    // at its second colon.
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
    // A wrong first byte spoils the magic number, which has a message of its own. A text too short
    // to hold that number counts as corrupt instead.
    expectRefused("?" + whole.substr(1), "Invalid file");
    // Down to the last terminating zero, every byte is needed.
    for (std::size_t size = 0; size < whole.size(); ++size) expectRefused(whole.substr(0, size), "File is corrupt");
    // The count, the tables' offsets, then each length and offset, at a value that wraps a 32-bit sum.
    for (std::size_t at = 8; at < 36; at += 4) {
        // A length of 0xFFFFFFFF at the offset 36 would add up to 35 in 32 bits and seem to lie
        // inside the file.
        expectRefused(std::string(whole).replace(at, 4, 4, '\xff'), "File is corrupt");
    }
}

// Otherwise n rows pointing at one text of the whole file's length would take time and memory of n times its size.
TEST(MoParserTest, RowsMayShareTextsButNotMakeMoreTextThanTheFileHolds) {
    // Both rows take text 0, "OK", as their translation.
    const mo::Catalogue shared = mo::Parser::parse(moFileOfRows({"OK", "はい", "了解"}, {{1, 0}, {2, 0}}));
    EXPECT_EQ(shared.translation, (mo::TextMap{{"はい", "OK"}, {"了解", "OK"}}));

    // Each row's text is shorter than the file, and the file is far too short for all of them.
    constexpr std::size_t ROWS = 1000;
    // A thousand rows of this 10,000-byte text ask for 10,000,000 bytes, from a file of less than
    // 30,000.
    std::vector<std::string> texts = {std::string(10 * ROWS, 'x')};
    std::vector<std::pair<std::size_t, std::size_t>> cases[2];
    for (std::size_t row = 1; row <= ROWS; ++row) {
        texts.push_back(std::to_string(row));
        // Here each row has a key of its own and shares the translation. In the second case the
        // rows are all the same, so a map would keep one entry, and the size of the map alone
        // would not show the excess.
        cases[0].emplace_back(row, 0);
        cases[1].emplace_back(0, 0);
    }
    for (const auto& rows : cases) {
        EXPECT_THAT([&] { mo::Parser::parse(moFileOfRows(texts, rows)); },
                    ThrowsMessage<std::runtime_error>(StrEq("File is corrupt")));
    }
}

TEST(GetTextTest, ChoosesTheCatalogueByLanguage) {
    const test::TempFolder root;
    const auto folder = root.path() / "locale";
    replaceFile(folder / "en.mo", moFile({{"", "Language: en\n"}, {"設定", "Settings"}}));
    replaceFile(folder / "de.mo", moFile({{"設定", "Einstellungen"}}));
    replaceFile(folder / "ja.mo", moFile({{"設定", "never read"}}));
    replaceFile(root.path() / "outside.mo", moFile({{"設定", "never read"}}));

    // Japanese gives back the text it was asked for, known or not, without reading ja.mo. Other
    // languages give "" for an unknown text. A language without a catalogue, or one that is really
    // a path, falls back to English.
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
        // en.mo keeps its header under the empty text, and that header must not come out as a
        // translation.
        EXPECT_EQ(_(""), "") << language;
    }
}

TEST(GetTextTest, AMissingOrDamagedCatalogueGivesEmptyTextsAndADebugLine) {
    test::DebugLog log;
    const test::TempFolder folder;
    // There is no en.mo yet, which gives the first of the two debug lines.
    EXPECT_EQ(GetText("en", folder.path()).translate("設定"), "");

    std::string bytes = moFile({{"設定", "Settings"}, {"開く", "Open"}});
    // Takes the zero that ends the last text. The whole catalogue is then refused, including the
    // other entry, which is undamaged.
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
