#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace tilvane {

class Folder;

// A store's file that cannot be read for a condition of the process or the system, such as too many open files or too
// little memory, and not for what it holds: it is left as it is, and nothing is written in its place.
class StoreUnavailable : public std::runtime_error {
public:
    StoreUnavailable(const std::filesystem::path& file, const std::string& reason)
        : std::runtime_error(file.string() + " cannot be read: " + reason), mFile(file), mReason(reason) {}

    // As the messages name it.
    const std::filesystem::path& file() const { return mFile; }
    const std::string& reason() const { return mReason; }

private:
    std::filesystem::path mFile;
    std::string mReason;
};

// One named store: a JSON object of entries, read once and written whole.
// Owned by the KeyValueStore that opened it.
class LocalStore {
public:
    // Hears of a file, as the messages name it, and a reason.
    using FailureListener = std::function<void(const std::filesystem::path& file, const std::string& reason)>;

    // What a program hears of the store's file, such as it tells its user. Each may be left empty.
    struct Listener {
        // The first write that fails.
        FailureListener firstFailure;
        // A file that the store cannot use, once it is kept under another name, and the store starts empty.
        std::function<void(const std::filesystem::path& file, const std::string& reason,
                           const std::filesystem::path& keptAs)>
            setAside;
        // Whatever stood in the way of a write, such as a folder in the file's place, once it is kept under another
        // name, as replaceFile tells it.
        std::function<void(const std::filesystem::path& place, const std::filesystem::path& keptAs)> movedAside;
        // A file that cannot be read for a condition of the process or the system. The store then lives in memory for
        // the rest of the run, and the file is left alone: the program should end as soon as it can, as it ends for
        // any other failure. Without this the constructor throws StoreUnavailable.
        FailureListener unavailable;
    };

    // The file of that name in the folder, NAME.json; it starts empty when the file is missing or damaged, as when it
    // is no JSON or no regular file. Without a folder the store lives in memory. Throws StoreUnavailable, unless the
    // listener hears of it, when the file cannot be read for any other reason.
    LocalStore(std::shared_ptr<const Folder> folder, const std::string& name, Listener listener = {});
    ~LocalStore();
    LocalStore(const LocalStore&) = delete;
    LocalStore& operator=(const LocalStore&) = delete;

    // The entries; a change lasts once it is flushed.
    nlohmann::json& data() { return *mData; }
    // The integer under `key` in the map `entry`, if that is what the store holds there.
    std::optional<int> findInteger(std::string_view entry, std::string_view key) const;

    // Replaces the file atomically and durably. On failure the old file stays whole, and the entries stay as they are
    // and pending, so that what was played is not lost: a later flush, as at the next save, writes them. A write that
    // failed is not tried again at the same moment of the Clock, as by a hand's end and the save that goes with it, or
    // by the saves of one close: the disk has had no time to change, and each try would only tell of the failure again.
    [[nodiscard]] bool flush();
    // Whether the last flush failed and none has succeeded since.
    bool isPending() const { return mIsPending; }
    // For a reader that cannot use what the store holds: the file is kept under another name, as the listener hears,
    // and the store emptied.
    void setAside(std::string_view reason);
    // As the messages name it; none for a store in memory.
    const std::optional<std::filesystem::path>& file() const { return mFile; }

private:
    void load();
    void vacate();

    std::shared_ptr<const Folder> mFolder;
    // NAME.json, in the folder.
    std::string mFileName;
    // As the messages name it: the file in the folder's path, which it may no longer have.
    std::optional<std::filesystem::path> mFile;
    std::unique_ptr<nlohmann::json> mData;
    Listener mListener;
    bool mIsPending = false;
    bool mHasFailed = false;
    // When the last write failed, if the Clock was there to say.
    std::optional<double> mFailedAt;
    // Why the file that is still to be set aside cannot be used.
    std::optional<std::string> mDamage;
};

// A stored number as a 32-bit integer; none for a fraction, a number out of range or anything else.
std::optional<int> asInteger(const nlohmann::json& value);

}  // namespace tilvane
