#include "host/sdl/SdlFileStream.h"

#include <system_error>

#include <sys/stat.h>

#include "base/DebugOutput.h"
#include "base/File.h"

namespace tilvane {

SDL_RWops* openFileStream(const std::filesystem::path& file) {
    try {
        OpenFile opened = openRegularFile(file, MAX_MEDIA_FILE_SIZE);
        // The files of /proc say that they are empty, and a few are read without end. An empty one is no medium anyway.
        struct stat seen {};
        if (::fstat(::fileno(opened.get()), &seen) != 0 || seen.st_size == 0) {
            debugLine(file.string(), "is empty");
            return nullptr;
        }
        SDL_RWops* stream = SDL_RWFromFP(opened.get(), SDL_TRUE);
        // The stream closes the file from here on.
        if (stream) static_cast<void>(opened.release());
        return stream;
    } catch (const std::system_error& error) {
        debugLine(file.string(), "cannot be opened:", error.code().message());
        return nullptr;
    }
}

}  // namespace tilvane
