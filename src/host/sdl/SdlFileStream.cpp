#include "host/sdl/SdlFileStream.h"

#include <system_error>

#include "base/DebugOutput.h"
#include "base/File.h"

namespace tilvane {

SDL_RWops* openFileStream(const std::filesystem::path& file) {
    try {
        OpenFile opened = openRegularFile(file, MAX_MEDIA_FILE_SIZE);
        SDL_RWops* stream = SDL_RWFromFP(opened.get(), SDL_TRUE);
        if (stream) opened.release();
        return stream;
    } catch (const std::system_error& error) {
        debugLine(file.string(), "cannot be opened:", error.code().message());
        return nullptr;
    }
}

}  // namespace tilvane
