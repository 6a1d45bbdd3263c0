#include "base/LocalStore.h"

#include <limits>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "base/Clock.h"
#include "base/DebugOutput.h"
#include "base/File.h"
#include "base/JsonFile.h"

namespace tilvane {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// For whoever follows the program: what the user should hear of, the program tells through the listener.
void report(const fs::path& file, const std::string& message) {
    debugTrace(format("LocalStore {0} {1}", file.string(), message));
}

// Without a Clock each write is a moment of its own.
std::optional<double> now() {
    const Clock* clock = Clock::find();
    return clock ? std::optional(clock->now()) : std::nullopt;
}

}  // namespace

LocalStore::LocalStore(std::shared_ptr<const Folder> folder, const std::string& name, Listener listener)
    : mFolder(std::move(folder)),
      mFileName(name + ".json"),
      mData(std::make_unique<json>(json::object())),
      mListener(std::move(listener)) {
    if (!mFolder) return;
    mFile = mFolder->path() / mFileName;
    load();
}

LocalStore::~LocalStore() = default;

std::optional<int> LocalStore::findInteger(std::string_view entry, std::string_view key) const {
    const auto map = mData->find(entry);
    if (map == mData->end()) return std::nullopt;
    const auto value = map->find(key);
    return value == map->end() ? std::nullopt : asInteger(*value);
}

bool LocalStore::flush() {
    if (!mFile) return true;
    const auto moment = now();
    if (mIsPending && moment && mFailedAt == moment) return false;
    const std::string text = mData->dump(2, ' ', false, json::error_handler_t::replace) + '\n';
    try {
        vacate();
        replaceFile(*mFolder, mFileName, text, mListener.movedAside);
    } catch (const std::system_error& error) {
        // The first failure is for the user to hear, and all of them for whoever follows the writes.
        report(*mFile, std::string("was not written: ") + error.what());
        mIsPending = true;
        mFailedAt = moment;
        if (!std::exchange(mHasFailed, true) && mListener.firstFailure) mListener.firstFailure(*mFile, error.what());
        return false;
    }
    mIsPending = false;
    return true;
}

void LocalStore::setAside(std::string_view reason) {
    *mData = json::object();
    mIsPending = false;
    if (!mFile) return;
    report(*mFile, "cannot be used: " + std::string(reason));
    mDamage = reason;
    try {
        vacate();
    } catch (const std::system_error& error) {
        report(*mFile, std::string("was not set aside: ") + error.what());
    }
}

void LocalStore::load() {
    try {
        std::optional<std::string> read = readFileIfAny(*mFolder, mFileName);
        if (!read) return;
        std::string text = std::move(*read);
        json parsed = parseJson(text);
        if (!parsed.is_object()) return setAside("it is not a map of entries");
        *mData = std::move(parsed);
    } catch (const std::exception& error) {
        setAside(error.what());
    }
}

// A damaged file may still be mended by hand, so nothing is written until it is out of the way.
void LocalStore::vacate() {
    if (mDamage && standsIn(*mFolder, mFileName)) {
        const std::string aside = asideName(*mFolder, mFileName);
        renameIn(*mFolder, mFileName, aside);
        report(*mFile, "is kept as " + aside);
        if (mListener.setAside) mListener.setAside(*mFile, *mDamage, mFolder->path() / aside);
    }
    mDamage.reset();
}

std::optional<int> asInteger(const json& value) {
    const auto number = wholeNumber(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    return number ? std::optional(static_cast<int>(*number)) : std::nullopt;
}

}  // namespace tilvane
