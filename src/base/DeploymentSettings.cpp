/*
 * Turns the deployment file of an asset folder into a checked Deployment, or throws a
 * DeploymentError that begins with the file's path. The text is read and parsed into JSON, then
 * walked through Field, which pairs each value with its path so that a failed check can name the
 * spot. The readers go from the root down and stop at the first fault. They copy strings out, so
 * nothing in the result depends on the parsed JSON once loading is over.
 */
#include "base/DeploymentSettings.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include <nlohmann/json.hpp>

#include "base/File.h"
#include "base/Format.h"
#include "base/JsonFile.h"

namespace tilvane {
namespace {

using Json = nlohmann::json;

// True for an empty text as well, which is how an empty siteFolder gets through. The cast matters
// because isalnum is undefined for a negative char, which a byte of UTF-8 text can be.
bool isAlphanumericOr(std::string_view text, std::string_view others) {
    return std::ranges::all_of(text, [&](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || others.find(c) != others.npos;
    });
}

// A value of the file with the path that leads to it, so that a complaint can say where it is.
class Field {
public:
    Field(const Json& value, std::string path) : mValue(value), mPath(std::move(path)) {}

    // An empty path stands for the root, so a root that is a list gives "the file must be an
    // object".
    void require(bool holds, std::string_view complaint) const {
        if (!holds) throw DeploymentError(format("{0} {1}", mPath.empty() ? "the file" : mPath, complaint));
    }

    // Paths grow with each step, as in "promotedApps[1].title.ja". The key is looked for first
    // because the const operator[] of the JSON library has no defined result for a missing one.
    Field operator[](const std::string& key) const {
        const std::string path = mPath.empty() ? key : mPath + "." + key;
        if (!object().contains(key)) throw DeploymentError(path + " is missing");
        return {mValue[key], path};
    }

    std::vector<std::string> keys() const {
        std::vector<std::string> keys;
        for (const auto& item : object().items()) keys.push_back(item.key());
        return keys;
    }

    std::vector<Field> rows() const {
        require(mValue.is_array(), "must be a list");
        std::vector<Field> rows;
        // The size is taken before the row is added, so the first row is [0].
        for (const Json& row : mValue) rows.emplace_back(row, format("{0}[{1}]", mPath, rows.size()));
        return rows;
    }

    // An empty string passes: a key may not be left out, but its value may be blank.
    std::string text() const {
        require(mValue.is_string(), "must be a text");
        return mValue.get<std::string>();
    }

    // A text that goes into file names and links as it stands.
    std::string word(std::string_view punctuation) const {
        std::string word = text();
        require(isAlphanumericOr(word, punctuation), format("may hold only letters, digits and \"{0}\"", punctuation));
        return word;
    }

    std::string link() const {
        std::string link = text();
        require(link.starts_with("https://") || link.starts_with("http://"), "must begin with https:// or http://");
        return link;
    }

    // A link that paths are appended to.
    std::string host() const {
        std::string host = link();
        if (host.ends_with('/')) host.pop_back();
        return host;
    }

private:
    const Json& object() const {
        require(mValue.is_object(), "must be an object");
        return mValue;
    }

    // Only a reference, so the parsed JSON must outlive every Field made from it.
    const Json& mValue;
    std::string mPath;
};

NativeAdIds readNativeAdIds(const Field& ids) {
    return {
        .popupModal = ids["popupModal"].text(), .kyokuEnd = ids["kyokuEnd"].text(), .gameEnd = ids["gameEnd"].text()};
}

PlatformIds readPlatformIds(const Field& ids) {
    PlatformIds read;
    read.ratedAppId = ids["ratedAppId"].text();
    read.adMobAppId = ids["adMobAppId"].text();
    read.adMobBannerUnitId = ids["adMobBannerUnitId"].text();
    read.imobilePublisherId = ids["imobilePublisherId"].text();
    read.imobileMediaId = ids["imobileMediaId"].text();
    read.imobileSpotId = ids["imobileSpotId"].text();
    read.nendApiKey = ids["nendApiKey"].text();
    read.nendSpotId = ids["nendSpotId"].text();
    read.facebookNativeAds = readNativeAdIds(ids["facebookNativeAds"]);
    read.adMobNativeAds = readNativeAdIds(ids["adMobNativeAds"]);
    return read;
}

PromotedApp::AndroidPackage readAndroidPackage(const Field& field) {
    using enum PromotedApp::AndroidPackage;
    const std::string word = field.text();
    if (word == "plain") return Plain;
    if (word == "prefixed") return Prefixed;
    // Whatever is none of the three words throws here, so None is returned for "none" alone.
    field.require(word == "none", R"(must be "none", "plain" or "prefixed")");
    return None;
}

// Needs soFar to hold all appStoreIds and just the rows before this one. A repeated name is
// therefore reported at its second row.
PromotedApp readPromotedApp(const Field& row, const Deployment& soFar) {
    PromotedApp app;
    const Field name = row["name"];
    app.name = name.word("_");
    name.require(soFar.appStoreIds.contains(app.name), "has no row in appStoreIds");
    name.require(std::ranges::count(soFar.promotedApps, app.name, &PromotedApp::name) == 0, "is in the list twice");
    app.titleJa = row["title"]["ja"].text();
    app.titleEn = row["title"]["en"].text();
    app.bannerFile = row["banner"].word("_-.");
    row["banner"].require(app.bannerFile.ends_with("_banner.png"), "must end in _banner.png");
    app.siteFolder = row["siteFolder"].word("_-");
    app.androidPackage = readAndroidPackage(row["androidPackage"]);
    return app;
}

Deployment readDeployment(const Field& root) {
    Deployment read;
    read.site = root["site"].host();
    read.shortLink = root["shortLink"].link();
    read.twitterHost = root["twitterHost"].host();
    read.facebookHost = root["facebookHost"].host();
    read.lineHost = root["lineHost"].host();
    read.twitterHandle = root["twitterHandle"].word("_");
    read.appStoreHost = root["appStoreHost"].host();
    read.androidStoreHost = root["androidStoreHost"].host();
    read.androidPackagePrefix = root["androidPackagePrefix"].word("_.");
    const Field storeIds = root["appStoreIds"];
    for (const std::string& name : storeIds.keys()) read.appStoreIds[name] = storeIds[name].word("_");
    // Throws when the row is missing. When it is there, the loop has already checked it as a word.
    read.appStoreIds["mahjong"] = storeIds["mahjong"].text();  // the one row that must be there
    read.amoadSid = root["amoadSid"].text();
    read.adLantisId = root["adLantisId"].text();
    read.ios = readPlatformIds(root["ios"]);
    read.android = readPlatformIds(root["android"]);
    // Comes after the loop over appStoreIds, since each row is checked against them and against
    // the rows already added.
    for (const Field& row : root["promotedApps"].rows()) read.promotedApps.push_back(readPromotedApp(row, read));
    return read;
}

// The parser's own messages quote the text it stopped at, so they are not passed on.
Json parse(const std::string& text) {
    try {
        return parseJson(text);
    } catch (const Json::parse_error& error) {
        const std::string_view before = std::string_view(text).substr(0, error.byte - 1);
        throw DeploymentError(format("line {0} is not valid JSON", std::ranges::count(before, '\n') + 1));
    } catch (const Json::out_of_range&) {
        throw DeploymentError("the file holds a number that is too large");
    } catch (const std::runtime_error& error) {
        throw DeploymentError(error.what());
    }
}

Deployment load(const std::filesystem::path& file) {
    try {
        // The file is read before parse is entered, so a system_error from reading reaches the
        // handler below instead of parse's handler for runtime_error, its base class.
        const Json json = parse(readFile(file));
        return readDeployment({json, ""});
    } catch (const DeploymentError& error) {
        throw DeploymentError(format("{0}: {1}", file.string(), error.what()));
    } catch (const std::system_error& error) {
        // Uses the code's message, not what(), which would put the name of the failed call in
        // front.
        throw DeploymentError(format("{0}: {1}", file.string(), error.code().message()));
    }
}

}  // namespace

// Deployment is the first base, so when load throws, the Service base is never constructed.
DeploymentSettings::DeploymentSettings(const std::filesystem::path& assetDir)
    : Deployment(load(assetDir / FILE_NAME)) {}

}  // namespace tilvane
