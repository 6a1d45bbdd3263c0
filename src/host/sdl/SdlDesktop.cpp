#include "host/sdl/SdlDesktop.h"

#include <cerrno>
#include <cstdlib>
#include <string_view>
#include <vector>

#include <SDL.h>
#include <pwd.h>
#include <unistd.h>

#include "base/DebugOutput.h"
#include "base/File.h"
#include "host/sdl/SdlHandle.h"

namespace tilvane {
namespace {

constexpr double POINTS_PER_INCH = 96;

std::filesystem::path takePath(char* path, const std::string& failure) {
    const SdlHandle<void> owned(path, SDL_free);
    if (!path) throw sdlFailure(failure);
    return path;
}

std::string userLanguage() {
    // SDL overlooks the two variables that outrank LANG.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || *value == '\0') continue;
        const std::string locale = value;
        const std::string language = locale.substr(0, locale.find_first_of("_.@-"));
        return language == "C" || language == "POSIX" ? "en" : language;
    }
    SDL_Locale* locales = SDL_GetPreferredLocales();
    const SdlHandle<void> owned(locales, SDL_free);
    return locales && locales->language ? locales->language : "en";
}

std::optional<std::string> accountHome() {
    const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    while (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE) {
        buffer.resize(buffer.size() * 2);
    }
    return found && found->pw_dir ? std::optional<std::string>(found->pw_dir) : std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> homeFolder(const char* home, const std::optional<std::string>& accountHome) {
    const auto isAbsolute = [](std::string_view path) { return path.starts_with('/'); };
    if (home && isAbsolute(home)) return home;
    if (accountHome && isAbsolute(*accountHome)) return *accountHome;
    return std::nullopt;
}

void SdlBrowser::open(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) debugLine("cannot open a link:", SDL_GetError());
}

void SdlClipboard::setText(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

std::filesystem::path programAssetDir() {
    return (takePath(SDL_GetBasePath(), "cannot find the program's folder") / "../share/tilvane").lexically_normal();
}

// SDL makes the folder, and any missing above it, but syncs none of them. Which it made cannot be told afterwards, so
// each folder on the way is synced; where nothing was made, that costs next to nothing.
std::filesystem::path userDataDir() {
    // The base directory rules have a value that is empty or not absolute ignored. SDL would take it, and so put the
    // data under whichever folder the game was started from. Unset, it is ignored by every program we start, as it
    // should be.
    if (const char* named = std::getenv("XDG_DATA_HOME"); named && *named != '/') unsetenv("XDG_DATA_HOME");
    // The same goes for a home that is no absolute path, with nothing to put in its place but the account's own home:
    // what a login would have given. SDL then finds none where the account has none either.
    if (const auto home = homeFolder(std::getenv("HOME"), accountHome())) {
        setenv("HOME", home->c_str(), 1);
    } else {
        unsetenv("HOME");
    }
    std::filesystem::path folder = takePath(SDL_GetPrefPath(nullptr, "tilvane"), "cannot make the user's folder");
    syncFoldersAbove(folder);
    return folder;
}

DeviceDescription describeDesktop(double pixelRatio) {
    return {.os = SDL_GetPlatform(),
            .manufacturer = "Desktop",
            .language = userLanguage(),
            .screenDpi = POINTS_PER_INCH * pixelRatio,
            .assetDir = programAssetDir()};
}

}  // namespace tilvane
