#include "base/LocalStore.h"

#include <cerrno>
#include <limits>
#include <new>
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
    try {
        load();
    } catch (const StoreUnavailable& unavailable) {
        if (!mListener.unavailable) throw;
        report(*mFile, "is left as it is: " + unavailable.reason());
        // In memory from now on, so that no write of the run can come in the file's place.
        mFolder.reset();
        mFile.reset();
        mListener.unavailable(unavailable.file(), unavailable.reason());
    }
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

// A store is set aside only for what it holds, or for what stands in its file's place. Whatever else keeps the file
// from being read, such as too many open files, too little memory or a permission, is no sign of damage, and passes
// or can be mended: the file is left as it is, for the next run to read.
void LocalStore::load() {
    const auto unavailable = [this](const std::string& reason) { return StoreUnavailable(*mFile, reason); };
    const auto noMemory = [] { return std::generic_category().message(ENOMEM); };
    std::optional<std::string> text;
    try {
        text = readFileIfAny(*mFolder, mFileName);
    } catch (const std::system_error& error) {
        if (!isForWhatStands(error)) throw unavailable(error.what());
        return setAside(error.what());
    } catch (const std::bad_alloc&) {
        throw unavailable(noMemory());
    }
    if (!text) return;
    json parsed;
    try {
        parsed = parseJson(*text);
    } catch (const std::bad_alloc&) {
        throw unavailable(noMemory());
    } catch (const std::exception& error) {
        return setAside(error.what());
    }
    if (!parsed.is_object()) return setAside("it is not a map of entries");
    *mData = std::move(parsed);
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
