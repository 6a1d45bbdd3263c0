/*
 * Keeps a banner up by working through a queue of network names. A downloaded text, or the stored
 * one when the download fails, fills the queue, and setAds swaps the current banner for the next
 * name's. A failure or a timeout reported by the bridge runs setAds again, as does the app's
 * activation, so each of these uses up one name. Until start has run setAds does nothing, and a
 * list that arrives earlier waits in the queue.
 */
#include "ads/AdMediation.h"

#include <sstream>

#include <nlohmann/json.hpp>

#include "base/DebugOutput.h"
#include "base/KeyValueStore.h"
#include "platform/device/Lifecycle.h"
#include "platform/device/TextDownload.h"

namespace tilvane {
namespace {

constexpr const char* DEFAULT_NETWORK = "AdMob";
constexpr const char* STORE_NAME = "AdMediation";
constexpr const char* TEXT_KEY = "mediationFileString";

void storeText(const std::string& text) {
    LocalStore& store = KeyValueStore::i().open(STORE_NAME);
    store.data()[TEXT_KEY] = text;
    if (!store.flush()) debugLine(STORE_NAME, "the mediation text could not be stored");
}

std::string storedText() {
    const nlohmann::json& data = KeyValueStore::i().open(STORE_NAME).data();
    const auto stored = data.find(TEXT_KEY);
    // A stored value that is not a string, or is empty, counts as never stored.
    const std::string text = stored != data.end() && stored->is_string() ? stored->get<std::string>() : "";
    return text.empty() ? std::string(AdConfig::getMediationFileString()) : text;
}

// Every second line holds parameters, which no network needs.
std::deque<std::string> networkNames(const std::string& text) {
    std::deque<std::string> names;
    std::istringstream lines(text);
    // The loop's step swallows the parameter line, so "nend", "x", "admob" gives nend and admob.
    // The last name may lack its parameters.
    for (std::string name, parameters; std::getline(lines, name); std::getline(lines, parameters)) {
        names.push_back(name);
    }
    return names;
}

}  // namespace

AdMediation::AdMediation(AdConfig adConfig, Surroundings surroundings)
    : mAdConfig(std::move(adConfig)), mSurroundings(std::move(surroundings)) {
    mListeners += Lifecycle::i().activated.connect([this] { resume(); });
    mListeners += Lifecycle::i().deactivated.connect([this] { pause(); });
}

void AdMediation::start() {
    if (mSurroundings.isDesktop || mIsStart) return;
    for (const std::string_view type : {AdBridgeEvent::RECEIVE_AD_FAILED, AdBridgeEvent::SHOW_AD_TIMEOUT}) {
        mListeners += mAdBridge.listen(type, [this](const AdBridgeEvent&) { setAds(); });
    }
    // Set before the first setAds, which would otherwise return at once.
    mIsStart = true;
    mAdBridge.adMobConfigure(mAdConfig.getAdMobAppId());
    setAds();
}

void AdMediation::setAds() {
    if (!mIsStart) return;
    // Must come before takeAdName, while the member still names the old banner.
    mAdBridge.hideBanner(mCurrentAdName);
    mCurrentAdName = takeAdName();
    mAdBridge.showBanner(mCurrentAdName, mAdConfig.getIds(mCurrentAdName), mSurroundings.bannerPosition(),
                         AdConfig::getTimeout());
}

void AdMediation::myAdStart() {
    if (!mMyAd) mMyAd = mSurroundings.createMyAd();
    mMyAd->updateAdPosition();
}

void AdMediation::loadMediationFile(const std::string& url) {
    if (TextDownload* download = TextDownload::find()) {
        mDownload = download->fetch(url, std::bind_front(&AdMediation::onMediationFile, this));
    } else {
        onMediationFile(std::nullopt);
    }
}

void AdMediation::pause() {
    if (mMyAd) mMyAd->pause();
    mAdBridge.pause(mCurrentAdName);
}

void AdMediation::resume() {
    if (mMyAd) mMyAd->resume();
    // This moves on to the next name, so the line below resumes the new banner, not the one that
    // was paused.
    setAds();
    mAdBridge.resume(mCurrentAdName);
}

std::string AdMediation::takeAdName() {
    // Once the list is used up, every further swap shows this network until another list is
    // loaded.
    if (mAdNames.empty()) return DEFAULT_NETWORK;
    std::string name = std::move(mAdNames.front());
    mAdNames.pop_front();
    return name;
}

void AdMediation::onMediationFile(const std::optional<std::string>& fetched) {
    if (fetched) {
        debugLine(*fetched);
        storeText(*fetched);
    }
    // Replaces whatever names were left over from an earlier list.
    mAdNames = networkNames(fetched ? *fetched : storedText());
    setAds();
}

}  // namespace tilvane
