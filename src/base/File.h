#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

// Reading and replacing small files whole, and making their folders: the stores and the message catalogue.
// Each function but syncFoldersAbove throws std::system_error with the reason when it fails.
namespace tilvane {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using OpenFile = std::unique_ptr<std::FILE, FileCloser>;

// Opens a regular file to read, of at most `largest` bytes. A folder, a FIFO, a device or a socket, also behind a link,
// is refused at once: it is neither waited on, as a FIFO would be until something writes to it, nor read without end.
OpenFile openRegularFile(const std::filesystem::path& file, std::uintmax_t largest);

// Refuses what openRegularFile refuses, and a file of more than a few megabytes.
std::string readFile(const std::filesystem::path& file);

// Makes each missing folder from the top down, and syncs the folder that holds each one it makes, so that a power cut
// cannot take a new folder away with what is later written in it.
void makeFolders(const std::filesystem::path& folder);

// Syncs each folder that holds this one, up to the root: for a folder that something else may have just made.
void syncFoldersAbove(const std::filesystem::path& folder);

// Makes the folder if need be, as makeFolders does. A kill or a power cut at any moment leaves either the old content
// or the new, and a file-size limit fails the write as a full disk does, whatever the process does with SIGXFSZ.
// A folder standing in the file's place or in its draft's is moved whole to asideName(file) first.
void replaceFile(const std::filesystem::path& file, std::string_view content);

// What stands in the way of a file, a folder above all, is moved whole to asideName(file), as a rename never follows a
// link nor empties a folder. False when that fails.
bool moveAside(const std::filesystem::path& place, const std::filesystem::path& file);

// Where something in the file's place is kept once it is put out of the way: FILE.damaged-N, with the least N that
// names nothing yet.
std::filesystem::path asideName(const std::filesystem::path& file);

}  // namespace tilvane
