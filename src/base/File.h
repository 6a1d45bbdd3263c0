#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "base/Descriptor.h"

// Reading and replacing small files whole, and making their folders: the stores and the message catalogue.
// Each function but syncFoldersAbove and isForWhatStands throws std::system_error with the reason when it fails.
namespace tilvane {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using OpenFile = std::unique_ptr<std::FILE, FileCloser>;

// A folder held open, that the files in it are named from: they stay in it when it is renamed or moved, and a copy of
// it, even one whose files are second names of its own, is another folder. Its path serves the messages only.
// Whoever keeps files in it owns it, or shares it with whoever took the run's lock on it.
class Folder {
public:
    // Makes the folder if need be, as makeFolders does. Where it cannot be had, reading finds nothing in it and each
    // change fails with the reason.
    explicit Folder(std::filesystem::path path);
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    const std::filesystem::path& path() const { return mPath; }
    // Why it cannot be had, if it cannot.
    const std::optional<std::string>& whyMissing() const { return mWhyMissing; }
    // Whether it cannot be had only for now, since the process or the system is short of descriptors or memory: what
    // it holds is then unknown, not missing.
    bool isOutOfReach() const;
    // Throws the reason when it cannot be had.
    int descriptor() const;

private:
    std::filesystem::path mPath;
    Descriptor mDescriptor;
    int mError = 0;
    std::optional<std::string> mWhyMissing;
};

// Opens a regular file to read, of at most `largest` bytes. A folder, a FIFO, a device or a socket, also behind a link,
// is refused at once: it is neither waited on, as a FIFO would be until something writes to it, nor read without end.
OpenFile openRegularFile(const std::filesystem::path& file, std::uintmax_t largest);

// Whether a failure to read a file is for what stands at its name, as openRegularFile refuses a folder, a FIFO, a
// device or a file too large, or a link leads nowhere that a file could be. Any other failure, such as too many open
// files, too little memory, a disk that fails to answer or a file that may not be read, is a condition of the process
// or the system, which says nothing of what the file holds.
bool isForWhatStands(const std::system_error& failure);

// Refuses what openRegularFile refuses, and a file of more than a few megabytes.
std::string readFile(const std::filesystem::path& file);
// The same for the file of that name in the folder; none when nothing, or a link to nothing, has the name.
std::optional<std::string> readFileIfAny(const Folder& folder, const std::string& name);

// Makes each missing folder from the top down, and syncs the folder that holds each one it makes, so that a power cut
// cannot take a new folder away with what is later written in it.
void makeFolders(const std::filesystem::path& folder);

// Syncs each folder that holds this one, up to the root: for a folder that something else may have just made.
void syncFoldersAbove(const std::filesystem::path& folder);

// Hears that what stood at `place` was moved out of the way, and the name it is kept under, as the messages name both.
using MovedAside = std::function<void(const std::filesystem::path& place, const std::filesystem::path& keptAs)>;

// A kill or a power cut at any moment leaves either the old content or the new, and a file-size limit fails the write
// as a full disk does, whatever the process does with SIGXFSZ. A folder standing in the file's place or in its draft's
// is moved whole to asideName(file) first, which `movedAside` hears of. No lock is taken for the write: the run's lock
// keeps the folder to one process.
void replaceFile(const Folder& folder, const std::string& name, std::string_view content,
                 const MovedAside& movedAside = nullptr);

// Whether anything at all has the name, a link to nothing included.
bool standsIn(const Folder& folder, const std::string& name);

// Gives what has the name `from` the name `to`, in place of whatever had that.
void renameIn(const Folder& folder, const std::string& from, const std::string& to);

// What stands at `place`, a folder above all, is moved whole to asideName(file), as a rename never follows a link nor
// empties a folder, and `movedAside` hears of it. False when that fails.
bool moveAside(const Folder& folder, const std::string& place, const std::string& file,
               const MovedAside& movedAside = nullptr);

// Where something in the file's place is kept once it is put out of the way: FILE.damaged-N, with the least N that
// names nothing yet.
std::string asideName(const Folder& folder, const std::string& file);

}  // namespace tilvane
