/*
 * Checks how DeploymentSettings reads deployment.json from a folder: the links it builds and the
 * messages of the DeploymentError it throws. The fixture writes a changed copy of the shipped file
 * into a temporary folder, and the settings are then built from that folder, so most cases are one
 * JSON pointer and one value. complaint() turns the outcome into text, with "none" for settings
 * that load.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "base/DeploymentSettings.h"
#include "base/File.h"
#include "support/TestFolders.h"

namespace tilvane::test {
namespace {

class DeploymentFile : public testing::Test {
protected:
    // The shipped settings with the value at that JSON pointer replaced, or removed for null.
    void writeWith(const char* pointer, const nlohmann::json& value) {
        // Read afresh on each call, so the changes of a loop do not add up.
        const auto shipped = nlohmann::json::parse(readFile(assetDir() / "deployment.json"));
        // Both operations throw when the pointer leads nowhere, so a case that no longer fits the
        // shipped file fails loudly instead of testing nothing.
        const nlohmann::json change = {
            {"op", value.is_null() ? "remove" : "replace"}, {"path", pointer}, {"value", value}};
        replaceFile(file, shipped.patch(nlohmann::json::array({change})).dump());
    }

    std::string complaint() const {
        try {
            const DeploymentSettings settings(folder.path());
        } catch (const DeploymentError& error) {
            const std::string line = error.what();
            EXPECT_THAT(line, testing::StartsWith(file.string() + ": "));
            // Leaves the reason alone: "x/deployment.json: site is missing" would give "site is
            // missing".
            return line.substr(line.find(": ") + 2);
        }
        return "none";
    }

    TempFolder folder;
    // Built from folder, so it must stay declared after it.
    std::filesystem::path file = folder.path() / "deployment.json";
};

TEST_F(DeploymentFile, JoinsPathsToASiteWrittenWithAClosingSlash) {
    writeWith("/site", "https://games.example.org/");
    const DeploymentSettings settings(folder.path());
    // The closing slash of the site must not be doubled in front of "mahjong/".
    EXPECT_EQ(settings.helpUrl(), "https://games.example.org/mahjong/");
    EXPECT_EQ(settings.privacyUrl(), "https://games.example.org/privacy.html");
}

TEST_F(DeploymentFile, NamesTheFieldAtFault) {
    // Indexes count from 0 in both notations: "/promotedApps/1/name" is reported as
    // promotedApps[1].name. The "koi_pond" case needs another row of the shipped list to have that
    // name already. The last case shows that an empty list is allowed.
    const struct {
        const char* pointer;
        nlohmann::json value;
        const char* complaint;
    } cases[] = {
        {"", nlohmann::json::array(), "the file must be an object"},
        {"/site", "file:///etc", "site must begin with https:// or http://"},
        {"/ios/nendApiKey", 123456, "ios.nendApiKey must be a text"},
        {"/android/facebookNativeAds/gameEnd", nullptr, "android.facebookNativeAds.gameEnd is missing"},
        {"/appStoreIds/mahjong", nullptr, "appStoreIds.mahjong is missing"},
        {"/promotedApps", "", "promotedApps must be a list"},
        {"/promotedApps/1/name", "koi_pond", "promotedApps[1].name is in the list twice"},
        {"/promotedApps/1/name", "unheard_of", "promotedApps[1].name has no row in appStoreIds"},
        {"/promotedApps/2/title/en", nullptr, "promotedApps[2].title.en is missing"},
        {"/promotedApps/2/banner", "../a_banner.png",
         R"(promotedApps[2].banner may hold only letters, digits and "_-.")"},
        {"/promotedApps/3/androidPackage", "yes",
         R"(promotedApps[3].androidPackage must be "none", "plain" or "prefixed")"},
        {"/promotedApps", nlohmann::json::array(), "none"},
    };
    for (const auto& c : cases) {
        writeWith(c.pointer, c.value);
        EXPECT_EQ(complaint(), c.complaint);
    }
}

TEST_F(DeploymentFile, ReportsAMissingOrBrokenFileWithoutQuotingIt) {
    // Nothing has been written yet, so the folder holds no deployment.json.
    EXPECT_EQ(complaint(), "No such file or directory");
    replaceFile(file, "{\n\"amoadSid\": \"secret\n}");
    EXPECT_EQ(complaint(), "line 2 is not valid JSON");
    // Refused where it goes too deep, before the rest is built.
    replaceFile(file, std::string(1'000'000, '['));
    EXPECT_EQ(complaint(), "it nests deeper than 32");
}

}  // namespace
}  // namespace tilvane::test
