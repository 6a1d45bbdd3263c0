#pragma once

#include <cstdint>
#include <filesystem>

#include <SDL.h>

// SDL's loaders would open a path themselves, and wait for ever on a FIFO planted in the assets. They are given a
// stream over a file that base/File has opened and found regular instead.
// It includes SDL, so only the sources of this folder may include it.
namespace tilvane {

// Far beyond any picture or font of ours; a sound has a bound of its own.
constexpr std::uintmax_t MAX_MEDIA_FILE_SIZE = 64 << 20;

// Null when the file is missing, is no regular file, is empty or is larger than MAX_MEDIA_FILE_SIZE. It is for a loader
// that is told to free it, which the loaders do also when they are given null.
SDL_RWops* openFileStream(const std::filesystem::path& file);

}  // namespace tilvane
